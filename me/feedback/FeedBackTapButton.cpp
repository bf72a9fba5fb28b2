/*
 * Arranges an icon and a title side by side, with a line of info beneath. didInit creates the
 * three subviews once, and setData fills them and requests a new layout. The positions are
 * computed in layoutSubviews because they depend on the title's measured width.
 */
#include "me/feedback/FeedBackTapButton.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

void FeedBackTapButton::didInit() {
    UIButton::didInit();
    iconImageView = make<AsynImageView>(CGRect{0, 0, 20, 20});
    iconImageView->contentMode = UIViewContentModeScaleAspectFit;
    iconImageView->userInteractionEnabled = false;
    addSubview(iconImageView);
    nameLabel = make<UILabel>();
    nameLabel->setFont(UIFont::systemFontOfSize(14));
    nameLabel->textColor = vx_grey_600();
    nameLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(nameLabel);
    infoLabel = make<UILabel>();
    infoLabel->setFont(UIFont::systemFontOfSize(12));
    infoLabel->textColor = vx_grey_400();
    infoLabel->textAlignment = NSTextAlignmentCenter;
    infoLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(infoLabel);
}

void FeedBackTapButton::setData(const Json& data) {
    // Anything but an object is replaced by an empty one, so the reads below always work on an
    // object.
    data_ = data.is_object() ? data : Json::object();
    iconImageView->setImage(UIImage::imageNamed(jsonText(data_, "image")));
    nameLabel->setText(jsonText(data_, "title"));
    infoLabel->setText(jsonText(data_, "info"));
    setNeedsLayout();
}

void FeedBackTapButton::layoutSubviews() {
    UIButton::layoutSubviews();
    const CGSize size = bounds().size;
    const CGFloat T = CGFloat(UILabel_utils::labelLength(nameLabel));
    // The centred row is a 20-point icon, a 5-point gap and the title. A 149-point tile with a
    // 56-point title starts at 34 and ends at 115, leaving 34 on each side.
    iconImageView->setFrame({size.width / 2 - (T + 25) / 2, size.height / 2 - 18, 20, 20});
    const CGRect icon = iconImageView->frame();
    nameLabel->setFrame({icon.origin.x + icon.size.width + 5, icon.origin.y + 2, T, 18});
    infoLabel->setFrame({5, icon.origin.y + icon.size.height + 3, size.width - 10, 14});
}
