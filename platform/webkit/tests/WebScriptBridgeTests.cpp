#include "platform/webkit/testing/WebViewTest.h"

namespace {
// A page that records what the bridge brings it in window.log, and the page-side entries.
const char* kBridgePage = R"(<html><head><title>bridge</title></head><body><script>
window.log = [];
QuorvelBridge.on('setAuthToken', function (payload) { log.push('event ' + payload.auth_token); });
</script></body></html>)";
}  // namespace

class WebScriptBridgeTest : public WebViewTest {
protected:
    void SetUp() override {
        WebViewTest::SetUp();
        delegate->bridge = bridge;
        page("/bridge", kBridgePage);
        ASSERT_TRUE(loadAndWait("/bridge"));
    }
    std::string pageLog() { return js("log.join('|')"); }

    Ref<WebScriptBridge> bridge = make<WebScriptBridge>();
};

TEST_F(WebScriptBridgeTest, MessagesFromAFrameAndFromTheMainDocumentReachTheHandlers) {
    std::vector<std::string> got;
    bridge->registerHandler("setPageTitle", [&](const Ref<UIWebView>& view, const Json& payload) {
        EXPECT_EQ(view, web);
        got.push_back(jsonText(payload, "title"));
    });
    // Through the page script: a frame per message, sent back to back.
    js("QuorvelBridge.send('setPageTitle', {title: '订单详情'}); QuorvelBridge.send('setPageTitle', {title: 'second'});");
    ASSERT_TRUE(runUntil([&] { return got.size() == 2; }));
    // The main document itself navigating to the scheme.
    js("location.href = 'qvlbridge://event/7?' + encodeURIComponent(JSON.stringify({id: '7', type: 'setPageTitle', payload: "
       "{title: 'main'}}))");
    ASSERT_TRUE(runUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::string>{"订单详情", "second", "main"}));
    // None of them was loaded: the page is still there and no load was reported.
    EXPECT_EQ(web->pageURL(), url("/bridge"));
    EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(WebScriptBridgeTest, AnEventRunsItsHandlersInOrderAndThePageCallbackOnceAllSignalled) {
    std::vector<std::string> order;
    WebScriptBridge::Completion later;
    bridge->registerHandler("getUserInfo", [&](const Ref<UIWebView>&, const Json&) { order.push_back("first"); });
    bridge->registerAsyncHandler("getUserInfo",
                                 [&](const Ref<UIWebView>&, const Json& payload, WebScriptBridge::Completion done) {
                                     order.push_back("async " + jsonText(payload, "k"));
                                     later = done;
                                 });
    bridge->registerHandler("getUserInfo", [&](const Ref<UIWebView>&, const Json&) { order.push_back("third"); });
    js("QuorvelBridge.send('getUserInfo', {k: 'v'}, function () { log.push('answered'); });");
    ASSERT_TRUE(runUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "async v", "third"}));
    runUntil([&] { return pageLog() == "answered"; }, 0.5);
    EXPECT_EQ(pageLog(), "");  // one handler has not signalled yet
    later();
    later();  // signalling twice answers once
    EXPECT_TRUE(waitForScript("log.join('|')", "answered"));

    // Unregistered, the type is ignored: no handler runs, the page gets no answer.
    bridge->unregisterHandler("getUserInfo");
    js("QuorvelBridge.send('getUserInfo', {}, function () { log.push('again'); });");
    runUntil([&] { return pageLog() != "answered"; }, 0.5);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(pageLog(), "answered");
}

TEST_F(WebScriptBridgeTest, AnEventSentToThePageIsAcknowledgedAndItsCompletionRunsOnce) {
    int completions = 0;
    std::string id = bridge->sendEvent("setAuthToken", Json{{"auth_token", "令牌\"</script>"}}, web, [&] { ++completions; });
    ASSERT_TRUE(runUntil([&] { return completions == 1; }));
    EXPECT_EQ(pageLog(), "event 令牌\"</script>");
    // A second acknowledgement of the same message finds nothing pending.
    js("location.href = 'qvlbridge://callback/" + id + "'");
    runUntil([&] { return completions > 1; }, 0.5);
    EXPECT_EQ(completions, 1);

    // A type the page does not know is still acknowledged; an absent payload arrives as {}.
    js("QuorvelBridge.on('onPageVisibility', function (p) { log.push(JSON.stringify(p)); });");
    bridge->sendEvent("onPageVisibility", Json(), web, [&] { ++completions; });
    bridge->sendEvent("unknownToThePage", Json::object(), web, [&] { ++completions; });
    ASSERT_TRUE(runUntil([&] { return completions == 3; }));
    EXPECT_EQ(pageLog(), "event 令牌\"</script>|{}");
}

// Malformed messages are answered "not to be loaded" and change nothing.
TEST(WebScriptBridgeMessages, BadMessagesAreDroppedAndNeverLoaded) {
    auto bridge = make<WebScriptBridge>();
    int runs = 0, completions = 0;
    bridge->registerHandler("ping", [&](const Ref<UIWebView>&, const Json&) { ++runs; });
    std::string id = bridge->sendEvent("pong", Json::object(), nullptr, [&] { ++completions; });
    // Ids nobody can count to: the next event's is another random one.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(bridge->sendEvent("pong", Json::object(), nullptr, nullptr), id);
    struct Case {
        const char* url;
        bool load;
    };
    const Case cases[] = {
        {"https://example.com/page", true},
        {"about:blank", true},
        {"qvlbridge://event/1?not%20json", false},
        {"qvlbridge://event/1?%5B1%2C2%5D", false},  // JSON, but no object
        {"qvlbridge://event/1?%E0%A4", false},       // no UTF-8 under the escapes
        {"qvlbridge://event/1", false},
        {"qvlbridge://event/1?%7B%22id%22%3A%221%22%2C%22type%22%3A%22nobody%22%7D", false},
        {"qvlbridge://elsewhere/1", false},
        {"qvlbridge://callback/0", false},
        {"qvlbridge://callback/1", false},
        {"qvlbridge://callback/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(bridge->offerNavigation(c.url, nullptr), c.load) << c.url;
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(completions, 0);
    // A well-formed message still works afterwards, with or without a web view to answer.
    EXPECT_FALSE(bridge->offerNavigation("QVLBRIDGE://event/2?%7B%22id%22%3A%222%22%2C%22type%22%3A%22ping%22%7D", nullptr));
    EXPECT_FALSE(bridge->offerNavigation("qvlbridge://callback/" + id, nullptr));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(completions, 1);
}
