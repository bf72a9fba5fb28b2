/*
 * Builds a small badge from a frame-animated icon and a white caption. didInit creates both
 * subviews and starts the animation at once; layoutSubviews then places them from the current
 * bounds, so whoever adds the badge has only to give it a size.
 */
#include "live/screens/hall/VXLiveHallLivingAnimationView.h"

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "video/channel/cells/QVLVideoCourceImageView.h"

const std::vector<Ref<UIImage>>& VXLiveHallLivingAnimationView::livingAnimationImages() {
    // The same twelve frames as a live course's cover on the video channel.
    return QVLVideoCourceImageView::livingFrames();
}

void VXLiveHallLivingAnimationView::didInit() {
    UIView::didInit();
    imageView = make<UIImageView>(CGRectMake(0, 0, 18, 11));
    imageView->setBackgroundColor(UIColor::clearColor());
    imageView->animationImages = livingAnimationImages();
    imageView->animationDuration = 0.5;
    imageView->startAnimating();
    addSubview(imageView);
    livingLabel = make<UILabel>();
    livingLabel->setText("直播中");
    livingLabel->textColor = UIColor::whiteColor();
    livingLabel->setFont(UIFont::systemFontOfSize(11));
    livingLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(livingLabel);
}

void VXLiveHallLivingAnimationView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGRect b = bounds();
    // Fixed offsets, not a measured pair, set the balance: in a badge 80 wide the icon's centre is
    // at 21, its frame spans 12 to 30, and the caption starts at 40.
    imageView->setCenter(CGPointMake(CGRectGetMidX(b) - 19, CGRectGetMidY(b)));
    const CGSize text = livingLabel->sizeThatFits(b.size);
    livingLabel->setFrame(
        CGRectMake(CGRectGetMaxX(imageView->frame()) + 10, CGRectGetMidY(b) - text.height / 2, text.width, text.height));
}
