#include "ui/base/refresh/RefreshAnimateView.h"

#include <cmath>
#include <numbers>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/uikit/animation/CAAnimation.h"

RefreshAnimateView::RefreshAnimateView(CGRect frame) : UIControl(frame) {}

void RefreshAnimateView::didInit() {
    UIControl::didInit();
    auto image = UIImage::imageNamed("refresh.png");
    imageView_ = make<UIImageView>(image);
    CGSize size = bounds().size, side = image->size();
    imageView_->setFrame({size.width - side.width, size.height / 2 - side.height / 2, side.width, side.height});
    addSubview(imageView_);
}

void RefreshAnimateView::startAnimate() {
    auto spin = CABasicAnimation::animationWithKeyPath("transform.rotation.z");
    spin->toValue = double(float(-2 * std::numbers::pi));
    spin->duration = duration;
    spin->cumulative = true;
    spin->repeatCount = float(1u << 31);
    spin->autoreverses = false;
    imageView_->layer()->addAnimation(spin, kRotationKey);
    isAnimating = true;
}

void RefreshAnimateView::stopAnimate() {
    auto me = self<RefreshAnimateView>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, NSEC_PER_SEC / 2), dispatch_get_main_queue(), [me] {
        me->imageView_->layer()->removeAllAnimations();
        me->isAnimating = false;
    });
}

void RefreshAnimateView::setHidden(bool hidden) {
    UIControl::setHidden(hidden);
    if (!hidden) stopAnimate();
}
