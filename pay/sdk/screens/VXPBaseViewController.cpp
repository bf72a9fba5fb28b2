/*
 * Gives a screen its styled title and an error view that can be shown, updated and removed again.
 * The error controller is made once and kept in errorVC_, so a later error reuses it; its reload
 * action leads back to refreshAction.
 */
#include "pay/sdk/screens/VXPBaseViewController.h"

#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/bars/UINavigationItem.h"

void VXPBaseViewController::setTitle(const std::string& title) {
    UIViewController::setTitle(title);
    auto item = navigationItem();
    if (!item->titleView) {
        auto label = make<UILabel>();
        label->textColor = UIColor::blackColor();
        label->setFont(VXPUIApperance::shareInstance()->bigFont);
        label->setBackgroundColor(UIColor::clearColor());
        label->textAlignment = NSTextAlignmentCenter;
        item->setTitleView(label);
    }
    // A title view of another class, set by a screen itself, fails this cast and is left alone.
    if (auto label = std::dynamic_pointer_cast<UILabel>(item->titleView)) {
        label->setText(title);
        label->sizeToFit();
    }
}

Ref<VXPErrorViewController> VXPBaseViewController::errorVC() {
    if (errorVC_) return errorVC_;
    errorVC_ = make<VXPErrorViewController>();
    // The screen owns the error controller, which owns this closure; a strong reference here would
    // keep both alive forever.
    Weak<VXPBaseViewController> weak = weakSelf<VXPBaseViewController>();
    errorVC_->addTarget([weak] {
        if (auto me = weak.lock()) me->refreshAction();
    });
    addChildViewController(errorVC_);
    return errorVC_;
}

void VXPBaseViewController::addErrorViewWithError(const Ref<VXPError>& error) {
    auto errorScreen = errorVC();
    errorScreen->setErrorReason(error ? error->reason : "");
    if (errorScreen->view()->superview() != view()) {
        // removeErrorView detaches the controller but keeps it, so it needs its parent again when
        // shown a second time.
        if (errorScreen->parentViewController() != self<UIViewController>()) addChildViewController(errorScreen);
        view()->addSubview(errorScreen->view());
        Constraints::pinEdgesToSuperview(errorScreen->view());
        errorScreen->didMoveToParentViewController(self<UIViewController>());
    }
    bool network = error && error->domain == NSURLErrorDomain;
    errorScreen->setIconImage(network ? UIImage_vxp::vxp_imageNamed("ic_find_wifi_n") : nullptr);
    errorScreen->hiddenRefreshButton(!network);
}

void VXPBaseViewController::removeErrorView() {
    // Tests the field, since errorVC() would create the controller just to remove it.
    if (!errorVC_) return;
    errorVC_->willMoveToParentViewController(nullptr);
    errorVC_->view()->removeFromSuperview();
    errorVC_->removeFromParentViewController();
}
