#pragma once
// The pay library's alert: a white rounded card over a dimmed background in a window at the
// alert level, with a close button, a title and either the caller's content view or a message
// with a row of buttons. Every alert lives on VXPAlertViewStack, so only the top one shows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/UIWindow.h"

class VXPAlertViewController : public UIViewController {
public:
    // The completion closure is kept by no one and never called: no caller gives one.
    using Completion = std::function<void()>;

    // initWithTitle:message:contentView:titles:completion: — not on screen yet.
    VXPAlertViewController(std::string title, std::optional<std::string> message, Ref<UIView> contentView,
                           std::vector<std::string> titles, Completion completion = nullptr);
    ~VXPAlertViewController() override;
    void didInit() override;

    static Ref<VXPAlertViewController> showAlertWithTitle(const std::string& title, const Ref<UIView>& contentView,
                                                          Completion completion = nullptr);
    static Ref<VXPAlertViewController> showAlertWithTitle(const std::string& title, const std::string& message,
                                                          const std::vector<std::string>& titles,
                                                          Completion completion = nullptr);
    // Closes every alert at once, without animation.
    static void dismissAll();

    bool isVisible() const { return visible_; }
    Ref<UIColor> titleColor() const { return titleColor_; }
    void setTitleColor(const Ref<UIColor>& color);

    Ref<UIWindow> mainWindow;
    Ref<UIWindow> alertWindow;
    Ref<UIView> backgroundView;
    Ref<UIView> alertView;
    Ref<UIButton> closeBtn;
    Ref<UILabel> titleLabel;
    Ref<UIView> contentView;
    Ref<UILabel> msgLabel;
    std::vector<Ref<UIButton>> buttons;
    // How far the background's bottom sits above the screen's (10, or the keyboard's height).
    CGFloat backgroundViewBottomConstraint = 10;

    void show();
    void showInternal();
    void hide();
    void dismiss() { dismiss(true); }
    void dismiss(bool animated);

    void addButtonWithTitle(const std::string& title);
    Ref<UIButton> genericButton();
    void setBackgroundColorForButton(const Ref<UIButton>& button);
    void clearBackgroundColorForButton(const Ref<UIButton>& button);

    static Ref<UIWindow> windowWithLevel(UIWindowLevel level);
    static CGRect frameForOrientation(UIInterfaceOrientation orientation);
    void resizeAllViews();
    void showBackgroundView();
    void showAlertAnimation();
    void dismissAlertAnimation();
    void keyboardShow(const NSNotification& notification);
    void keyboardHide(const NSNotification& notification);

    void viewWillDisappear(bool animated) override;

private:
    void buttonTapped(const Ref<UIButton>& button);
    void closeTapped();
    void takeDownWindow();

    std::string title_;
    std::optional<std::string> message_;
    std::vector<std::string> titles_;
    bool visible_ = false;
    Ref<UIColor> titleColor_;
};
