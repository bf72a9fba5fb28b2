#pragma once
// The old alert: a title, a message, buttons (the cancel button is index 0 when given, then
// the others in order), an optional text input style, and a delegate told of clicks and of
// the dismissal. Shown, it fills a window of its own above the key window and draws as the
// system does; a touch on a button presses it. A second alert shown over it hides it until
// that one goes.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

class AlertPanelView;
class UIColor;
class UIAlertView;
class UITextField;

typedef enum {
    UIAlertViewStyleDefault = 0,
    UIAlertViewStyleSecureTextInput = 1,
    UIAlertViewStylePlainTextInput = 2,
    UIAlertViewStyleLoginAndPasswordInput = 3,
} UIAlertViewStyle;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) { (void)alert, (void)index; }
    virtual void alertView_willDismissWithButtonIndex(const Ref<UIAlertView>& alert, long index) { (void)alert, (void)index; }
    virtual void alertView_didDismissWithButtonIndex(const Ref<UIAlertView>& alert, long index) { (void)alert, (void)index; }
    virtual void alertViewCancel(const Ref<UIAlertView>& alert) { (void)alert; }
    virtual void willPresentAlertView(const Ref<UIAlertView>& alert) { (void)alert; }
    virtual void didPresentAlertView(const Ref<UIAlertView>& alert) { (void)alert; }
    // nullopt: not implemented (the first other button is then always enabled).
    virtual std::optional<bool> alertViewShouldEnableFirstOtherButton(const Ref<UIAlertView>& alert) {
        (void)alert;
        return std::nullopt;
    }
};

class UIAlertView : public UIView {
public:
    // initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:
    UIAlertView(std::string title, std::string message, const Ref<UIAlertViewDelegate>& delegate,
                std::optional<std::string> cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});
    UIAlertView() : UIAlertView("", "", nullptr, std::nullopt) {}

    std::string title;
    std::string message;
    Weak<UIAlertViewDelegate> delegate;
    UIAlertViewStyle alertViewStyle() const { return style_; }
    void setAlertViewStyle(UIAlertViewStyle style);

    long addButtonWithTitle(const std::string& title);
    long numberOfButtons() const { return static_cast<long>(buttons_.size()); }
    std::string buttonTitleAtIndex(long index) const;
    long cancelButtonIndex = -1;
    long firstOtherButtonIndex() const;
    // The text fields of the input styles (index 0 the text or login, 1 the password).
    Ref<UITextField> textFieldAtIndex(long index);
    bool isVisible() const { return visible_; }
    // Asks the delegate whether the first other button may be pressed now.
    bool isFirstOtherButtonEnabled();

    void show();
    void dismissWithClickedButtonIndex(long index, bool animated);

    // The alerts shown now, oldest first (the newest is the one drawn).
    static std::vector<Ref<UIAlertView>> visibleAlerts();
    static void resetVisibleAlerts();

protected:
    // What an alert of a subclass shows besides the system's parts: a view between the message
    // and the buttons (the alert sized to it), a view behind the alert's parts, and a button's
    // own title colour. Nil: none, the system's.
    virtual Ref<UIView> alertContentView() const { return nullptr; }
    virtual Ref<UIView> alertBackgroundView() const { return nullptr; }
    virtual Ref<UIColor> alertButtonTitleColor(long index) const {
        (void)index;
        return nullptr;
    }

private:
    // A touch on a button: the delegate hears clicked, will dismiss, did dismiss (a disabled
    // first other button does nothing).
    void pressButtonAtIndex(long index);
    Ref<AlertPanelView> panel_;
    std::vector<std::string> buttons_;
    UIAlertViewStyle style_ = UIAlertViewStyleDefault;
    std::vector<Ref<UITextField>> fields_;
    bool visible_ = false;
};
