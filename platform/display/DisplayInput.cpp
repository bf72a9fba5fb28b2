#include "platform/display/DisplayInput.h"

#include <algorithm>
#include <cmath>

#include "platform/foundation/time/PlatformClock.h"
#include "platform/render/ScreenDump.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/events/UIEvent.h"
#include "platform/uikit/events/UIResponder.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/scrolling/UITableViewIndex.h"
#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextInput.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/UIWindow.h"
#include "platform/webkit/UIWebView.h"

namespace {

// The front-most shown window with a view that takes touches at the point, and that view.
Ref<UIWindow> windowTakingTouchAt(CGPoint point, Ref<UIView>* hit = nullptr) {
    auto windows = ViewInfo::windowsByLevel();
    for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
        (*w)->layoutIfNeeded();
        if (auto view = (*w)->hitTest((*w)->convertPointFromView(point, nullptr), nullptr)) {
            if (hit) *hit = view;
            return *w;
        }
    }
    return nullptr;
}

void sendTouch(const Ref<UIWindow>& window, const Ref<UITouch>& touch, UITouchPhase phase, CGPoint point) {
    touch->phase = phase;
    touch->timestamp = PlatformClock::now();
    touch->setWindowLocation(window->convertPointFromView(point, nullptr));
    auto event = make<UIEvent>();
    event->timestamp = touch->timestamp;
    event->setTouches({touch});
    window->sendEvent(event);
}

// The first responder when it takes typing and is on screen.
UITextInput* typingTarget(Ref<UIResponder>& holder) {
    holder = UIResponder::currentFirstResponder();
    auto view = std::dynamic_pointer_cast<UIView>(holder);
    if (!view || !view->window() || !ViewInfo::isVisible(*view)) return nullptr;
    return dynamic_cast<UITextInput*>(view.get());
}

bool insideWebView(const Ref<UIView>& view) {
    for (auto v = view; v; v = v->superview())
        if (std::dynamic_pointer_cast<UIWebView>(v)) return true;
    return false;
}

// Whether the scroll view can move along the axis (x when `horizontal`).
bool scrollsAlong(const UIScrollView& scroll, bool horizontal) {
    if (!scroll.scrollEnabled || !scroll.userInteractionEnabled) return false;
    CGPoint lowest = scroll.minimumContentOffset(), highest = scroll.maximumContentOffset();
    if (horizontal) return scroll.alwaysBounceHorizontal || highest.x > lowest.x;
    return scroll.alwaysBounceVertical || highest.y > lowest.y;
}

}  // namespace

bool DisplayInput::pointerPressed(CGPoint point, double time) {
    if (touch_ || scrolling_) pointerReleased(point, time);
    touchWindow_ = windowTakingTouchAt(point);
    if (!touchWindow_) return false;
    touch_ = make<UITouch>();
    pressedAt_ = point;
    sendTouch(touchWindow_, touch_, UITouchPhaseBegan, point);
    return touch_->view.lock() != nullptr;
}

void DisplayInput::beginScrolling(CGPoint point, double time) {
    auto view = touch_->view.lock();
    if (!view || insideWebView(view)) return;
    bool horizontal = std::abs(point.x - pressedAt_.x) > std::abs(point.y - pressedAt_.y);
    for (auto v = view; v; v = v->superview()) {
        // A table's index strip follows the finger itself: its table does not scroll under it.
        if (std::dynamic_pointer_cast<UITableViewIndex>(v)) return;
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(v);
        if (!scroll || !scrollsAlong(*scroll, horizontal)) continue;
        // The views under the finger lose the touch; the scroll view has it from here.
        sendTouch(touchWindow_, touch_, UITouchPhaseCancelled, point);
        touch_ = nullptr;
        scrolling_ = scroll;
        // The content follows the finger from where it crossed the slop, however far the first
        // move the window reported went (a busy client gets the moves merged).
        const double distance = std::hypot(point.x - pressedAt_.x, point.y - pressedAt_.y);
        const double share = distance > 0 ? kDragSlop / distance : 0;
        scrollOrigin_ = {pressedAt_.x + (point.x - pressedAt_.x) * share, pressedAt_.y + (point.y - pressedAt_.y) * share};
        lastPoint_ = previousPoint_ = point;
        lastTime_ = previousTime_ = time;
        scroll->touchDown();
        return;
    }
}

