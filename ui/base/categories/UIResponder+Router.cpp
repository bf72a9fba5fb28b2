#include "ui/base/categories/UIResponder+Router.h"

namespace UIResponder_Router {

void routerEventWithName(const Ref<UIResponder>& responder, const std::string& eventName, const VXRouterUserInfo& userInfo) {
    // A responder that does not handle events passes it on unchanged, as the extension's
    // default does.
    for (auto next = responder ? responder->nextResponder() : nullptr; next; next = next->nextResponder()) {
        if (auto handler = std::dynamic_pointer_cast<VXRouterEventHandling>(next)) {
            handler->routerEventWithName(eventName, userInfo);
            return;
        }
    }
}

}  // namespace UIResponder_Router
