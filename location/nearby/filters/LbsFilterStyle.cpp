/*
 * Builds the blue confirm button for a caller-given frame and picks the lists' top offset by
 * system version.
 */
#include "location/nearby/filters/LbsFilterStyle.h"

#include "location/maps/LBSMapSupport.h"
#include "platform/uikit/text/UILabel.h"
#include "ui/widgets/categories/UIImage+utils.h"

Ref<UIButton> LbsFilterStyle::confirmButton(CGRect frame) {
    auto sure = UIButton::buttonWithType(UIButtonTypeCustom);
    sure->setFrame(frame);
    sure->layer()->cornerRadius = 4;
    // Without clipping, the square background image would cover the rounded corners.
    sure->setClipsToBounds(true);
    sure->setTitle("确定", UIControlStateNormal);
    sure->setTitleColor(UIColor::whiteColor(), UIControlStateNormal);
    sure->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    // Uses the bounds, so the frame must be set before this.
    sure->setBackgroundImage(UIImage_utils::buttonImageFromColor(blue(), sure->bounds()), UIControlStateNormal);
    return sure;
}

CGFloat LbsFilterStyle::listTop() { return LBSMapSupport::systemVersion() >= 7.0f ? 64 : 44; }
