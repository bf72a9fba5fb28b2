/*
 * Gives web view tests a local server, a UIWebView pointed at it and a delegate that writes down
 * what the view reports. A test registers HTML with page(), starts a load, and then waits on the
 * delegate's event list or on a script's answer. The event list is shared state: it grows over the
 * whole test, so waits look at what came after a remembered position. SetUp has to run to its end
 * first, since url() needs a started server and load() needs the view.
 */
#pragma once
// Web views against pages the sandbox serves (with the page bridge injected, as the product's
// pages carry it), a delegate that records what the engine reports, and bounded waits.

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/foundation/Settings.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/webkit/UIWebView.h"
#include "platform/webkit/WebScriptBridge.h"
#include "sandbox/SandboxServer.h"

class RecordingWebDelegate : public UIWebViewDelegate {
public:
    std::vector<std::string> events;  // "start", "finish", "fail <code>"
    std::vector<Ref<NSURLRequest>> asked;
    std::vector<UIWebViewNavigationType> types;
    std::function<bool(const std::string& url)> allow;  // none: every navigation loads
    Ref<WebScriptBridge> bridge;                         // offered every navigation when set

    // The request and its type are recorded before the decision, so refused navigations are listed
    // too and asked[i] belongs to types[i]. The bridge decides first; when it returns false, allow
    // is not consulted.
    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType type) override {
        asked.push_back(request);
        types.push_back(type);
        std::string url = request->URL ? request->URL->absoluteString() : "";
        if (bridge && !bridge->offerNavigation(url, webView)) return false;
        return !allow || allow(url);
    }
    void webViewDidStartLoad(const Ref<UIWebView>&) override { events.push_back("start"); }
    void webViewDidFinishLoad(const Ref<UIWebView>&) override { events.push_back("finish"); }
    void webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>& error) override {
        events.push_back("fail " + std::to_string(error->code));
        lastError = error;
    }
    // Matches the whole string: count("fail") does not find "fail -1009".
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    Ref<NSError> lastError;
};

class WebViewTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        std::ifstream script(Settings::resourcesPath() + "/web/page-bridge.js");
        server.injectPageScript(std::string(std::istreambuf_iterator<char>(script), {}));
        ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
        web = make<UIWebView>(CGRectMake(0, 0, 375, 600));
        web->delegate = delegate;
    }
    void TearDown() override {
        // The view goes before the server stops, so no page is left loading from a server that has
        // gone.
        web.reset();
        server.stop();
        UIKitTest::TearDown();
    }

    std::string url(const std::string& path) const { return server.baseURL() + path; }
    void page(const std::string& path, const std::string& html) {
        // The handler keeps its own copy of html, because it answers requests after page() has
        // returned.
        server.route("GET", path, [html](const SandboxRequest&) { return SandboxReply{200, "text/html; charset=utf-8", html, {}}; });
    }
    void load(const std::string& path) { web->loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url(path)))); }
    // Loads and waits for the load's end (finish or failure).
    bool loadAndWait(const std::string& path) {
        // The position is taken before the load starts. Taken afterwards, it could skip an event
        // reported during the call.
        size_t before = delegate->events.size();
        load(path);
        return waitForLoadEnd(before);
    }
    // Any event from index before on, other than "start", ends the wait, so true also covers a
    // failed load. With {start, finish} already recorded, before is 2: a new "start" at index 2 is
    // passed over and "finish" at index 3 ends the wait.
    bool waitForLoadEnd(size_t before) {
        return runUntil([&] {
            for (size_t i = before; i < delegate->events.size(); ++i)
                if (delegate->events[i] != "start") return true;
            return false;
        });
    }
    std::string js(const std::string& script) { return web->stringByEvaluatingJavaScriptFromString(script); }
    // Runs the loop until the script answers `expected` (the page works on its own time).
    bool waitForScript(const std::string& script, const std::string& expected) {
        return runUntil([&] { return js(script) == expected; });
    }

    SandboxServer server;
    std::shared_ptr<RecordingWebDelegate> delegate = std::make_shared<RecordingWebDelegate>();
    Ref<UIWebView> web;
};
