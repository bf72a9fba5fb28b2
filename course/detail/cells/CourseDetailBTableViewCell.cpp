/*
 * Creates the row's views once in setUpView and leaves every frame to layoutSubviews, which
 * measures the price texts again on each pass. The price block is placed from the right edge
 * inwards: first the amount, then the sign against its left side. setUpView has to run before the
 * first layout, because the views are used there without a null check.
 */
#include "course/detail/cells/CourseDetailBTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr double kInset = 10, kSignSize = 12, kPriceSize = 16;

Ref<UILabel> label(double size, const Ref<UIColor>& colour) {
    auto l = make<UILabel>();
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = colour;
    return l;
}
// Measured in an unbounded box, so this is the width of the text without wrapping. Rounding up
// keeps a fractional width from cutting off the last character.
double widthOf(const Ref<UILabel>& l) {
    return std::ceil(NSString_utils::stringSizeWithFont(l->text(), l->font(), {CGFLOAT_MAX, CGFLOAT_MAX}).width);
}
}  // namespace

void CourseDetailBTableViewCell::setUpView() {
    selectionStyle = UITableViewCellSelectionStyleNone;
    titleLabel = label(16, UIColor_VXCommon::vx_grey_600());
    titleLabel->setNumberOfLines(2);
    titleLabel->setText("初三数学中考冲刺班：函数与几何综合专题精讲");
    descLabel = label(13, UIColor_VXCommon::vx_grey_400());
    descLabel->setText("名师小班 · 12课时 · 线上授课");
    signLabel = label(kSignSize, UIColor_VXCommon::vx_orange_600());
    signLabel->setText("￥");
    priceLabel = label(kPriceSize, UIColor_VXCommon::vx_orange_600());
    priceLabel->setText("199");
    enrolButton = UIButton::buttonWithType(UIButtonTypeCustom);
    enrolButton->setTitle(std::string("立刻报名"), UIControlStateNormal);
    enrolButton->setTitleColor(UIColor_VXCommon::vx_orange(), UIControlStateNormal);
    enrolButton->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    enrolButton->layer()->borderWidth = 1;
    enrolButton->layer()->borderColor = UIColor_VXCommon::vx_orange();
    enrolButton->layer()->cornerRadius = 3;
    // With interaction off, a tap on the button reaches the row and counts as a tap on the row.
    enrolButton->userInteractionEnabled = false;
    bottomLine = make<UIView>();
    bottomLine->setBackgroundColor(UIColor_VXCommon::vx_grey_200());
    for (const Ref<UIView>& v : std::vector<Ref<UIView>>{titleLabel, descLabel, signLabel, priceLabel, enrolButton, bottomLine})
        contentView()->addSubview(v);
}

void CourseDetailBTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGRect b = bounds();
    contentView()->setFrame(b);
    const double w = b.size.width, h = b.size.height;
    // Left edge of the button column. At a width of 375 it is 375 - 10 - 57 = 308, so the texts
    // get 288 points and end at 298, ten short of the button. The max calls below keep widths from
    // going negative in a very narrow row.
    const double right = w - kInset - kButtonWidth;
    titleLabel->setFrame({kInset, 8, std::max(0.0, right - 2 * kInset), 40});
    descLabel->setFrame({kInset, 52, std::max(0.0, right - 2 * kInset), 18});
    // The amount's baseline sits on the sign's: both end at the same line.
    const double priceWidth = widthOf(priceLabel), signWidth = widthOf(signLabel);
    priceLabel->setFrame({w - kInset - priceWidth, 12, priceWidth, 20});
    signLabel->setFrame({priceLabel->frame().origin.x - signWidth, 16, signWidth, 15});
    // Measured up from the bottom: at the height of 90 the top is 90 - 12 - 26 = 52, level with
    // the description line.
    enrolButton->setFrame({right, h - 12 - kButtonHeight, kButtonWidth, kButtonHeight});
    // One device pixel, for example 0.5 point at scale 2.
    const double hairline = 1 / UIScreen::mainScreen()->scale();
    bottomLine->setFrame({kInset, h - hairline, w - kInset, hairline});
}
