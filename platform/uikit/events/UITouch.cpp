/*
 * Keeps touch positions in window coordinates and converts them on request, and picks an event's
 * touches by view or window, in their stored order.
 */
#include "platform/uikit/events/UITouch.h"

#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/views/UIView.h"
#include "platform/uikit/UIWindow.h"

CGPoint UITouch::locationInView(const Ref<UIView>& v) const {
    return v ? v->convertPointFromView(location_, nullptr) : location_;
}
CGPoint UITouch::previousLocationInView(const Ref<UIView>& v) const {
    return v ? v->convertPointFromView(previous_, nullptr) : previous_;
}
void UITouch::setWindowLocation(CGPoint location) {
    // A touch that has just begun has no earlier place, so both points become the same. The phase
    // must therefore be set before this call.
    previous_ = phase == UITouchPhaseBegan ? location : location_;
    location_ = location;
}

UITouchSet UIEvent::touchesForView(const Ref<UIView>& view) const {
    UITouchSet out;
    for (auto& t : touches_)
        if (t->view.lock() == view) out.push_back(t);
    return out;
}
UITouchSet UIEvent::touchesForWindow(const Ref<UIWindow>& window) const {
    UITouchSet out;
    for (auto& t : touches_)
        if (t->window.lock() == window) out.push_back(t);
    return out;
}
