// The entry point of every test executable. CTest runs one process per suite, so a run in which
// every selected case skipped says so by its exit status (77, CTest's SKIP_RETURN_CODE) rather
// than passing as though it had tested something.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    const auto* unit = testing::UnitTest::GetInstance();
    if (failed == 0 && unit->successful_test_count() == 0 && unit->skipped_test_count() > 0) return 77;
    return failed;
}
