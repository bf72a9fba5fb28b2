// The entry point of every test executable. CTest runs one process per suite, so a run in which
// every selected case skipped says so by its exit status (77, CTest's SKIP_RETURN_CODE) rather
// than passing as though it had tested something.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The leak check of these trees (this compiler's sanitizer runtime) crashes at exit, now and
// then, scanning a thread-local block it recorded for a library opened after the start (the web
// engine's, the codecs'). It records none: a block is then found, as any heap memory, through
// what refers to it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    const auto* unit = testing::UnitTest::GetInstance();
    if (failed == 0 && unit->successful_test_count() == 0 && unit->skipped_test_count() > 0) return 77;
    return failed;
}
