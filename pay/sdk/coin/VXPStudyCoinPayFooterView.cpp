/*
 * Builds a table footer with a pay button above a customer-service call button, both stretched
 * between the side margins. The call button is wired here to callAction, while the pay button gets
 * no target, so the owner of the footer has to attach one.
 */
#include "pay/sdk/coin/VXPStudyCoinPayFooterView.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/cashier/VXPSystemInvokeManager.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/layout/Constraints.h"
#include "platform/uikit/UIScreen.h"

// The constraints use 30 + 44 + 20 + 20 = 114 points, which leaves 25 of the 139 for the call
// button.
VXPStudyCoinPayFooterView::VXPStudyCoinPayFooterView() { setFrame({{0, 0}, {UIScreen::mainScreen()->bounds().size.width, 139}}); }

void VXPStudyCoinPayFooterView::didInit() {
    UITableViewHeaderFooterView::didInit();
    auto look = VXPUIApperance::shareInstance();
    purchaseBtn = make<UIButton>();
    purchaseBtn->setTitle(std::string("立即支付"), UIControlStateNormal);
    purchaseBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    purchaseBtn->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    purchaseBtn->setBackgroundImage(UIImage_vxp::vxp_imageWithColor(UIColor_VXCKUtil::vxck_colorWithHexString("ff6c00")),
                                    UIControlStateNormal);
    purchaseBtn->layer()->cornerRadius = 2;
    // Clips the background image to the rounded corners.
    purchaseBtn->setClipsToBounds(true);

    callButton = VXPServiceCallView::makeCallButton();
    callButton->addTarget(self<VXPStudyCoinPayFooterView>(), &VXPStudyCoinPayFooterView::callAction, UIControlEventTouchUpInside);

    // Both buttons must be in the content view before the constraints below can tie them to it and
    // to each other.
    contentView()->addSubview(purchaseBtn);
    contentView()->addSubview(callButton);
    double m = look->leftAndRightMargin;
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeTop, 30);
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeRight, m);
    Constraints::setHeight(purchaseBtn, 44);
    Constraints::pinEdgeToEdgeOfView(callButton, NSLayoutAttributeTop, purchaseBtn, NSLayoutAttributeBottom, 20);
    // Together with the top pin this fixes the call button's height from the footer's own.
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeRight, m);
}

void VXPStudyCoinPayFooterView::callAction() { VXPSystemInvokeManager::call(VXPServiceCallView::servicePhone()); }
