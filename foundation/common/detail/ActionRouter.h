#pragma once
// The URL-action router shared by the common and foundation libraries: action names map to
// ordered handler lists, and URLs of one scheme turn into calls of those handlers.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class NSURL;

namespace detail {

// The parts of a URL the router reads; the raw query is still percent-encoded.
struct RouterURL {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::string path;
    std::optional<std::string> query;
};
RouterURL routerURL(const Ref<NSURL>& url);

// The query as a dictionary: a piece without "=" or with an empty value gives null, a piece
// with more than one "=" or an undecodable key is dropped, "+" stays "+"; absent when no
// piece was taken.
std::optional<Json> parseRouterQuery(const std::string& query);

void logMatchFailure();
// A name nobody listens to is a dead tap: it is logged, never dropped in silence.
void logNoListener(const std::string& action);

template <class Self, class Handler> class ActionRouter : public NSObject {
public:
    static Ref<Self> shareInstance() { return Singletons::shared<Self>(); }

    std::optional<std::string> scheme;
    std::optional<std::string> host;
    std::optional<std::string> path;
    std::optional<std::string> actionKey = std::string("action");
    std::optional<std::string> payload;
    std::map<std::string, std::vector<Handler>> listeners;

    void on(const std::string& action, Handler handler) {
        if (!handler) return;
        listeners[action].push_back(std::move(handler));
    }
    void off(const std::string& action) { listeners.erase(action); }

    // NO only for a URL that is not of this router's scheme; a host or path mismatch is
    // logged and still answered YES, as callers rely on it.
    bool sendTotarget(const Ref<NSObject>& target, const Ref<NSURL>& url) {
        if (!url) return false;
        return dispatch(target, routerURL(url));
    }

    void triggerEventToTarget(const Ref<NSObject>& target, const std::string& event, const std::optional<Json>& data) {
        run(target, event, data);
    }
    void triggerEventToTarget(const Ref<NSObject>& target, const std::optional<Json>& data) {
        if (!data || !actionKey) return;
        const Json& name = jsonValue(*data, *actionKey);
        if (!name.is_string()) return;
        run(target, name.get<std::string>(), data);
    }

    bool dispatch(const Ref<NSObject>& target, const RouterURL& url) {
        if (!url.scheme || !scheme || *url.scheme != *scheme) return false;
        if (!host) {
            std::optional<Json> params = url.query ? parseRouterQuery(*url.query) : std::nullopt;
            if (url.host) triggerEventToTarget(target, *url.host, params);
            return true;
        }
        if (!url.host || *url.host != *host) {
            logMatchFailure();
            return true;
        }
        if (path) {
            if (url.path.empty() || url.path.substr(1) != *path) {
                logMatchFailure();
                return true;
            }
        }
        triggerEventToTarget(target, url.query ? parseRouterQuery(*url.query) : std::nullopt);
        return true;
    }

protected:
    std::optional<Json> dataFor(const std::optional<Json>& params) const {
        if (params && payload) {
            if (!params->is_object() || !params->contains(*payload)) return std::nullopt;
            return (*params)[*payload];
        }
        return params;
    }

    void run(const Ref<NSObject>& target, const std::string& event, const std::optional<Json>& params) {
        auto it = listeners.find(event);
        if (it == listeners.end() || it->second.empty()) return logNoListener(event);
        // A handler may register or remove handlers: run the list as it stood.
        auto handlers = it->second;
        auto data = dataFor(params);
        for (auto& handler : handlers) static_cast<Self*>(this)->invoke(handler, target, data);
    }
};

}  // namespace detail
