/*
 * Draws one credit history record. setData stores it and passes it on to be mapped from op_type to
 * a known type, which picks the colour of the change, and to have its texts copied into the
 * labels. Frames depend only on the cell's bounds, so new data needs no new layout.
 */
#include "me/credits/CreditTableViewCell.h"

#include <algorithm>
#include <cstdlib>

#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

namespace {
constexpr long kKnownTypes[] = {200, 201, 202, 203, 204, 205, 206, 210, 211};
constexpr long kOtherType = 250;
// The CGFloat parameters make the division fractional; with integers 51 / 255 would be 0.
Ref<UIColor> rowRgb(CGFloat r, CGFloat g, CGFloat b) { return UIColor::colorWithRed(r / 255, g / 255, b / 255, 1); }
}  // namespace

long CreditTableViewCell::creditTypeOf(const std::optional<std::string>& opType) {
    if (!opType || opType->empty()) return kOtherType;
    char* end = nullptr;
    const long value = std::strtol(opType->c_str(), &end, 10);
    // The whole text must be a number: "203" gives 203, while "203x" stops at the x and gives 250.
    // A number not in the list, such as 207, also ends as 250.
    if (!end || *end != '\0') return kOtherType;
    return std::find(std::begin(kKnownTypes), std::end(kKnownTypes), value) != std::end(kKnownTypes) ? value : kOtherType;
}

void CreditTableViewCell::setUpView() {
    styleLabel = make<UILabel>();
    styleLabel->setFont(UIFont::systemFontOfSize(13));
    styleLabel->textColor = rowRgb(51, 51, 51);
    styleLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(styleLabel);
    dateLabel = make<UILabel>();
    dateLabel->setFont(UIFont::systemFontOfSize(11));
    dateLabel->textColor = rowRgb(156, 156, 156);
    dateLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(dateLabel);
    creditLabel = make<UILabel>();
    creditLabel->setFont(UIFont::systemFontOfSize(15));
    creditLabel->textAlignment = NSTextAlignmentRight;
    creditLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(creditLabel);
    lineView = make<UIView>();
    lineView->setBackgroundColor(rowRgb(229, 229, 229));
    addSubview(lineView);
}

void CreditTableViewCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat W = bounds().size.width, H = bounds().size.height;
    // In a row 320 wide the change takes 240 to 310 and the texts 10 to 240, so they meet without
    // overlapping.
    creditLabel->setFrame({W - 80, 15, 70, 20});
    styleLabel->setFrame({10, 7.5, W - 90, 15});
    dateLabel->setFrame({10, 27.5, W - 90, 15});
    lineView->setFrame({0, H - 0.5, W, 0.5});
}

void CreditTableViewCell::setData(const Ref<CreditIntegralModel>& data) {
    data_ = data;
    if (data_) setTheViewWithData();
}

void CreditTableViewCell::setTheViewWithData() {
    creditLabel->setText(data_->op_integral.value_or(""));
    // Must be set before setTheStyleLabel, which picks the colour from creditType.
    creditType = creditTypeOf(data_->op_type);
    setTheStyleLabel();
    styleLabel->setText(data_->op_info.value_or(""));
    dateLabel->setText(data_->display_time.value_or(""));
}

void CreditTableViewCell::setTheStyleLabel() {
    creditLabel->textColor = creditType == kOtherType ? rowRgb(253, 161, 51) : UIColor::greenColor();
    creditLabel->setNeedsDisplay();
}
