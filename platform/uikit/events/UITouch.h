#pragma once
// One finger on the screen: where it is (in window coordinates), its phase, tap count and the
// view and window it began in.

#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIView;
class UIWindow;
class UIGestureRecognizer;

typedef enum {
    UITouchPhaseBegan = 0,
    UITouchPhaseMoved = 1,
    UITouchPhaseStationary = 2,
    UITouchPhaseEnded = 3,
    UITouchPhaseCancelled = 4,
} UITouchPhase;

class UITouch : public NSObject {
public:
    UITouchPhase phase = UITouchPhaseBegan;
    long tapCount = 1;
    double timestamp = 0;
    Weak<UIView> view;
    Weak<UIWindow> window;
    std::vector<Weak<UIGestureRecognizer>> gestureRecognizers;

    // In `view`'s coordinates; nil means the window's.
    CGPoint locationInView(const Ref<UIView>& view) const;
    CGPoint previousLocationInView(const Ref<UIView>& view) const;

    // The event source moves the touch (window coordinates).
    void setWindowLocation(CGPoint location);
    CGPoint windowLocation() const { return location_; }

private:
    CGPoint location_;
    CGPoint previous_;
};
