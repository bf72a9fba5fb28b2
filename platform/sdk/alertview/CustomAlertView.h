#pragma once
// The alert-view package's alert that holds a custom content view: a white box centred in
// the key window over a dimmed cover, the content view above a row of buttons of three kinds
// (title colours from AlertViewAppearance). A button press asks the delegate whether the alert
// may close; a refusal keeps it open and runs nothing else, so a page can check what the user
// typed into the content first. While the keyboard is up the box moves up to stay visible.
// The sheet style puts the content, full width, at the bottom of the window instead. A tap on
// the dimmed cover closes the alert when a handler for it is set.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/views/UIView.h"

class CustomAlertView;
struct NSNotification;

enum CustomAlertButtonKind : long {
    CustomAlertButtonKindNormal = 0,
    CustomAlertButtonKindCancel = 1,
    CustomAlertButtonKindDestructive = 2,
};

class CustomAlertViewDelegate {
public:
    virtual ~CustomAlertViewDelegate() = default;
    // Asked before a pressed button closes the alert; false keeps it open (and runs no handler).
    virtual bool alertView_shouldDismissWithButtonIndex(const Ref<CustomAlertView>& alert, long index) {
        (void)alert, (void)index;
        return true;
    }
    virtual void alertView_didDismissWithButtonIndex(const Ref<CustomAlertView>& alert, long index) { (void)alert, (void)index; }
};

enum CustomAlertStyle : long { CustomAlertStyleAlert = 0, CustomAlertStyleSheet = 1 };

class CustomAlertView : public UIView {
public:
    static constexpr CGFloat kButtonHeight = 44;
    // The width of the box for content no wider than it.
    static constexpr CGFloat kDefaultContentWidth = 270;
    // How long an animated dismissal takes before its completion runs.
    static constexpr double kDismissDuration = 0.25;

    CustomAlertView(std::string title, const Ref<UIView>& contentView);
    void didInit() override;

    std::string title;
    Ref<UIView> contentView() const { return content_; }
    Weak<CustomAlertViewDelegate> delegate;
    Ref<UIColor> boxBackgroundColor = UIColor::whiteColor();
    CustomAlertStyle style = CustomAlertStyleAlert;
    // The controller of the content view, kept as long as the alert is.
    Ref<NSObject> contentController;
    // Run after a tap on the cover outside the box has closed the alert (unset: such taps do nothing).
    std::function<void()> dismissedByTapOutside;

    // Returns the button's index (in the order added). The handler runs when the button
    // closes the alert.
    long addButtonWithTitle(const std::string& title, CustomAlertButtonKind kind,
                            std::function<void(const Ref<CustomAlertView>&)> handler = nullptr);
    long numberOfButtons() const { return static_cast<long>(buttons_.size()); }
    Ref<UIButton> buttonAtIndex(long index) const;
    // The box holding the content and the buttons (nil until shown once).
    const Ref<UIView>& box() const { return box_; }

    bool isVisible() const { return visible_; }
    // Adds the alert to the key window (nothing when it is shown already or there is none).
    void show();
    // The same with one of the package's entrances. Type 4 pops the box up: it grows from half
    // its size past its full one and settles, fading in (key "entrance" on the box's layer);
    // other types show it as `show` does.
    static constexpr long kAnimationPop = 4;
    static constexpr double kPopDuration = 0.3;
    void showWithAnimationType(long type);
    // The press of a button: asks the delegate, then closes and runs the button's handler.
    void pressButtonAtIndex(long index);
    // Closes without asking and without running a handler (index -1: no button); an animated
    // dismissal runs `completion` when the closing animation has ended.
    void dismissWithClickedButtonIndex(long index, bool animated, std::function<void()> completion = nullptr);
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    void layoutSubviews() override;

private:
    struct Button {
        Ref<UIButton> button;
        CustomAlertButtonKind kind;
        std::function<void(const Ref<CustomAlertView>&)> handler;
    };
    void buttonTapped(const Ref<UIButton>& sender);
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void buildBox();

    Ref<UIView> content_;
    Ref<UIView> box_;
    Ref<UILabel> titleLabel_;
    std::vector<Button> buttons_;
    bool visible_ = false;
    CGFloat keyboardHeight_ = 0;
    CGSize contentSize_ = {0, 0};
};
