#pragma once
// Named events that views send up the responder chain to the responder that handles them.
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/uikit/events/UIResponder.h"

// What an event carries: a dictionary, and an object (a cell's model) where one is passed.
struct VXRouterUserInfo {
    Json dictionary = Json::object();
    Ref<NSObject> object;
};

// A responder that handles events (a cell's screen, a container view) implements this,
// compares the name with the constants it knows, and passes an event on only by calling
// UIResponder_Router::routerEventWithName itself.
class VXRouterEventHandling {
public:
    virtual ~VXRouterEventHandling() = default;
    virtual void routerEventWithName(const std::string& eventName, const VXRouterUserInfo& userInfo) = 0;
};

namespace UIResponder_Router {
// Hands the event to the nearest responder after `responder` that handles events; without
// one the event is dropped.
void routerEventWithName(const Ref<UIResponder>& responder, const std::string& eventName, const VXRouterUserInfo& userInfo);
}  // namespace UIResponder_Router
