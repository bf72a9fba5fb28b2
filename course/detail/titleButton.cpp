/*
 * Keeps a title and an arrow centred as one group by computing the title's left inset and the
 * arrow's frame together in settitle. Selection only swaps the arrow's image. The positions are
 * worked out from the button's size and font at the time of the call, so settitle has to be called
 * again after either changes.
 */
#include "course/detail/titleButton.h"

#include <algorithm>

#include "platform/uikit/text/NSString+Drawing.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

titleButton::titleButton(CGRect frame) : UIButton(frame) {}

void titleButton::didInit() {
    UIButton::didInit();
    normalImage = UIImage::imageNamed("ic_arrow_down_orange_n");
    selectImage = UIImage::imageNamed("ic_arrow_up_orange_n");
    contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    titleEdgeInsets = {0, 0, 0, kIconRoom};
    setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateNormal);
    setTitleColor(UIColor_VXCommon::vx_grey_600(), UIControlStateSelected);
    iconView = make<UIImageView>(CGRect{frame().size.width - kIconRoom, 17, 13, 8});
    iconView->contentMode = UIViewContentModeScaleAspectFit;
    iconView->setImage(normalImage);
    addSubview(iconView);
}

void titleButton::settitle(const std::string& title) {
    double w = std::min(kMeasureWidth, NSString_Drawing::sizeWithFont(title, titleLabel()->font(),
                                                                      {kMeasureWidth, kMeasureHeight}, NSLineBreakByWordWrapping)
                                           .width);
    CGSize size = frame().size;
    // For a button of 300 × 44 and a title 80 wide, left is (300 - 95) / 2 = 102.5 and the arrow
    // sits at x 187.5, y 15.5.
    double left = (size.width - (w + kIconRoom)) / 2;
    contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    titleEdgeInsets = {0, left, 0, 0};
    iconView->setFrame({w + left + kIconGap, (size.height - kIconSize) / 2, kIconSize, kIconSize});
    // Set for the normal state only; a selected button without a title of its own falls back to
    // it.
    setTitle(title, UIControlStateNormal);
}

void titleButton::setimage(const Ref<UIImage>& image) { iconView->setImage(image); }

void titleButton::setSelected(bool selected) {
    UIButton::setSelected(selected);
    // The check covers a call that comes before didInit has made the arrow.
    if (iconView) iconView->setImage(selected ? selectImage : normalImage);
}
