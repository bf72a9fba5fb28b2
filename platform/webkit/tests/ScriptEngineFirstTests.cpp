// A program that uses the script engine before its first web view: its pages still load and
// answer. The order matters only in a fresh process, so the check runs in a child of its own.
#include <JavaScriptCore/JavaScript.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/foundation/NSURL.h"
#include "platform/testing/ChildTest.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/webkit/UIWebView.h"

namespace {
constexpr const char* kScriptFirstChild = "QUORVEL_SCRIPT_FIRST_CHILD";

class ScriptEngineFirstChild : public UIKitTest {};

TEST_F(ScriptEngineFirstChild, Run) {
    if (!std::getenv(kScriptFirstChild)) GTEST_SKIP() << "runs only as the child of ScriptEngineFirst";
    // Before anything of the web view: a context of the program's own, used and released.
    JSGlobalContextRef context = JSGlobalContextCreate(nullptr);
    ASSERT_NE(context, nullptr);
    JSGlobalContextRelease(context);

    ASSERT_TRUE(UIWebView::engineAvailable());
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    web->loadHTMLString("<html><head><title>page</title></head><body>x</body></html>", NSURL::URLWithString("http://localhost/"));
    ASSERT_TRUE(runUntil([&] { return web->stringByEvaluatingJavaScriptFromString("document.title") == "page"; }, 30));
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("6 * 7"), "42");
}

TEST(ScriptEngineFirst, PagesAnswerWhenTheProgramUsedTheScriptEngineBeforeItsFirstWebView) {
    // A generous bound: a child whose pages never answer waits out its own script time-outs.
    EXPECT_EQ(runTestInChild("ScriptEngineFirstChild.Run", kScriptFirstChild, 120), 0)
        << "the child's page did not load or answer";
}
}  // namespace
