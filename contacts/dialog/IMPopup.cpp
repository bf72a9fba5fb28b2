/*
 * Gives the pop-ups their shared life cycle and buttons. A subclass fills view() and calls attach,
 * which hangs the pop-up on the key window's root controller; a button later calls one of the
 * virtual actions, and the subclass's override ends in detachThen. The parent's hold on its child
 * is what keeps a shown pop-up alive without the caller storing it.
 */
#include "contacts/dialog/IMPopup.h"

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIWindow.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void IMPopup::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The half transparency is in the background colour, not in the view's alpha, so the boxes on
    // top stay opaque.
    view()->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
}

void IMPopup::attach() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    // Without a key window or a root controller nothing is shown, and neither closure runs, as
    // there is no button to press.
    if (!root) return;
    auto me = self<UIViewController>();
    root->addChildViewController(me);
    // The root's bounds, not its frame, because the pop-up is placed in the root view's own
    // coordinates.
    view()->setFrame(root->view()->bounds());
    root->view()->addSubview(view());
    willMoveToParentViewController(root);
}

void IMPopup::detachThen(const std::function<void()>& after) {
    // Held while it goes: the parent may hold the last reference.
    auto keep = self<IMPopup>();
    // Removal comes before the closure, so the closure can put up another pop-up without this one
    // still on the screen. `after` may refer to a member of this object, which is a further reason
    // `keep` must last until the call returns.
    view()->removeFromSuperview();
    removeFromParentViewController();
    // Calling an empty std::function would throw, so callers may pass no closure.
    if (after) after();
}

// The action is a pointer to an IMPopup member; when that member is virtual, the call still lands
// in the subclass's override.
Ref<UIButton> IMPopup::popupButton(CGRect frame, const std::string& title, const Ref<UIColor>& colour,
                                   void (IMPopup::*action)()) {
    auto button = make<UIButton>(frame);
    button->setBackgroundColor(UIColor::clearColor());
    button->setTitle(title, UIControlStateNormal);
    button->setTitleColor(colour, UIControlStateNormal);
    button->addTarget(self<IMPopup>(), action, UIControlEventTouchUpInside);
    return button;
}

// Reads the width from the box, so the box needs its final size beforehand. A box 300 wide and 100
// high with a 50-point foot gets two buttons of 150 by 50 at a top of 50.
std::pair<Ref<UIButton>, Ref<UIButton>> IMPopup::addCancelAndConfirm(const Ref<UIView>& box, CGFloat boxHeight,
                                                                     CGFloat buttonsHeight) {
    const CGFloat width = box->bounds().size.width;
    auto colour = UIColor_VXCommon::vx_grey_300();  // #dcddde
    for (CGRect frame :
         {CGRect{0, boxHeight - buttonsHeight, width, 0.5}, CGRect{width / 2, boxHeight - buttonsHeight, 0.5, 50}}) {
        auto rule = make<UIView>(frame);
        rule->setBackgroundColor(colour);
        box->addSubview(rule);
    }
    const CGFloat top = boxHeight - buttonsHeight;
    auto cancel = popupButton({0, top, width / 2, buttonsHeight}, "取消", UIColor::blackColor(), &IMPopup::cancelBtnAction);
    auto confirm =
        popupButton({width / 2, top, width / 2, buttonsHeight}, "确定", UIColor::orangeColor(), &IMPopup::comfireBtnAction);
    box->addSubview(cancel);
    box->addSubview(confirm);
    // Cancel comes first; callers unpack the pair with std::tie in that order.
    return {cancel, confirm};
}
