/*
 * Holds an event's kind, time and touch list, where setTouches replaces the whole list and
 * allTouches exposes it by reference, so a caller that needs the touches beyond the next
 * setTouches or the event's lifetime must copy them.
 */
#pragma once
// The touches of one event, as responders and recognisers receive them.

#include <set>
#include <vector>

#include "platform/foundation/NSObject.h"

class UITouch;
class UIView;
class UIWindow;

typedef enum {
    UIEventTypeTouches = 0,
    UIEventTypeMotion = 1,
    UIEventTypeRemoteControl = 2,
} UIEventType;

typedef enum {
    UIEventSubtypeNone = 0,
    UIEventSubtypeMotionShake = 1,
} UIEventSubtype;

using UITouchSet = std::vector<Ref<UITouch>>;

class UIEvent : public NSObject {
public:
    UIEventType type = UIEventTypeTouches;
    UIEventSubtype subtype = UIEventSubtypeNone;
    double timestamp = 0;

    const UITouchSet& allTouches() const { return touches_; }
    UITouchSet touchesForView(const Ref<UIView>& view) const;
    UITouchSet touchesForWindow(const Ref<UIWindow>& window) const;
    void setTouches(UITouchSet touches) { touches_ = std::move(touches); }

private:
    UITouchSet touches_;
};
