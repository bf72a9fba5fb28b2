/*
 * Builds and fills one coupon row and places its parts by hand. setUpView creates the views and
 * must have run before setData, which uses them unchecked. setData turns a coupon into texts,
 * colours and hidden flags and then asks for a layout; layoutSubviews reads those flags, so a
 * hidden label takes no space and the remaining ones are centred again. priceText needs no cell
 * and leaves the colour to setData.
 */
#include "wallet/CouponTableViewCell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/foundation/text/NSString.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {

// Distances in points, measured inside the card except for cardInset, which is the margin around
// it.
struct CouponRowLayout {
    CGFloat cardInset = 10, edgeWidth = 7, lineX = 95;
    CGFloat priceHeight = 28, ruleGap = 8, ruleHeight = 14, rulePadding = 10;
    CGFloat rightGap = 15, rightEnd = 25, lineHeight = 12, lineGap = 8;
};
constexpr CouponRowLayout kCouponRow;

// Splits a 0xRRGGBB value into its three bytes: 0xE8ECEC gives 232, 236 and 236, each divided by
// 255. The colour is fully opaque.
Ref<UIColor> couponHex(unsigned rgb) {
    return UIColor::colorWithRed(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1);
}

// Reads the leading whole number only: "1000.50" gives 1000, and absent or non-numeric text gives
// 0.
long couponInteger(const std::optional<std::string>& text) { return text ? std::atol(text->c_str()) : 0; }

Ref<UILabel> couponLine(const Ref<UIColor>& colour) {
    auto label = make<UILabel>();
    label->setFont(UIFont::systemFontOfSize(12));
    label->textColor = colour;
    return label;
}

}  // namespace

// Chooses wording and font sizes by coupon_type. A null coupon or a type other than 1 and 2 gives
// an empty text, not null, so callers can use the result directly.
Ref<NSAttributedString> CouponTableViewCell::priceText(const Ref<CouponModel>& coupon) {
    auto text = make<NSMutableAttributedString>(std::string());
    if (!coupon) return text;
    const long type = couponInteger(coupon->coupon_type);
    TextAttributes base;
    base.font = UIFont::systemFontOfSize(15);
    // Has to be tested before the plain type 1 branch, which would otherwise print a zero figure
    // in front of its suffix.
    if (type == 1 && couponInteger(coupon->discount) == 0) {
        base.font = UIFont::systemFontOfSize(18);
        text->appendAttributedString(make<NSAttributedString>("免单卷", base));
    } else if (type == 1) {
        TextAttributes figure = base;
        figure.font = UIFont::systemFontOfSize(28);
        figure.kern = 5;
        text->appendAttributedString(make<NSAttributedString>(coupon->discount.value_or(""), figure));
        text->appendAttributedString(make<NSAttributedString>("折", base));
    } else if (type == 2) {
        TextAttributes sign = base;
        sign.kern = 5;
        TextAttributes figure = base;
        // The larger amounts get a smaller figure to fit the narrow column: 1000 is still drawn at
        // 28, 1001 at 23.
        figure.font = UIFont::systemFontOfSize(couponInteger(coupon->balance) > 1000 ? 23 : 28);
        text->appendAttributedString(make<NSAttributedString>("￥", sign));
        text->appendAttributedString(make<NSAttributedString>(coupon->balance.value_or(""), figure));
    }
    return text;
}

void CouponTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    setBackgroundColor(couponHex(0xE8ECEC));
    contentView()->setBackgroundColor(couponHex(0xE8ECEC));
    cardView = make<UIView>();
    cardView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(cardView);
    edgeImageView = make<UIImageView>();
    cardView->addSubview(edgeImageView);
    // The insets run top, left, bottom, right, so two points at the top and at the right keep
    // their shape while the rest repeats to fill the card's height.
    lineImageView =
        make<UIImageView>(UIImage::imageNamed("bg_coupon_line_gray_n")->resizableImageWithCapInsets(UIEdgeInsets{2, 0, 0, 2}));
    cardView->addSubview(lineImageView);
    priceLabel = make<UILabel>();
    priceLabel->textAlignment = NSTextAlignmentCenter;
    cardView->addSubview(priceLabel);
    ruleLabel = make<UILabel>();
    ruleLabel->setFont(UIFont::systemFontOfSize(10));
    ruleLabel->textColor = vx_grey_400();
    ruleLabel->textAlignment = NSTextAlignmentCenter;
    // One device pixel: 0.5 points on a screen of scale 2.
    ruleLabel->layer()->borderWidth = 1.0 / UIScreen::mainScreen()->scale();
    ruleLabel->layer()->borderColor = vx_grey_300();
    ruleLabel->layer()->cornerRadius = 2;
    cardView->addSubview(ruleLabel);
    descLabel1 = couponLine(vx_grey_500());
    descLabel2 = couponLine(vx_grey_500());
    validityLabel = couponLine(vx_grey_500());
    stateLabel = couponLine(vx_grey_400());
    for (const auto& l : {descLabel1, descLabel2, validityLabel, stateLabel}) cardView->addSubview(l);
}

