#pragma once
// Web page screens against the sandbox's sample pages: a shown window with a navigation stack,
// the sandbox API (favourites, upload, /pages/) on loopback in the custom environment, the
// page bridge injected into the pages, a logged-in user, and bounded waits on the page.

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/Base/UserDefaultTool.h"
#include "network/core/NetTool.h"
#include "network/testing/SandboxUIKitTest.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/webkit/UIWebView.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/testing/RecordingScreenMaker.h"

class WebPageTest : public SandboxUIKitTest {
protected:
    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        std::ifstream script(Settings::resourcesPath() + "/web/page-bridge.js");
        ASSERT_TRUE(script);
        server.injectPageScript(std::string(std::istreambuf_iterator<char>(script), {}));
        ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
        logIn();
        showStack<BaseNavigationController, BaseViewController>();
    }

    void setEnvironment(long mode) { NSUserDefaults::standardUserDefaults()->setInteger(mode, "TestSegment"); }
    void logIn(long accountType = 0) { signIn("tok-web", "im-1", Json{{"number", "S1"}, {"display_name", "小明"}}, accountType); }
    void logOut(long accountType) {
        UserDefaultTool::shareInstance()->fillInfoToken("anon-1", "", true, Json());
        NSUserDefaults::standardUserDefaults()->setInteger(accountType, "accountType");
    }

    std::string pageURL(const std::string& path) const { return server.baseURL() + path; }

    // Pushes a web page screen for the address and waits until its page has loaded and its
    // script is ready.
    Ref<BaseWebViewController> open(const std::string& address, Ref<BaseWebViewController> page = nullptr) {
        if (!page) page = make<BaseWebViewController>();
        page->setUrl(address);
        nav->pushViewController(page, false);
        EXPECT_TRUE(waitReady(page)) << address;
        return page;
    }
    // The engine's first load can take long on a busy machine: a generous real-time bound.
    bool waitReady(const Ref<BaseWebViewController>& page) {
        return runUntil(
            [&] { return page->webView && page->webViewLoads == 0 && js(page, "typeof window.sendToClient") == "function"; }, 30);
    }
    static std::string shownTitle(const Ref<BaseWebViewController>& page) {
        return page->titleLabel ? page->titleLabel->text() : "";
    }
    static std::string js(const Ref<BaseWebViewController>& page, const std::string& script) {
        return page->webView->stringByEvaluatingJavaScriptFromString(script);
    }
    void send(const Ref<BaseWebViewController>& page, const std::string& type, const Json& payload = Json()) {
        js(page, "window.sendToClient(" + Json(type).dump() + ", " + payload.dump() + ")");
    }
    void click(const Ref<BaseWebViewController>& page, const std::string& selector) {
        js(page, "document.querySelector(" + Json(selector).dump() + ").click()");
    }
    // The events the page has received, as the page saw them.
    Json received(const Ref<BaseWebViewController>& page) {
        std::string text = js(page, "JSON.stringify(window.received)");
        return text.empty() ? Json::array() : Json::parse(text, nullptr, false);
    }
    Json receivedOf(const Ref<BaseWebViewController>& page, const std::string& type) {
        Json out = Json::array();
        for (auto& event : received(page))
            if (event.value("type", "") == type) out.push_back(event["payload"]);
        return out;
    }
    bool waitReceived(const Ref<BaseWebViewController>& page, const std::string& type, size_t count = 1) {
        return runUntil([&] { return receivedOf(page, type).size() >= count; });
    }
    // Runs the loop for a while of real time (for showing that something does not come).
    void settle(double seconds = 0.5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        runUntil([&] { return std::chrono::steady_clock::now() >= until; }, seconds + 1);
    }
};
