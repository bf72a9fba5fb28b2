#pragma once
// The cover of pages that exist only for a signed-in student while the user is anonymous:
// a message and "注册" / "登录", presenting the registration or sign-in page from `parent`.
// "above" puts it over a view as that view's sibling; "in" puts it inside a view. One per host.

#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "ui/base/ScreenKey.h"

class NonLoginView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;

    static void showWithContent_above(const std::string& content, const Ref<UIView>& view, const Ref<UIViewController>& parent);
    static void dismissAbove(const Ref<UIView>& view);
    static void showWithContent_inView(const std::string& content, const Ref<UIView>& view, const Ref<UIViewController>& parent);
    static void dismissIn(const Ref<UIView>& view);

    Ref<UIViewController> parent() const { return parent_.lock(); }
    Ref<UILabel> messageLabel;
    Ref<UIView> buttonsView;
    Ref<UIButton> registerButton, loginButton;

    void dissmiss();
    void joinAction(const Ref<UIButton>& sender);
    void logAction(const Ref<UIButton>& sender);
    void layoutSubviews() override;

private:
    // Presents `made` (a screen made by its key) in a stack of its own over the parent.
    void present(const Ref<UIViewController>& made);
    void fill(const std::string& content, const Ref<UIViewController>& parent, const Ref<UIView>& host);
    Weak<UIViewController> parent_;
};
