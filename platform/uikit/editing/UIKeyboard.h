#pragma once
// The system keyboard as the screens see it: notifications when it comes up, changes height
// and goes down, with its begin and end frames (screen coordinates), the animation's
// duration and curve. A text input that becomes first responder brings it up; the last one
// resigning takes it down; moving from one text input to another keeps it up (a change of
// height there only changes its frame). Also the keyboard's input mode (its language), which
// the harness sets.

#include <string>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/editing/UITextInput.h"
#include "platform/uikit/views/UIView.h"

inline constexpr const char* UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr const char* UIKeyboardWillChangeFrameNotification = "UIKeyboardWillChangeFrameNotification";
inline constexpr const char* UIKeyboardDidChangeFrameNotification = "UIKeyboardDidChangeFrameNotification";

inline constexpr const char* UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr const char* UIKeyboardAnimationCurveUserInfoKey = "UIKeyboardAnimationCurveUserInfoKey";
inline constexpr const char* UIKeyboardIsLocalUserInfoKey = "UIKeyboardIsLocalUserInfoKey";

// A frame in a notification's userInfo (stored as [x, y, width, height]); zero when absent.
CGRect UIKeyboardFrameFromUserInfo(const Json& userInfo, const char* key);

class UITextInputMode : public NSObject {
public:
    explicit UITextInputMode(std::string language) : primaryLanguage(std::move(language)) {}
    // "zh-Hans", "zh-Hant", "en-US", "ja-JP", "emoji", "dictation" …
    std::string primaryLanguage;
    // The application's current input mode (the keyboard the user has chosen).
    static Ref<UITextInputMode> currentInputMode();
    // The harness switches keyboards with this.
    static void setCurrentPrimaryLanguage(const std::string& language);
};

class UIKeyboard : public NSObject {
public:
    // The system keyboard's layouts: letters (with the space and return keys), and the pads of
    // the number, phone and decimal keyboard types.
    enum class Layout { Letters, NumberPad, PhonePad, DecimalPad };
    static Layout layoutForKeyboardType(UIKeyboardType type);
    // The layout's height on the phone's screen: 216 points upright, 162 turned on its side
    // (the pads as high as the letters, as on a 4.7-inch phone).
    static CGFloat heightOfLayout(Layout layout, CGSize screen);
    static constexpr CGFloat kHeight = 216;
    static constexpr double kAnimationDuration = 0.25;
    // The keyboard's own animation curve (not one of the four named curves).
    static constexpr long kAnimationCurve = 7;

    static Ref<UIKeyboard> shared();

    bool isVisible() const { return visible_; }
    // Screen coordinates; below the screen while hidden.
    CGRect frame() const { return frame_; }
    // What the panel shows while up, placed in the keyboard's frame: the input's own keyboard
    // (none: the system keys) and the accessory bar above it.
    Ref<UIView> inputView() const { return inputView_.lock(); }
    Ref<UIView> accessoryView() const { return accessoryView_.lock(); }
    // The system keys' layout and return key of the text input that brought the keyboard up.
    Layout layout() const { return layout_; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }

    // Text inputs call these as they become and resign first responder. `inputView` (a
    // custom keyboard) sets the height instead of the system keyboard, whose height is its
    // layout's for the input's keyboard type; the accessory view adds its height.
    void textInputDidBecomeFirstResponder(const Ref<UIView>& inputView, const Ref<UIView>& accessoryView,
                                          UIKeyboardType keyboardType = UIKeyboardTypeDefault,
                                          UIReturnKeyType returnKeyType = UIReturnKeyDefault);
    void textInputDidResignFirstResponder();
    // Set while a text input is becoming first responder, so that the one it replaces does
    // not take the keyboard down.
    bool handingOver = false;

private:
    void post(const char* will, const char* did, CGRect begin, CGRect end);
    CGRect hiddenFrame(CGFloat height) const;

    bool visible_ = false;
    CGRect frame_;
    Weak<UIView> inputView_, accessoryView_;
    Layout layout_ = Layout::Letters;
    UIReturnKeyType returnKeyType_ = UIReturnKeyDefault;
    uint64_t serial_ = 0;
};
