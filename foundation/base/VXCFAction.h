#pragma once
// The foundation library's router: handlers also get a reply closure, which the router only
// passes through, and actions can be dispatched by name with a payload.

#include <functional>

#include "foundation/common/detail/ActionRouter.h"

using VXCFActionCallback = std::function<void(const std::optional<Json>& reply)>;
using VXCFActionHandler =
    std::function<void(const Ref<NSObject>& target, const std::optional<Json>& data, const VXCFActionCallback& callback)>;

class VXCFAction : public ::detail::ActionRouter<VXCFAction, VXCFActionHandler> {
public:
    void invoke(const VXCFActionHandler& handler, const Ref<NSObject>& target, const std::optional<Json>& data) {
        handler(target, data, nullptr);
    }

    // NO only for an absent name; the payload is handed over unchanged.
    bool sendTotarget(const Ref<NSObject>& target, const std::optional<std::string>& name,
                      const std::optional<Json>& payloadObject, const VXCFActionCallback& callback = nullptr) {
        if (!name) return false;
        auto it = listeners.find(*name);
        if (it == listeners.end()) return true;
        auto handlers = it->second;
        for (auto& handler : handlers) handler(target, payloadObject, callback);
        return true;
    }
    using ActionRouter::sendTotarget;
};
