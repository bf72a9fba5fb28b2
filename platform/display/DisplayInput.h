#pragma once
// The desktop's mouse and keyboard as the phone's finger and keyboard. A left button press,
// its drag and its release are one touch (began, moved, ended) sent through the window under
// the pointer (the front-most shown window that takes touches there, an alert's included), so
// recognisers, controls, cells and scroll views take it as the driver's touches. The wheel
// pans the scroll view under the pointer within its content. Keys go to the first responder's
// text input: committed text, the input method's composing text, Backspace, the arrows and
// Return. Ctrl+Left and Ctrl+Right turn the phone a quarter to the left or the right, as a
// simulator's keys do. Points are the screen's. Nothing here knows the toolkit.
//
// A finger that moves more than a few points over a scroll view that can move that way drags
// it, as the phone's scroll views take a moving finger from their content: the touch is
// cancelled for the views under it and the scroll view follows the finger, then decelerates or
// settles on a page with the release's speed (pull-to-refresh and paging included). A web page
// takes its own drags (it scrolls with the finger).

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIScrollView;
class UITouch;
class UIWindow;

class DisplayInput {
public:
    enum class Key { Backspace, Left, Right, Return };

    // Whether a view took the touch's start. `time` is when the pointer event happened, in
    // seconds on the toolkit's event clock: a busy client takes its events late and in bursts,
    // and the release's speed must be the finger's, not the order of their handling.
    bool pointerPressed(CGPoint point, double time);
    void pointerMoved(CGPoint point, double time);
    void pointerReleased(CGPoint point, double time);
    bool touching() const { return touch_ || scrolling_; }
    // A wheel turn of (dx, dy) points; whether a scroll view moved.
    bool wheel(CGPoint point, CGFloat dx, CGFloat dy);

    // The text input method's answers; whether a text input took them.
    bool commitText(const std::string& text);
    bool setComposingText(const std::string& text);
    bool key(Key key);
    // A quarter turn of the device (the interface follows when the shown screen allows it).
    void turnDevice(bool clockwise);

    // How far a finger moves before a scroll view takes it.
    static constexpr CGFloat kDragSlop = 8;
    // A finger still for this long before it lifts throws nothing.
    static constexpr double kRestSeconds = 0.1;

private:
    void beginScrolling(CGPoint point, double time);
    Ref<UITouch> touch_;
    Ref<UIWindow> touchWindow_;
    CGPoint pressedAt_;
    Ref<UIScrollView> scrolling_;
    CGPoint scrollOrigin_;
    // The last two finger positions of a scroll drag and their event times, for the release's speed.
    CGPoint lastPoint_, previousPoint_;
    double lastTime_ = 0, previousTime_ = 0;
};
