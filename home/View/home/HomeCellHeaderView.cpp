/*
 * Builds a bar button that shows its own caption and icon on the right and a separate label for
 * the title on the left. The one-argument setTitle fills that label, while setSubTitle goes
 * through the two-argument setTitle, which also moves the icon behind the caption. The accessory
 * type picks the icon and decides whether startAnimating does anything.
 */
#include "home/View/home/HomeCellHeaderView.h"

#include <cmath>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void HomeCellHeaderView::didInit() {
    UIButton::didInit();
    contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
    adjustsImageWhenDisabled = false;
    setBackgroundColor(UIColor::clearColor());
    setTitleColor(vx_grey_400(), UIControlStateNormal);
    titleLabel()->setFont(UIFont::systemFontOfSize(13));
    textLabel = make<UILabel>(CGRect{10, 0, bounds().size.width / 2 - 20, bounds().size.height});
    textLabel->setBackgroundColor(UIColor::clearColor());
    textLabel->textColor = vx_grey_600();
    textLabel->setFont(UIFont::systemFontOfSize(15));
    addSubview(textLabel);
    // The type starts at 99, so this 0 counts as a change and loads the arrow.
    setAccessoryType(0);
}

void HomeCellHeaderView::setTitle(const std::string& title) { textLabel->setText(title); }
void HomeCellHeaderView::setSubTitle(const std::string& subTitle) { setTitle(subTitle, UIControlStateNormal); }

void HomeCellHeaderView::setTitle(const std::optional<std::string>& title, UIControlState state) {
    UIButton::setTitle(title, state);
    // The icon stands right of the caption.
    CGFloat iw = imageForState(UIControlStateNormal) ? imageForState(UIControlStateNormal)->size().width : 0;
    // Each inset pair shifts its part without resizing it: with an 8 pt icon and a 52 pt caption,
    // the caption moves 24 left and the icon 42 right. The icon is measured here, so set the
    // accessory type before the caption.
    CGFloat tw = NSString_utils::stringLengthWithFont(title.value_or(""), titleLabel()->font());
    titleEdgeInsets = {0, -(iw + 16), 0, iw + 16};
    imageEdgeInsets = {0, tw - 10, 0, -(tw - 10)};
    setNeedsLayout();
}

void HomeCellHeaderView::setAccessoryType(unsigned long type) {
    if (type == accessoryType_) return;
    accessoryType_ = type;
    // Other types are stored but leave the current icon in place.
    if (type == 0) setImage(UIImage::imageNamed("ic_arrow_next_gray_n"), UIControlStateNormal);
    else if (type == 1) setImage(UIImage::imageNamed("ic_index_refresh_n"), UIControlStateNormal);
}

void HomeCellHeaderView::setAccessoryHidden(bool hidden) {
    accessoryHidden_ = hidden;
    // Hides only the caption, by making it clear; its text and the layout stay as they are.
    setTitleColor(hidden ? UIColor::clearColor() : vx_grey_400(), UIControlStateNormal);
}

void HomeCellHeaderView::startAnimating() {
    // Only the refresh icon turns, once round in one second.
    if (accessoryType_ != 1 || !imageView()) return;
    auto turn = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    turn->toValue = 2 * M_PI;
    turn->duration = 1;
    turn->cumulative = true;
    turn->repeatCount = 1;
    imageView()->layer()->addAnimation(turn, "rotationAnimation");
}

void HomeCellHeaderView::stopAnimating() {
    if (imageView()) imageView()->layer()->removeAllAnimations();
}

std::string HomeCellHeaderView::accessibilityLabelText() { return textLabel->text() + titleForState(state()).value_or(""); }
