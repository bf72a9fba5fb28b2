/*
 * Keeps the state of one shared keyboard (up or down, frame, layout, the views it carries) and
 * tells observers about each change by notification. A text input becoming first responder has its
 * frame worked out from the screen, the views are placed in it, and the state is stored before
 * anything is posted. Resigning moves the frame back below the screen. Both paths end in post(),
 * which sends the will- notifications at once and leaves the did- ones to a timer.
 */
#include "platform/uikit/editing/UIKeyboard.h"

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/UIScreen.h"

namespace {
Json rectJson(CGRect r) { return Json::array({r.origin.x, r.origin.y, r.size.width, r.size.height}); }

// Holds the current mode in a shared object, so it is zh-Hans until the setter is first called.
struct InputModeState : NSObject {
    Ref<UITextInputMode> mode = make<UITextInputMode>("zh-Hans");
};
}  // namespace

CGRect UIKeyboardFrameFromUserInfo(const Json& userInfo, const char* key) {
    // A missing key, a wrong element count or a non-number gives the zero rectangle, so callers
    // need no checks of their own before reading.
    if (!userInfo.is_object() || !userInfo.contains(key)) return CGRectZero;
    const Json& v = userInfo[key];
    if (!v.is_array() || v.size() != 4) return CGRectZero;
    for (const auto& n : v)
        if (!n.is_number()) return CGRectZero;
    return CGRectMake(v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>());
}

Ref<UITextInputMode> UITextInputMode::currentInputMode() { return Singletons::shared<InputModeState>()->mode; }

void UITextInputMode::setCurrentPrimaryLanguage(const std::string& language) {
    // The mode object is replaced, not edited, so a caller still holding the earlier one keeps
    // seeing its old language.
    Singletons::shared<InputModeState>()->mode = make<UITextInputMode>(language);
}

Ref<UIKeyboard> UIKeyboard::shared() { return Singletons::shared<UIKeyboard>(); }

CGRect UIKeyboard::hiddenFrame(CGFloat height) const {
    CGRect screen = UIScreen::mainScreen()->bounds();
    return CGRectMake(0, screen.size.height, screen.size.width, height);
}

void UIKeyboard::post(const char* will, const char* did, CGRect begin, CGRect end) {
    Json info = Json::object();
    info[UIKeyboardFrameBeginUserInfoKey] = rectJson(begin);
    info[UIKeyboardFrameEndUserInfoKey] = rectJson(end);
    info[UIKeyboardAnimationDurationUserInfoKey] = kAnimationDuration;
    info[UIKeyboardAnimationCurveUserInfoKey] = kAnimationCurve;
    info[UIKeyboardIsLocalUserInfoKey] = true;
    auto center = NSNotificationCenter::defaultCenter();
    center->postNotificationName(UIKeyboardWillChangeFrameNotification, nullptr, info);
    if (will) center->postNotificationName(will, nullptr, info);
    // The did- notifications follow when the keyboard's animation is over; a newer change
    // before then replaces them.
    uint64_t serial = ++serial_;
    // The name is copied into a string that the timer's block owns, with null becoming empty,
    // which the block skips.
    std::string didName = did ? did : "";
    // A weak reference keeps the waiting timer from holding the keyboard alive.
    Weak<UIKeyboard> weak = self<UIKeyboard>();
    auto timer = NSTimer::timerWithTimeInterval(kAnimationDuration, false, [weak, serial, didName, info](const Ref<NSTimer>&) {
        auto keyboard = weak.lock();
        // Only the latest change reports its end. If a hide comes 0.1 s after a show, the show's
        // timer at 0.25 s finds a newer serial and stays silent, and the hide's did- pair follows
        // at 0.35 s.
        if (!keyboard || keyboard->serial_ != serial) return;
        auto c = NSNotificationCenter::defaultCenter();
        c->postNotificationName(UIKeyboardDidChangeFrameNotification, nullptr, info);
        if (!didName.empty()) c->postNotificationName(didName, nullptr, info);
    });
    // The common modes let the timer fire while the run loop is tracking touches too.
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

UIKeyboard::Layout UIKeyboard::layoutForKeyboardType(UIKeyboardType type) {
    switch (type) {
        case UIKeyboardTypeNumberPad: return Layout::NumberPad;
        case UIKeyboardTypePhonePad: return Layout::PhonePad;
        case UIKeyboardTypeDecimalPad: return Layout::DecimalPad;
        default: return Layout::Letters;
    }
}

CGFloat UIKeyboard::heightOfLayout(Layout, CGSize screen) {
    constexpr CGFloat kSideways = 162;
    // Only the screen's shape decides: 375 x 667 gives 216, 667 x 375 gives 162, and a square
    // counts as upright.
    return screen.width > screen.height ? kSideways : kHeight;
}

void UIKeyboard::textInputDidBecomeFirstResponder(const Ref<UIView>& inputView, const Ref<UIView>& accessoryView,
                                                  UIKeyboardType keyboardType, UIReturnKeyType returnKeyType) {
    CGRect screen = UIScreen::mainScreen()->bounds();
    layout_ = layoutForKeyboardType(keyboardType);
    returnKeyType_ = returnKeyType;
    // On a 375 x 667 screen, a 200-point input view with a 44-point bar makes 244, so the frame
    // starts at y 423, with the bar at 423 and the input view at 467.
    CGFloat height = inputView ? inputView->frame().size.height : heightOfLayout(layout_, screen.size);
    if (accessoryView) height += accessoryView->frame().size.height;
    CGRect shown = CGRectMake(0, screen.size.height - height, screen.size.width, height);
    // The keyboard's host gives its views the screen's width, the accessory bar on top.
    CGFloat accessoryHeight = accessoryView ? accessoryView->frame().size.height : 0;
    if (accessoryView) accessoryView->setFrame(CGRectMake(0, shown.origin.y, screen.size.width, accessoryHeight));
    if (inputView)
        inputView->setFrame(CGRectMake(0, shown.origin.y + accessoryHeight, screen.size.width, height - accessoryHeight));
    inputView_ = inputView;
    accessoryView_ = accessoryView;
    if (visible_) {
        // Same frame, so nothing is posted; the layout, return key and views above have already
        // been switched to the new input, and a did- notification still waiting is left to arrive.
        if (shown == frame_) return;
        CGRect begin = frame_;
        frame_ = shown;
        // A different keyboard height while up: the platform sends a show for the new frame.
        post(UIKeyboardWillShowNotification, UIKeyboardDidShowNotification, begin, shown);
        return;
    }
    visible_ = true;
    frame_ = shown;
    // The begin frame has the final height, so the keyboard slides up without changing size.
    post(UIKeyboardWillShowNotification, UIKeyboardDidShowNotification, hiddenFrame(height), shown);
}

void UIKeyboard::textInputDidResignFirstResponder() {
    // During a handover the keyboard stays up, and the next input's call finds visible_ still true
    // and compares frames.
    if (handingOver || !visible_) return;
    visible_ = false;
    CGRect begin = frame_;
    frame_ = hiddenFrame(begin.size.height);
    post(UIKeyboardWillHideNotification, UIKeyboardDidHideNotification, begin, frame_);
}