// A null coupon is only stored; the views are left as they are.
void CouponTableViewCell::setData(const Ref<CouponModel>& data) {
    data_ = data;
    if (!data) return;
    const long status = couponInteger(data->status);
    const bool usable = status == 1;
    edgeImageView->setImage(UIImage::imageNamed(usable ? "ic_coupon_edge_orange_n" : "ic_coupon_edge_gray_n"));
    // Copied into a mutable text because priceText returns one that can't be changed, and the
    // colour depends on the status.
    auto price = make<NSMutableAttributedString>(std::string());
    price->setAttributedString(priceText(data));
    TextAttributes colour;
    colour.foregroundColor = usable ? vx_orange_600() : vx_grey_400();
    // Adding merges the colour into the existing attributes; setting them instead would drop the
    // fonts and the kerning.
    price->addAttributes(colour, NSRange{0, price->length()});
    priceLabel->setAttributedText(price);
    const std::string threshold = data->threshold_name.value_or("");
    ruleLabel->setText(threshold);
    ruleLabel->setHidden(threshold.empty());

    // Gives "" when rules2 is no array or is too short, and the label concerned is then hidden.
    auto rule = [&](size_t i) -> std::string {
        if (!data->rules2.is_array() || data->rules2.size() <= i) return "";
        return jsonAsText(data->rules2[i]).value_or("");
    };
    descLabel1->setText(rule(0));
    descLabel1->setHidden(descLabel1->text().empty());
    descLabel2->setText(rule(1));
    descLabel2->setHidden(descLabel2->text().empty());
    validityLabel->setText(data->effect_time.value_or("") + "至" + data->expire_time.value_or(""));
    stateLabel->setText(data->status_name.value_or(""));
    stateLabel->setHidden(usable);
    stateLabel->textColor = status == 3 ? vx_red() : vx_grey_400();
    // The hidden flags set above change the positions, so the row has to be laid out again even
    // when its size stays the same.
    setNeedsLayout();
}

void CouponTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGRect bounds = contentView()->bounds();
    const CGFloat cardWidth = bounds.size.width - 2 * kCouponRow.cardInset;
    // The inset is taken off once, at the top, so it also forms the gap between rows: a content
    // height of 100 leaves a card of 90.
    const CGFloat cardHeight = bounds.size.height - kCouponRow.cardInset;
    cardView->setFrame({kCouponRow.cardInset, kCouponRow.cardInset, cardWidth, cardHeight});
    edgeImageView->setFrame({0, 0, kCouponRow.edgeWidth, cardHeight});
    lineImageView->setFrame({kCouponRow.lineX, 0, 1, cardHeight});

    // The left column: the amount and, under it, the condition in its small frame.
    const CGFloat columnX = kCouponRow.edgeWidth, columnWidth = kCouponRow.lineX - kCouponRow.edgeWidth;
    const bool withRule = !ruleLabel->isHidden();
    // With the condition shown the pair is 28 + 8 + 14 = 50 high and starts at 20 in a card of 90;
    // without it, 28 high and starting at 31.
    const CGFloat pairHeight = kCouponRow.priceHeight + (withRule ? kCouponRow.ruleGap + kCouponRow.ruleHeight : 0);
    const CGFloat pairTop = (cardHeight - pairHeight) / 2;
    priceLabel->setFrame({columnX, pairTop, columnWidth, kCouponRow.priceHeight});
    if (withRule) {
        // The measured width is rounded up so the text isn't cut, padded, and capped at the
        // column's 88. A text 50.2 wide gets a frame of 51 + 10 = 61.
        const CGFloat ruleWidth = std::min(
            columnWidth, std::ceil(ruleLabel->sizeThatFits({1e6, kCouponRow.ruleHeight}).width) + kCouponRow.rulePadding);
        ruleLabel->setFrame({columnX + (columnWidth - ruleWidth) / 2, pairTop + kCouponRow.priceHeight + kCouponRow.ruleGap,
                             ruleWidth, kCouponRow.ruleHeight});
    }

    // The right column: the visible lines as one block centred in the card.
    std::vector<Ref<UILabel>> lines;
    for (const auto& l : {descLabel1, descLabel2, validityLabel, stateLabel})
        if (!l->isHidden()) lines.push_back(l);
    const CGFloat n = static_cast<CGFloat>(lines.size());
    // Four lines take 48 plus three gaps of 8, that is 72, so in a card of 90 they start at 9, 29,
    // 49 and 69. The max keeps the gap term from going negative with no line.
    CGFloat y = (cardHeight - kCouponRow.lineHeight * n - kCouponRow.lineGap * std::max<CGFloat>(0, n - 1)) / 2;
    const CGFloat x = kCouponRow.lineX + kCouponRow.rightGap;
    // x is 110, so a card 300 wide leaves 300 - 25 - 110 = 165 for the text.
    const CGFloat width = cardWidth - kCouponRow.rightEnd - x;
    for (const auto& l : lines) {
        l->setFrame({x, y, width, kCouponRow.lineHeight});
        y += kCouponRow.lineHeight + kCouponRow.lineGap;
    }
}
