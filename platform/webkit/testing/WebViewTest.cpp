/*
 * Gives each web view test its own running server and a fresh view: a test registers HTML under a
 * path, loads it, then waits on the delegate's recorded events or a script's result.
 */
#include "platform/webkit/testing/WebViewTest.h"

#include <fstream>
#include <iterator>

#include "platform/foundation/storage/Settings.h"

void WebViewTest::SetUp() {
    UIKitTest::SetUp();
    ASSERT_GT(server.start(), 0);
    std::ifstream script(Settings::resourcesPath() + "/web/page-bridge.js");
    ASSERT_TRUE(script) << "resources/web/page-bridge.js is missing";
    server.injectPageScript(std::string(std::istreambuf_iterator<char>(script), {}));
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    web = make<UIWebView>(CGRectMake(0, 0, 375, 600));
    web->delegate = delegate;
}

// Runs even when an assertion cut SetUp short, so `web` may still be empty here.
void WebViewTest::TearDown() {
    web.reset();
    server.stop();
    UIKitTest::TearDown();
}

void WebViewTest::page(const std::string& path, const std::string& html) {
    // The handler keeps its own copy of `html`, since requests arrive after this call returns.
    server.route("GET", path, [html](const SandboxRequest&) { return SandboxReply{200, "text/html; charset=utf-8", html, {}}; });
}

void WebViewTest::load(const std::string& path) {
    web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url(path))));
}

bool WebViewTest::loadAndWait(const std::string& path) {
    // Counted before loading, so earlier loads' events cannot end the wait.
    size_t before = delegate->events.size();
    load(path);
    return waitForLoadEnd(before);
}

bool WebViewTest::waitForLoadEnd(size_t before) {
    return runUntil([&] {
        // With `before` 2 and events start, finish, start, the wait continues; a fourth entry
        // other than "start" ends it.
        for (size_t i = before; i < delegate->events.size(); ++i)
            if (delegate->events[i] != "start") return true;
        return false;
    });
}

bool WebViewTest::waitForScript(const std::string& script, const std::string& expected) {
    // The script runs again at every check, so it should bear repeating.
    return runUntil([&] { return js(script) == expected; });
}