void DisplayInput::pointerMoved(CGPoint point, double time) {
    if (touch_ && std::hypot(point.x - pressedAt_.x, point.y - pressedAt_.y) > kDragSlop) beginScrolling(point, time);
    if (scrolling_) {
        previousPoint_ = lastPoint_;
        previousTime_ = lastTime_;
        lastPoint_ = point;
        lastTime_ = time;
        scrolling_->dragBy({point.x - scrollOrigin_.x, point.y - scrollOrigin_.y});
        return;
    }
    if (!touch_) return;
    sendTouch(touchWindow_, touch_, UITouchPhaseMoved, point);
}

void DisplayInput::pointerReleased(CGPoint point, double time) {
    if (scrolling_) {
        auto scroll = std::move(scrolling_);
        touchWindow_ = nullptr;
        if (point != lastPoint_) scroll->dragBy({point.x - scrollOrigin_.x, point.y - scrollOrigin_.y});
        // The content's speed in points per millisecond: the finger's, the other way; a finger
        // that rested before lifting has none.
        double ms = (lastTime_ - previousTime_) * 1000;
        if (time - lastTime_ > kRestSeconds) ms = 0;
        CGPoint velocity =
            ms > 0 ? CGPoint{-(lastPoint_.x - previousPoint_.x) / ms, -(lastPoint_.y - previousPoint_.y) / ms} : CGPoint{0, 0};
        scroll->touchUp(velocity);
        return;
    }
    if (!touch_) return;
    auto touch = std::move(touch_);
    auto window = std::move(touchWindow_);
    sendTouch(window, touch, UITouchPhaseEnded, point);
}

bool DisplayInput::wheel(CGPoint point, CGFloat dx, CGFloat dy) {
    Ref<UIView> hit;
    if (!windowTakingTouchAt(point, &hit)) return false;
    // The innermost scroll view under the pointer that can move that way, within its content.
    for (auto view = hit; view; view = view->superview()) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(view);
        if (!scroll || !scroll->scrollEnabled || !scroll->userInteractionEnabled) continue;
        CGPoint offset = scroll->contentOffset();
        CGPoint lowest = scroll->minimumContentOffset(), highest = scroll->maximumContentOffset();
        CGPoint wanted = {std::clamp(offset.x + dx, lowest.x, std::max(lowest.x, highest.x)),
                          std::clamp(offset.y + dy, lowest.y, std::max(lowest.y, highest.y))};
        if (wanted == offset) continue;
        scroll->setContentOffset(wanted);
        return true;
    }
    return false;
}

bool DisplayInput::commitText(const std::string& text) {
    Ref<UIResponder> holder;
    UITextInput* input = typingTarget(holder);
    if (!input) return false;
    return input->commitMarkedText(text);
}

bool DisplayInput::setComposingText(const std::string& text) {
    Ref<UIResponder> holder;
    UITextInput* input = typingTarget(holder);
    if (!input) return false;
    // An empty text gives the composition up: its text leaves the field.
    if (text.empty() && !input->markedTextRange()) return true;
    return input->setMarkedText(text);
}

bool DisplayInput::key(Key key) {
    Ref<UIResponder> holder;
    UITextInput* input = typingTarget(holder);
    if (!input) return false;
    NSRange selection = input->selectedRange();
    switch (key) {
        case Key::Backspace: return input->deleteBackward();
        case Key::Left:
            if (selection.length > 0) input->setSelectedRange({selection.location, 0});
            else if (selection.location > 0) input->setSelectedRange({selection.location - 1, 0});
            return true;
        case Key::Right: {
            unsigned long end = selection.location + selection.length;
            if (selection.length > 0) input->setSelectedRange({end, 0});
            else if (end < input->textLength()) input->setSelectedRange({end + 1, 0});
            return true;
        }
        case Key::Return:
            if (auto field = std::dynamic_pointer_cast<UITextField>(holder)) return field->userPressReturn();
            // A multi-line input takes the line break as text.
            return input->insertText("\n");
    }
    return false;
}

void DisplayInput::turnDevice(bool clockwise) {
    // The device's upright orientations in the order a turn to the left passes them.
    static constexpr UIDeviceOrientation kLeftward[] = {UIDeviceOrientationPortrait, UIDeviceOrientationLandscapeLeft,
                                                        UIDeviceOrientationPortraitUpsideDown, UIDeviceOrientationLandscapeRight};
    auto device = UIDevice::currentDevice();
    int at = 0;
    for (int i = 0; i < 4; ++i)
        if (kLeftward[i] == device->orientation()) at = i;
    device->setOrientation(kLeftward[(at + (clockwise ? 3 : 1)) % 4]);
}
