/*
 * Turns page navigations to the reserved scheme into calls of native handlers, and native events
 * into script calls on the page. A URL goes through parseMessage, and deliver then picks
 * handleEvent or handleCallback by its host. handlers_ maps a type to its handlers, and pending_
 * maps the id of a sent event to the completion that its acknowledgement runs. The two directions
 * meet only in deliver: sendEvent fills pending_, and handleCallback empties it.
 */
#include "platform/webkit/WebScriptBridge.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/text/NSString.h"
#include "platform/webkit/UIWebView.h"
#include "platform/foundation/coding/JsonReader.h"

namespace {
// Names the page script defines (resources/web/page-bridge.js).
constexpr const char* kPageEventEntry = "QuorvelBridge._event";
constexpr const char* kPageCallbackEntry = "QuorvelBridge._callback";

}  // namespace

std::optional<WebScriptBridge::Message> WebScriptBridge::parseMessage(const std::string& url) {
    std::string prefix = std::string(kScheme) + "://";
    if (url.size() < prefix.size()) return std::nullopt;
    // The URL's letters are lowered but kScheme's are not, so kScheme has to be written in lower
    // case to match.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return std::nullopt;
    Message parts;
    std::string rest = url.substr(prefix.size());
    // The fragment goes first, so a question mark inside it is not taken for a query:
    // "callback/7#a?b" becomes "callback/7".
    if (auto hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
    std::string query;
    auto question = rest.find('?');
    if (question != std::string::npos) {
        query = rest.substr(question + 1);
        rest.resize(question);
    }
    // Without a slash the whole rest is the host and the path stays empty; otherwise the path
    // keeps its slash, as in "callback" and "/7".
    auto slash = rest.find('/');
    parts.host = rest.substr(0, slash);
    if (slash != std::string::npos) parts.path = rest.substr(slash);
    std::transform(parts.host.begin(), parts.host.end(), parts.host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (parts.host == "event") {
        auto text = NSString_stringByRemovingPercentEncoding(query);
        Json message = text ? jsonParse(*text) : Json();
        if (message.is_object()) parts.event = std::move(message);
    }
    return parts;
}

bool WebScriptBridge::isBridgeURL(const std::string& url) { return parseMessage(url).has_value(); }

void WebScriptBridge::registerHandler(const std::string& type, Handler handler) {
    registerAsyncHandler(type,
                         [handler = std::move(handler)](const Ref<UIWebView>& webView, const Json& payload, Completion done) {
                             // An empty handler still signals completion, so it does not hold back
                             // the page's callback.
                             if (handler) handler(webView, payload);
                             done();
                         });
}

void WebScriptBridge::registerAsyncHandler(const std::string& type, AsyncHandler handler) {
    // An empty handler is not stored, because handleEvent calls what it finds without a check.
    if (handler) handlers_[type].push_back(std::move(handler));
}

void WebScriptBridge::unregisterHandler(const std::string& type) { handlers_.erase(type); }

std::string WebScriptBridge::sendEvent(const std::string& type, const Json& payload, const Ref<UIWebView>& webView,
                                       Completion completion) {
    std::string id = NSUUID::UUID().UUIDString();
    // Stored before the script is sent, so the acknowledgement finds it.
    if (completion) pending_[id] = std::move(completion);
    if (!webView) return id;
    // With `replace`, invalid UTF-8 in the payload becomes replacement characters; the default
    // would throw.
    std::string body = payload.is_null() ? "{}" : payload.dump(2, ' ', false, Json::error_handler_t::replace);
    // The type goes in as a JSON string, so no text of it can end the call early.
    // Sent without waiting for the page: its acknowledgement comes back as a message of its own.
    webView->evaluateJavaScript(std::string(kPageEventEntry) + "(" + Json(type).dump() + ", " + Json(id).dump() + ", " + body +
                                ")");
    return id;
}

bool WebScriptBridge::offerNavigation(const std::string& url, const Ref<UIWebView>& webView) {
    auto message = parseMessage(url);
    if (!message) return true;
    deliver(*message, webView);
    return false;
}

void WebScriptBridge::deliver(const Message& message, const Ref<UIWebView>& webView) {
    if (message.host == "event") handleEvent(message.event, webView);
    else if (message.host == "callback") handleCallback(message.path);
    else NSLog("script bridge: unknown message {}{} dropped", message.host, message.path);
}

void WebScriptBridge::handleEvent(const Json& message, const Ref<UIWebView>& webView) {
    if (!message.is_object()) {
        NSLog("script bridge: an event whose query is no JSON object was dropped");
        return;
    }
    std::string type = jsonText(message, "type");
    auto found = handlers_.find(type);
    if (found == handlers_.end() || found->second.empty()) return;
    // A copy: a handler may register or unregister while the others run.
    auto list = found->second;
    std::string id = jsonText(message, "id");
    const Json& payload = jsonValue(message, "payload");
    // Shared by the completions of all handlers: with two, the first signal leaves 1 and returns,
    // the second reaches 0 and calls the page.
    auto left = std::make_shared<size_t>(list.size());
    // Weak, so a handler that keeps its completion for long does not keep the view alive; once the
    // view is gone, the callback is skipped.
    Weak<UIWebView> weakView = webView;
    for (auto& handler : list) {
        auto signalled = std::make_shared<bool>(false);
        handler(webView, payload, [left, signalled, id, weakView] {
            if (*signalled) return;  // a handler signalling twice counts once
            *signalled = true;
            if (--*left > 0) return;
            if (auto view = weakView.lock())
                view->evaluateJavaScript(std::string(kPageCallbackEntry) + "(" + Json(id).dump() + ")");
        });
    }
}

void WebScriptBridge::handleCallback(const std::string& path) {
    // Drops the path's leading slash: "/7" gives the id "7".
    std::string id = path.empty() ? path : path.substr(1);
    auto found = pending_.find(id);
    if (found == pending_.end()) {
        NSLog("script bridge: callback {} has no pending event", id);
        return;
    }
    // Taken out of the map before it runs, so a repeated acknowledgement finds nothing and the
    // completion may itself send events.
    auto completion = std::move(found->second);
    pending_.erase(found);
    completion();
}
