/*
 * Draws the recharge grid's tile and footer. The tile stores its price and coins so that applyText
 * can rebuild the two-line label whenever the values or the selection change. The footer places a
 * total, an explanation and a button at fixed distances, and its static height method measures the
 * explanation in advance so the page can reserve room. That measurement, the drawing in setExplain
 * and the offsets in layoutSubviews depend on one another and have to be changed together.
 */
#include "pay/sdk/coin/VXPRechargeStudyCoinViews.h"

#include "foundation/kit/categories/UIColor+VXCKUtil.h"
#include "pay/sdk/ui/UIImage+vxp.h"
#include "pay/sdk/ui/VXPUIApperance.h"
#include "pay/sdk/utils/NSString+vxpUtils.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/text/TextUTF16.h"

namespace {
// Used for the footer's button and amounts; a selected tile takes the appearance's mainColor
// instead.
constexpr const char* kCoinOrange = "ff6c00";

// `text` in one font and colour.
Ref<NSAttributedString> piece(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color) {
    TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = color;
    return make<NSAttributedString>(text, attributes);
}
}  // namespace

void VXPRechargeStudyCoinCollectionViewCell::didInit() {
    UICollectionViewCell::didInit();
    contentView()->setBackgroundColor(UIColor::whiteColor());
    // One physical pixel: on a screen of scale 3 the border is 1/3 point wide.
    contentView()->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
    contentView()->layer()->borderColor = VXPUIApperance::shareInstance()->lightTextColor;
    priceLabel = make<UILabel>();
    // Price and coins are one text split by a line break, so the label needs two lines.
    priceLabel->setNumberOfLines(2);
    priceLabel->textAlignment = NSTextAlignmentCenter;
    contentView()->addSubview(priceLabel);
}

void VXPRechargeStudyCoinCollectionViewCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    priceLabel->setFrame(contentView()->bounds());
}

void VXPRechargeStudyCoinCollectionViewCell::setSelected(bool selected) {
    // The base class goes first because applyText reads the new state through isSelected().
    UICollectionViewCell::setSelected(selected);
    // A tile may be selected before it has values; drawing then would show a bare currency sign
    // and empty brackets.
    if (!payMoney.empty() || !coin.empty()) applyText();
}

// The values are kept because a later setSelected has to rebuild the text from them. Price "6" and
// coins "60" read "￥6" over "(60学币)".
void VXPRechargeStudyCoinCollectionViewCell::setAttributePrice_Coin(const std::string& price, const std::string& coins) {
    payMoney = price;
    coin = coins;
    applyText();
}

// "￥<price>" at 13 points over "(<coins>学币)" at 12, orange when selected.
void VXPRechargeStudyCoinCollectionViewCell::applyText() {
    auto look = VXPUIApperance::shareInstance();
    bool on = isSelected();
    auto text = make<NSMutableAttributedString>();
    text->appendAttributedString(
        piece("￥" + payMoney, UIFont::systemFontOfSize(13), on ? look->mainColor : look->darkTextColor));
    text->appendAttributedString(
        piece("\n(" + coin + "学币)", UIFont::systemFontOfSize(12), on ? look->mainColor : look->heavyTextColor));
    priceLabel->setAttributedText(text);
    contentView()->layer()->borderColor = on ? look->mainColor : look->lightTextColor;
}

// Shared by measuring and drawing, so that line and paragraph spacing count the same in both.
Ref<NSParagraphStyle> VXPRechargeStudyCoinCollectionFooterView::paragraphStyle() {
    auto style = make<NSMutableParagraphStyle>();
    style->lineBreakMode = NSLineBreakByWordWrapping;
    style->lineSpacing = 5;
    style->paragraphSpacing = 10;
    return style;
}

CGFloat VXPRechargeStudyCoinCollectionFooterView::footerViewHeightWithDescription(const std::string& description) {
    double margin = VXPUIApperance::shareInstance()->leftAndRightMargin;
    // The height is left open and the width is the screen less both margins, which matches the
    // description label in a screen-wide footer.
    CGSize size = NSString_vxpUtils::vxp_maxSizeWithConstrainedSize_font_paragraphStyle(
        description, {UIScreen::mainScreen()->bounds().size.width - 2 * margin, CGFLOAT_MAX}, UIFont::systemFontOfSize(13),
        paragraphStyle());
    // 123 is the 103 points layoutSubviews takes off for the total, gaps and button, plus 20
    // spare. Text 60 high gives a footer of 183 and a description label of 183 - 103 = 80.
    return size.height + 123;
}

