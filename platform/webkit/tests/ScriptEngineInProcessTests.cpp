// The web engine's script engine lives in the program's process. Its own objects must go
// through its own code: a program that exports its symbols hands the engine the program's
// copies of inline library code (sanitized ones in Debug trees), which then fail on the
// engine's objects, made without type information.
#include <JavaScriptCore/JavaScript.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {
void inTheProgram() {}

const void* baseOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}
}  // namespace

TEST(ScriptEngineInProcess, AScriptContextIsMadeUsedAndTornDownByTheEngineAlone) {
    // The last release of a context of its own tears the engine's machine down, shared
    // pointers and all.
    JSGlobalContextRef context = JSGlobalContextCreate(nullptr);
    ASSERT_NE(context, nullptr);
    JSStringRef script = JSStringCreateWithUTF8CString("[1, 2, 3].map(x => x * 2).join()");
    JSValueRef result = JSEvaluateScript(context, script, nullptr, nullptr, 0, nullptr);
    JSStringRelease(script);
    ASSERT_TRUE(result && JSValueIsString(context, result));
    JSStringRef text = JSValueToStringCopy(context, result, nullptr);
    char buffer[32] = {};
    JSStringGetUTF8CString(text, buffer, sizeof buffer);
    JSStringRelease(text);
    EXPECT_STREQ(buffer, "2,4,6");
    JSGlobalContextRelease(context);

    // What the engine calls to release a shared pointer's last use is not the program's copy.
    const char* release = "_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv";
    if (const void* resolved = dlsym(RTLD_DEFAULT, release)) {
        EXPECT_NE(baseOf(resolved), baseOf(reinterpret_cast<const void*>(&inTheProgram)));
    }
}
