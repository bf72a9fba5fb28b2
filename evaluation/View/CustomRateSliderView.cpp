/*
 * Lays out a caption, stars and a score text from left to right at fixed widths, and keeps stars
 * and text in step through setRate. The row's height only affects the vertical placement.
 */
#include "evaluation/View/CustomRateSliderView.h"

#include <cstdio>

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

CustomRateSliderView::CustomRateSliderView(CGRect frame, std::string title) : UIView(frame), title_(std::move(title)) {}

void CustomRateSliderView::didInit() {
    UIView::didInit();
    const CGFloat h = frame().size.height;
    titleLabel = make<UILabel>(CGRect{0, 0, 48, h});
    titleLabel->setFont(UIFont::systemFontOfSize(12));
    titleLabel->textColor = vx_grey_400();
    titleLabel->setBackgroundColor(UIColor::clearColor());
    titleLabel->textAlignment = NSTextAlignmentLeft;
    titleLabel->setText(title_);
    addSubview(titleLabel);
    rateImgView = make<StarImageView>(CGRect{48 + 10, h / 2 - 5, 67, 11}, true);
    addSubview(rateImgView);
    ratelabel = make<UILabel>(CGRect{48 + 10 + 67 + 10, 0, 50, h});
    ratelabel->setFont(UIFont::systemFontOfSize(12));
    ratelabel->textColor = vx_grey_500();
    ratelabel->setBackgroundColor(UIColor::clearColor());
    ratelabel->textAlignment = NSTextAlignmentLeft;
    addSubview(ratelabel);
    // Has to come last, as setRate writes to the stars and the label made above; the row then
    // starts at "0.0分".
    setRate(0);
}

// Call only after didInit. The text is rounded but rate() is not: 4.26 shows as "4.3分" and is
// returned as 4.26.
void CustomRateSliderView::setRate(float rate) {
    rate_ = rate;
    rateImgView->setScore(rate);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f分", double(rate));
    ratelabel->setText(text);
}
