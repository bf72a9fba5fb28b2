// The engine's libraries come with the first web view, not with the program: a process that
// shows no page never maps them, and one whose engine cannot be opened is told why on the
// loads it asks for. Both hold only in a fresh process, so each runs in a child.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/foundation/NSURL.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/testing/ChildTest.h"
#include "platform/webkit/testing/WebViewTest.h"

namespace {
constexpr const char* kEngineModuleChild = "QUORVEL_ENGINE_MODULE_CHILD";

bool mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string text(std::istreambuf_iterator<char>(maps), {});
    return text.find(library) != std::string::npos;
}

class EngineModuleChild : public UIKitTest {};

TEST_F(EngineModuleChild, FirstWebView) {
    if (!std::getenv(kEngineModuleChild)) GTEST_SKIP() << "runs only as a child of EngineModule";
    for (const char* library : {"libwebkit2gtk-4.1.so", "libgtk-3.so", "quorvel-web-engine.so"})
        EXPECT_FALSE(mapped(library)) << library << " is mapped before any web view";
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    web->loadHTMLString("<html><head><title>first</title></head><body>x</body></html>",
                        NSURL::URLWithString("http://localhost/"));
    ASSERT_TRUE(runUntil([&] { return web->stringByEvaluatingJavaScriptFromString("document.title") == "first"; }, 30));
    for (const char* library : {"libwebkit2gtk-4.1.so", "libgtk-3.so", "quorvel-web-engine.so"})
        EXPECT_TRUE(mapped(library)) << library << " is not mapped after the first page";
}

TEST_F(EngineModuleChild, MissingModule) {
    if (!std::getenv(kEngineModuleChild)) GTEST_SKIP() << "runs only as a child of EngineModule";
    // Before the engine's first start in this fresh process: the module is looked for there.
    setenv("QUORVEL_WEB_ENGINE_MODULE", "/nonexistent/quorvel-web-engine.so", 1);
    EXPECT_FALSE(UIWebView::engineAvailable());
    EXPECT_EQ(UIWebView::defaultUserAgent(), "");
    auto delegate = std::make_shared<RecordingWebDelegate>();
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    web->delegate = delegate;
    web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString("http://localhost/page")));
    ASSERT_TRUE(runUntil([&] { return delegate->events.size() >= 2; }, 10));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "fail " + std::to_string(NSURLErrorUnknown)}));
    ASSERT_TRUE(delegate->lastError);
    EXPECT_NE(delegate->lastError->localizedDescription.find("/nonexistent/quorvel-web-engine.so"), std::string::npos)
        << delegate->lastError->localizedDescription;
    EXPECT_EQ(web->stringByEvaluatingJavaScriptFromString("1 + 1"), "");
    EXPECT_EQ(web->pageSnapshot(), nullptr);
}

// The launch's warm-up, on the real clock as in the client: the engine, its graphics driver
// and the engine's start come from idle turns alone, before any web view; the first one loads.
TEST_F(EngineModuleChild, ReadiedWhenIdle) {
    if (!std::getenv(kEngineModuleChild)) GTEST_SKIP() << "runs only as a child of EngineModule";
    PlatformClock::useReal();
    bool started = false;
    UIWebView::whenEngineStarts([&] { started = true; });
    UIWebView::prepareEngineWhenIdle();
    ASSERT_TRUE(runUntil([&] { return started; }, 60));
    for (const char* library : {"libwebkit2gtk-4.1.so", "libgtk-3.so", "_dri.so"})
        EXPECT_TRUE(mapped(library)) << library << " is not mapped by the warm-up";
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    web->loadHTMLString("<html><head><title>after</title></head><body>x</body></html>",
                        NSURL::URLWithString("http://localhost/"));
    EXPECT_TRUE(runUntil([&] { return web->stringByEvaluatingJavaScriptFromString("document.title") == "after"; }, 30));
}

TEST(EngineModule, TheEngineIsMappedWithTheFirstWebViewOrReadiedWhenIdleAndAMissingOneFailsItsLoadsWithTheReason) {
    for (const char* child :
         {"EngineModuleChild.FirstWebView", "EngineModuleChild.ReadiedWhenIdle", "EngineModuleChild.MissingModule"})
        EXPECT_EQ(runTestInChild(child, kEngineModuleChild, 120), 0) << child;
}
}  // namespace
