#pragma once
// The script bridge between a page and the client, over navigations to a reserved scheme.
//
// Page to client: the page loads "qvlbridge://event/<id>?<JSON>" (percent-encoded UTF-8, the
// object {"id", "type", "payload"}) in a frame or its main document. Every handler of the type
// runs, in registration order; once all have signalled completion the client calls
// QuorvelBridge._callback("<id>") in the page.
// Client to page: sendEvent evaluates QuorvelBridge._event("<type>", "<id>", <payload JSON>);
// the page acknowledges with "qvlbridge://callback/<id>", which runs the event's completion once.
// The id is random, so a frame that sees no script of the page cannot complete another's event.
// The page side is resources/web/page-bridge.js. Bad messages are logged and dropped.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class UIWebView;

class WebScriptBridge : public NSObject {
public:
    static constexpr const char* kScheme = "qvlbridge";

    using Completion = std::function<void()>;
    // The payload is null when the message carried none.
    using Handler = std::function<void(const Ref<UIWebView>& webView, const Json& payload)>;
    using AsyncHandler = std::function<void(const Ref<UIWebView>& webView, const Json& payload, Completion done)>;

    // Registering a type again adds a handler; all run, in order.
    void registerHandler(const std::string& type, Handler handler);
    void registerAsyncHandler(const std::string& type, AsyncHandler handler);
    void unregisterHandler(const std::string& type);
    bool hasHandler(const std::string& type) const { return handlers_.count(type) > 0; }

    // An absent (null) payload goes as the empty object. The completion (may be empty) runs
    // once, when the page acknowledges. Returns the event's id.
    std::string sendEvent(const std::string& type, const Json& payload, const Ref<UIWebView>& webView, Completion completion);

    // A URL of the reserved scheme as the bridge reads it: the one parse that both a caller's
    // checks and the delivery use, so what is checked is what is delivered.
    struct Message {
        std::string host;  // "event", "callback"; any other is dropped
        std::string path;
        // For an event, its object {"id", "type", "payload"}; null when the query (up to the
        // fragment, percent-decoded) is no JSON object, and such an event is dropped.
        Json event;
    };
    // The message of a URL of the scheme (any case); nothing for another URL.
    static std::optional<Message> parseMessage(const std::string& url);

    // Whether the URL should be loaded: every URL outside the reserved scheme is; one of the
    // scheme is handled here (or dropped) and never loaded.
    bool offerNavigation(const std::string& url, const Ref<UIWebView>& webView);
    // Handles (or drops) a parsed message.
    void deliver(const Message& message, const Ref<UIWebView>& webView);
    static bool isBridgeURL(const std::string& url);

private:
    void handleEvent(const Json& message, const Ref<UIWebView>& webView);
    void handleCallback(const std::string& path);

    std::map<std::string, std::vector<AsyncHandler>> handlers_;
    std::map<std::string, Completion> pending_;
};
