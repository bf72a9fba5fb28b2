#include "account/signin/NonLoginView.h"

#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UIButton> outlinedButton(const std::string& title, const Ref<UIColor>& color) {
    auto b = UIButton::buttonWithType(UIButtonTypeCustom);
    b->layer()->cornerRadius = 3;
    b->setClipsToBounds(true);
    b->setTitle(title, UIControlStateNormal);
    b->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    b->setTitleColor(color, UIControlStateNormal);
    b->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    UIEdgeInsets caps{4, 4, 4, 4};
    b->setBackgroundImage(
        UIImage_utils::roundedRectangleImage(CGSizeMake(8, 8), vx_grey_100(), color, 1, 3)->resizableImageWithCapInsets(caps),
        UIControlStateNormal);
    b->setBackgroundImage(UIImage_utils::buttonImageFromColor(color, CGRectMake(0, 0, 8, 8))->resizableImageWithCapInsets(caps),
                          UIControlStateHighlighted);
    return b;
}

bool holdsPlaceholder(const Ref<UIView>& view) {
    if (!view) return false;
    for (auto& v : view->subviews())
        if (std::dynamic_pointer_cast<NonLoginView>(v)) return true;
    return false;
}

void dismissAll(const Ref<UIView>& host) {
    if (!host) return;
    auto subviews = host->subviews();
    for (auto& v : subviews)
        if (auto placeholder = std::dynamic_pointer_cast<NonLoginView>(v)) placeholder->dissmiss();
}
}  // namespace

void NonLoginView::didInit() {
    UIView::didInit();
    setBackgroundColor(vx_grey_100());
    messageLabel = make<UILabel>(CGRectZero);
    messageLabel->setFont(UIFont::systemFontOfSize(14));
    messageLabel->textColor = vx_grey_400();
    messageLabel->setBackgroundColor(UIColor::clearColor());
    messageLabel->textAlignment = NSTextAlignmentCenter;
    addSubview(messageLabel);
    buttonsView = make<UIView>(CGRectZero);
    addSubview(buttonsView);
    auto me = self<NonLoginView>();
    registerButton = outlinedButton("注册", vx_blue());
    registerButton->addTarget(me, &NonLoginView::joinAction, UIControlEventTouchUpInside);
    buttonsView->addSubview(registerButton);
    loginButton = outlinedButton("登录", vx_orange());
    loginButton->addTarget(me, &NonLoginView::logAction, UIControlEventTouchUpInside);
    buttonsView->addSubview(loginButton);
}

void NonLoginView::layoutSubviews() {
    UIView::layoutSubviews();
    CGSize size = bounds().size;
    CGRect buttons = CGRectMake((size.width - 240) / 2, (size.height - 40) / 2, 240, 40);
    buttonsView->setFrame(buttons);
    registerButton->setFrame(CGRectMake(0, 0, 110, 40));
    loginButton->setFrame(CGRectMake(130, 0, 110, 40));
    messageLabel->setFrame(CGRectMake(buttons.origin.x, buttons.origin.y - 20 - 14, 240, 14));
}

void NonLoginView::fill(const std::string& content, const Ref<UIViewController>& parent, const Ref<UIView>& host) {
    messageLabel->setText(content);
    parent_ = parent;
    // Pinned to the host's edges: it fills the host and follows its size.
    setFrame(host->bounds());
    autoresizingMask = static_cast<UIViewAutoresizing>(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    setNeedsLayout();
}

void NonLoginView::showWithContent_above(const std::string& content, const Ref<UIView>& view,
                                         const Ref<UIViewController>& parent) {
    auto host = view ? view->superview() : nullptr;
    if (!host || holdsPlaceholder(host)) return;
    auto placeholder = make<NonLoginView>(CGRectZero);
    placeholder->fill(content, parent, host);
    host->insertSubviewAbove(placeholder, view);
}

void NonLoginView::dismissAbove(const Ref<UIView>& view) { dismissAll(view ? view->superview() : nullptr); }

void NonLoginView::showWithContent_inView(const std::string& content, const Ref<UIView>& view,
                                          const Ref<UIViewController>& parent) {
    if (!view || holdsPlaceholder(view)) return;
    auto placeholder = make<NonLoginView>(CGRectZero);
    placeholder->fill(content, parent, view);
    view->addSubview(placeholder);
}

void NonLoginView::dismissIn(const Ref<UIView>& view) { dismissAll(view); }

void NonLoginView::dissmiss() { removeFromSuperview(); }

void NonLoginView::present(const Ref<UIViewController>& made) {
    auto page = parent();
    if (!page || !made) return;
    auto nav = make<BaseNavigationController>(made);
    nav->setNavigationBarHidden(true, false);
    page->presentViewController(nav, true, [] {});
}

void NonLoginView::joinAction(const Ref<UIButton>&) { present(kNewRegisterViewController.make()); }
void NonLoginView::logAction(const Ref<UIButton>&) { present(kNewLoginViewController.make()); }
