#pragma once
// The web view fixture: web views against pages the sandbox serves (with the page bridge injected, as the product's
// pages carry it), a delegate that records what the engine reports, and bounded waits.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
    Ref<WebScriptBridge> bridge;                        // offered every navigation when set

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
    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }
    Ref<NSError> lastError;
};

class WebViewTest : public UIKitTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string url(const std::string& path) const { return server.baseURL() + path; }
    // An HTML page the sandbox serves at `path` (with the page bridge in its head).
    void page(const std::string& path, const std::string& html);
    void load(const std::string& path);
    // Loads and runs the loop until the load ends (finish or failure); whether it did in time.
    bool loadAndWait(const std::string& path);
    // Until an event other than a start comes after the first `before` events.
    bool waitForLoadEnd(size_t before);
    std::string js(const std::string& script) { return web->stringByEvaluatingJavaScriptFromString(script); }
    // Runs the loop until the script answers `expected` (the page works on its own time).
    bool waitForScript(const std::string& script, const std::string& expected);

    SandboxServer server;
    std::shared_ptr<RecordingWebDelegate> delegate = std::make_shared<RecordingWebDelegate>();
    Ref<UIWebView> web;
};