void VXPRechargeStudyCoinCollectionFooterView::didInit() {
    UICollectionReusableView::didInit();
    auto look = VXPUIApperance::shareInstance();
    sumPriceLabel = make<UILabel>();
    sumPriceLabel->setFont(look->bigFont);
    // A long total shrinks to fit its single line instead of being cut off.
    sumPriceLabel->adjustsFontSizeToFitWidth = true;
    sumPriceLabel->textColor = look->darkTextColor;
    descriptionLabel = make<UILabel>();
    descriptionLabel->setFont(UIFont::systemFontOfSize(13));
    descriptionLabel->textColor = look->lightTextColor;
    descriptionLabel->lineBreakMode = NSLineBreakByWordWrapping;
    // Zero means no limit on the number of lines.
    descriptionLabel->setNumberOfLines(0);
    purchaseBtn = make<UIButton>();
    purchaseBtn->setTitle(std::string("立即支付"), UIControlStateNormal);
    purchaseBtn->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    purchaseBtn->titleLabel()->setFont(UIFont::systemFontOfSize(17));
    purchaseBtn->setBackgroundImage(
        UIImage_vxp::vxp_imageWithColor(UIColor_VXCKUtil::vxck_colorWithHexString(kCoinOrange), {10, 10}), UIControlStateNormal);
    purchaseBtn->layer()->cornerRadius = 2;
    // Without clipping, the background image would cover the rounded corners.
    purchaseBtn->setClipsToBounds(true);
    addSubview(sumPriceLabel);
    addSubview(descriptionLabel);
    addSubview(purchaseBtn);
}

void VXPRechargeStudyCoinCollectionFooterView::layoutSubviews() {
    UICollectionReusableView::layoutSubviews();
    CGFloat w = bounds().size.width, h = bounds().size.height;
    CGFloat m = VXPUIApperance::shareInstance()->leftAndRightMargin;
    sumPriceLabel->setFrame({{m, 0}, {w - 2 * m, 19}});
    // Starts 20 below the total, which ends at 19, and ends at 39 + h - 103 = h - 64, exactly
    // where the button begins.
    descriptionLabel->setFrame({{m, 39}, {w - 2 * m, h - 103}});
    // Centred at a fixed width of 250: a footer 375 wide puts it at x = 62.5. It leaves 20 points
    // free below.
    purchaseBtn->setFrame({{w / 2 - 125, h - 64}, {250, 44}});
}

// "共需支付 <price>元，获得 <coins>学币", the price with its 元 and the coins with their 学币 orange.
void VXPRechargeStudyCoinCollectionFooterView::setPayMoney_Coin(const std::string& price, const std::string& coins) {
    auto look = VXPUIApperance::shareInstance();
    auto orange = UIColor_VXCKUtil::vxck_colorWithHexString(kCoinOrange);
    auto text = make<NSMutableAttributedString>();
    text->appendAttributedString(piece("共需支付 ", look->bigFont, look->darkTextColor));
    text->appendAttributedString(piece(price + "元", look->bigFont, orange));
    text->appendAttributedString(piece("，获得 ", look->bigFont, look->darkTextColor));
    text->appendAttributedString(piece(coins + "学币", look->bigFont, orange));
    sumPriceLabel->setAttributedText(text);
}

void VXPRechargeStudyCoinCollectionFooterView::setExplain(const std::string& explain) {
    TextAttributes attributes;
    // Font and paragraph style must stay equal to those in footerViewHeightWithDescription, or the
    // text no longer fits the reserved height.
    attributes.font = UIFont::systemFontOfSize(13);
    attributes.foregroundColor = VXPUIApperance::shareInstance()->lightTextColor;
    attributes.paragraphStyle = paragraphStyle();
    descriptionLabel->setAttributedText(make<NSAttributedString>(explain, attributes));
}
