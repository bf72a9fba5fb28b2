#include "pay/sdk/newcard/VXPAddBankInfoViews.h"

#include "foundation/kit/categories/UIImage+VXCKUitls.h"
#include "pay/sdk/cashier/VXPServiceCallView.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"

namespace {
Ref<UILabel> cardHeaderLabel(const std::string& text, const Ref<UIColor>& color, CGRect frame) {
    auto label = make<UILabel>(frame);
    label->setFont(VXPUIApperance::shareInstance()->smallFont);
    label->textColor = color;
    label->setText(text);
    return label;
}
}  // namespace

void VXPAddBankCardHeaderView::didInit() {
    UIView::didInit();
    auto look = VXPUIApperance::shareInstance();
    const double margin = look->leftAndRightMargin;
    const double width = UIScreen::mainScreen()->bounds().size.width;
    setClipsToBounds(true);
    setBackgroundColor(look->backgroundColor);
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    addSubview(
        cardHeaderLabel("以上信息经过加密处理，仅用于银行验证", look->lightTextColor, {{margin, 10}, {width - 2 * margin, 13}}));
    // Where expiry and check code stand on a card: shown only in the credit card's taller header.
    const double rowY = 10 + 13 + 15;
    auto addCardPart = [&](double x, const char* label, const Ref<UIImage>& image) {
        addSubview(cardHeaderLabel(label, look->darkTextColor, {{x, rowY}, {37, 13}}));
        auto picture = make<UIImageView>(CGRect{{x + 37 + 5, rowY + 6.5 - 11.5}, {40, 23}});
        picture->setImage(image);
        addSubview(picture);
    };
    addCardPart(margin, "有效期", UIImage_vxp::vxp_imageNamed("vxp_pay_card_positive"));
    addCardPart(margin + 37 + 5 + 40 + 15, "校验码", UIImage_vxp::vxp_imageNamed("vxp_pay_card_rear"));
}

VXPBankInfoFooterView::VXPBankInfoFooterView() : UIView(CGRect{{0, 0}, {UIScreen::mainScreen()->bounds().size.width, kHeight}}) {}

void VXPBankInfoFooterView::didInit() {
    UIView::didInit();
    auto look = VXPUIApperance::shareInstance();
    const double margin = look->leftAndRightMargin;
    const double width = bounds().size.width;
    setBackgroundColor(look->backgroundColor);
    agressButton = UIButton::buttonWithType(UIButtonTypeCustom);
    agressButton->setFrame({{margin, 15}, {15, 15}});
    agressButton->accessibilityIdentifier = "pay.card.agree";
    agressButton->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_no_check"), UIControlStateNormal);
    agressButton->setImage(UIImage_vxp::vxp_imageNamed("vxp_pay_agree_orange"), UIControlStateSelected);
    addSubview(agressButton);
    agreeLabel = make<UILabel>(CGRect{{margin + 15, 15}, {86, 15}});
    agreeLabel->setFont(look->smallFont);
    agreeLabel->textColor = look->lightTextColor;
    agreeLabel->textAlignment = NSTextAlignmentCenter;
    agreeLabel->setText("我已阅读并同意");
    addSubview(agreeLabel);
    protocolButton = UIButton::buttonWithType(UIButtonTypeCustom);
    protocolButton->setFrame({{margin + 15 + 86, 15}, {73, 15}});
    protocolButton->setTitle(std::string("《用户协议》"), UIControlStateNormal);
    protocolButton->setTitleColor(look->mainColor, UIControlStateNormal);
    protocolButton->titleLabel()->setFont(look->smallFont);
    addSubview(protocolButton);
    payButton = UIButton::buttonWithType(UIButtonTypeCustom);
    payButton->setFrame({{margin, 15 + 15 + 15}, {width - 2 * margin, 44}});
    payButton->setTitle(std::string("立即支付"), UIControlStateNormal);
    payButton->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    payButton->titleLabel()->setFont(look->bigFont);
    payButton->setBackgroundImage(UIImage_VXCKUitls::vxck_imageWithColor(look->mainColor, {10, 10}), UIControlStateNormal);
    addSubview(payButton);
    callButton = VXPServiceCallView::makeCallButton();
    callButton->setFrame({{margin, 15 + 15 + 15 + 44 + 25}, {width - 2 * margin, 25}});
    addSubview(callButton);
}
