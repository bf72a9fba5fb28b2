#include "pay/sdk/coin/VXPStudyCoinPayFooterView.h"

#include "foundation/kit/UIColor+VXCKUtil.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/foundation/Settings.h"
#include "platform/uikit/Constraints.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"

VXPStudyCoinPayFooterView::VXPStudyCoinPayFooterView() {
    setFrame({{0, 0}, {UIScreen::mainScreen()->bounds().size.width, 139}});
}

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
    purchaseBtn->setClipsToBounds(true);

    // "支付有问题？拨打" and the service number, the number in the main colour.
    Json numbers = Settings::shared()->value("service.phoneNumbers");
    std::string number = numbers.is_array() && !numbers.empty() && numbers[0].is_string() ? numbers[0].get<std::string>() : "";
    TextAttributes prompt, phone;
    prompt.font = phone.font = look->midFont;
    prompt.foregroundColor = look->darkTextColor;
    phone.foregroundColor = look->mainColor;
    auto title = make<NSMutableAttributedString>("支付有问题？拨打", prompt);
    title->appendAttributedString(make<NSAttributedString>(number, phone));
    callButton = make<UIButton>();
    callButton->titleLabel()->setFont(look->midFont);
    callButton->setAttributedTitle(title, UIControlStateNormal);

    contentView()->addSubview(purchaseBtn);
    contentView()->addSubview(callButton);
    double m = look->leftAndRightMargin;
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeTop, 30);
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(purchaseBtn, NSLayoutAttributeRight, m);
    Constraints::setHeight(purchaseBtn, 44);
    Constraints::pinEdgeToEdgeOfView(callButton, NSLayoutAttributeTop, purchaseBtn, NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeBottom, 20);
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeLeft, m);
    Constraints::pinEdgeToSuperview(callButton, NSLayoutAttributeRight, m);
}
