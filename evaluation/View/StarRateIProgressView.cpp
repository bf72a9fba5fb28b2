/*
 * Lays out a caption, a progress bar and a count side by side, once, from the frame the view has
 * at didInit; setStarText then only fills in values, so it must come after didInit.
 */
#include "evaluation/View/StarRateIProgressView.h"

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

namespace {
Ref<UILabel> barLabel(CGRect frame) {
    auto label = make<UILabel>(frame);
    label->setFont(UIFont::systemFontOfSize(11));
    label->textColor = vx_grey_400();
    label->setBackgroundColor(UIColor::whiteColor());
    return label;
}
}  // namespace

void StarRateIProgressView::didInit() {
    UIView::didInit();
    const CGFloat w = frame().size.width, h = frame().size.height;
    setBackgroundColor(UIColor::whiteColor());
    deLabel = barLabel({0, h / 2 - 7, 20, 14});
    addSubview(deLabel);
    countLabel = barLabel({w - 35, h / 2 - 7, 35, 14});
    countLabel->textAlignment = NSTextAlignmentLeft;
    addSubview(countLabel);
    // The bar takes what the two labels leave, with 5-point gaps: at width 200 it spans 25 to 160
    // and the count starts at 165.
    progress = make<CustomProgressView>(CGRect{20 + 5, h / 2 - 5, w - 65, 10});
    progress->setProgressTintColor(vx_orange());
    progress->setTrackTintColor(vx_grey_200());
    progress->setBackgroundColor(UIColor::whiteColor());
    progress->setProgress(0);
    addSubview(progress);
}

void StarRateIProgressView::setStarText(const std::string& text, double rate, const std::string& count) {
    progress->setProgress(rate);
    deLabel->setText(text);
    countLabel->setText(count);
}
