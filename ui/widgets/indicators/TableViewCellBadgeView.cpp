/*
 * Builds a coloured pill that holds a number label with an arrow to its right, and resizes it to
 * fit the number. Label and arrow are subviews of the pill, so their frames are in its coordinates
 * and they move with it. didInit has to run before setNum or setSelected, since both work on the
 * views it creates.
 */
#include "ui/widgets/indicators/TableViewCellBadgeView.h"

#include <algorithm>

#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

namespace {
constexpr CGFloat kLeastLabelWidth = 26;
// The 6-wide arrow plus 5 points of pill to the right of it.
constexpr CGFloat kArrowRoom = 11;
}  // namespace

void TableViewCellBadgeView::didInit() {
    UIView::didInit();
    const CGFloat H = frame().size.height;
    background_ = make<UIImageView>(CGRect{0, H / 2 - 8, 37, 18});
    background_->setImage(UIImage_utils::imageWithColor(UIColor_VXCommon::vx_grey_300()));
    background_->layer()->cornerRadius = 2;
    background_->setClipsToBounds(true);
    addSubview(background_);

    label_ = make<UILabel>(CGRect{0, 0, kLeastLabelWidth, 18});
    label_->textAlignment = NSTextAlignmentCenter;
    label_->textColor = UIColor::whiteColor();
    label_->setFont(UIFont::systemFontOfSize(12));
    label_->setBackgroundColor(UIColor::clearColor());
    background_->addSubview(label_);

    arrow_ = make<UIImageView>(CGRect{CGRectGetMaxX(label_->frame()), 4, 6, 10});
    arrow_->setImage(UIImage::imageNamed("ic_arrow_white.png"));
    background_->addSubview(arrow_);
}

void TableViewCellBadgeView::setNum(long num) {
    num_ = num;
    label_->setText(std::to_string(num));
    CGRect f = label_->frame();
    // Measured after the new text is set, since the width comes from the label itself. A 40-wide
    // text gives a 51-wide pill with the arrow at x = 40; short numbers keep the 26 minimum and so
    // a pill of 37, the starting width.
    f.size.width = std::max<CGFloat>(UILabel_utils::labelLength(label_), kLeastLabelWidth);
    label_->setFrame(f);
    CGRect b = background_->frame();
    b.size.width = f.size.width + kArrowRoom;
    background_->setFrame(b);
    CGRect a = arrow_->frame();
    a.origin.x = CGRectGetMaxX(f);
    arrow_->setFrame(a);
}

void TableViewCellBadgeView::setSelected(bool selected) {
    selected_ = selected;
    // The pill's colour is a picture, so selection swaps that picture and leaves the size alone.
    background_->setImage(
        UIImage_utils::imageWithColor(selected ? UIColor_VXCommon::vx_grey_400() : UIColor_VXCommon::vx_grey_300()));
}
