/*
 * Shows an icon, a name and a count badge in a row inside a button. didInit creates them with
 * provisional frames; setNumber only stores the count and requests a layout, and layoutSubviews
 * derives the final frames, the badge's visibility and its text.
 */
#include "ui/widgets/controls/TapBtn.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

void TapBtn::didInit() {
    UIButton::didInit();
    number_ = 0;
    maxNumber_ = 99;
    iconImageView = make<AsynImageView>(CGRect{0, 0, 27, 27});
    iconImageView->imageView->contentMode = UIViewContentModeScaleAspectFit;
    iconImageView->defaultImageView->contentMode = UIViewContentModeScaleAspectFit;
    addSubview(iconImageView);

    nameLabel = make<UILabel>(CGRect{CGRectGetMaxX(iconImageView->frame()) + 7, 0, frame().size.width - 20, 16});
    nameLabel->setBackgroundColor(UIColor::clearColor());
    nameLabel->textColor = UIColor_VXCommon::vx_grey_500();
    nameLabel->setFont(UIFont::systemFontOfSize(13));
    nameLabel->textAlignment = NSTextAlignmentLeft;
    addSubview(nameLabel);

    badge_ = make<UILabel>(CGRect{CGRectGetMaxX(nameLabel->frame()) + 5, 0, 22, 22});
    // Clipping makes the corner radius cut the background; a radius of 8 turns the 16 by 16 badge
    // into a circle.
    badge_->setClipsToBounds(true);
    badge_->layer()->cornerRadius = 8;
    badge_->setFont(UIFont::systemFontOfSize(12));
    badge_->textColor = UIColor::whiteColor();
    badge_->setBackgroundColor(UIColor::colorWithRed(1, 0.5, 0, 1));
    badge_->textAlignment = NSTextAlignmentCenter;
    badge_->setHidden(true);
    addSubview(badge_);
}

void TapBtn::setNumber(long number) {
    number_ = number;
    setNeedsLayout();
}

void TapBtn::layoutSubviews() {
    UIButton::layoutSubviews();
    const CGFloat H = frame().size.height;
    iconImageView->setFrame({15, H / 2 - 13, 27, 27});
    iconImageView->setContentMode(UIViewContentModeScaleAspectFill);
    // Measured in 16 points though drawn in 13: the width leaves room after the text.
    CGRect name{CGRectGetMaxX(iconImageView->frame()) + 7, H / 2 - 9, 40, 18};
    // The badge starts where this width ends, so the surplus from the larger font is the gap
    // between name and badge.
    name.size.width = NSString_utils::stringLengthWithFont(nameLabel->text(), UIFont::systemFontOfSize(16));
    nameLabel->setFrame(name);
    CGRect badge{CGRectGetMaxX(name), H / 2 - 8, 22, 16};
    // Zero and negative counts hide the badge and leave its old text, which is rewritten before it
    // shows again.
    if (number_ < 1) {
        badge_->setFrame(badge);
        badge_->setHidden(true);
        return;
    }
    badge_->setHidden(false);
    // The width steps are fixed; they do not follow maxNumber.
    if (number_ <= 9) badge.size = {16, 16};
    else if (number_ >= 100) badge.size.width = 24;
    badge_->setFrame(badge);
    // With the initial maximum of 99, 7 gives a 16-point badge, 42 a 22-point one, and 100 shows
    // "99+" in 24 points.
    badge_->setText(number_ > maxNumber_ ? std::to_string(maxNumber_) + "+" : std::to_string(number_));
}
