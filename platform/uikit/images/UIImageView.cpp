/*
 * Shows a still image or steps through a list of frames. startAnimating puts a repeating timer on
 * the main run loop, each firing calls tick to advance the frame counters, and displayedImage
 * reads those counters to choose what to show. The counters and timer are reset together by
 * stopAnimating, which tick calls itself once the repeat count is used up.
 */
#include "platform/uikit/images/UIImageView.h"

#include "platform/foundation/threads/NSRunLoop.h"

UIImageView::UIImageView() { userInteractionEnabled = false; }
UIImageView::UIImageView(CGRect frame) : UIView(frame) { userInteractionEnabled = false; }
UIImageView::UIImageView(const Ref<UIImage>& image) : image_(image) {
    userInteractionEnabled = false;
    if (image) layer()->setFrame(CGRectMake(0, 0, image->size().width, image->size().height));
}
UIImageView::UIImageView(const Ref<UIImage>& image, const Ref<UIImage>& highlighted) : UIImageView(image) {
    highlightedImage = highlighted;
}
UIImageView::~UIImageView() {
    if (timer_) std::static_pointer_cast<NSTimer>(timer_)->invalidate();
}

void UIImageView::setImage(const Ref<UIImage>& image) {
    if (image == image_) return;
    image_ = image;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

Ref<UIImage> UIImageView::displayedImage() const {
    // The two frame lists may differ in length, and tick counts by animationImages, hence the
    // modulo: frame 5 with 3 highlighted frames shows frame 2.
    const auto& frames = highlighted && !highlightedAnimationImages.empty() ? highlightedAnimationImages : animationImages;
    if (animating_ && !frames.empty()) return frames[frame_ % frames.size()];
    if (highlighted && highlightedImage) return highlightedImage;
    return image_;
}

void UIImageView::startAnimating() {
    if (animating_ || animationImages.empty()) return;
    animating_ = true;
    frame_ = 0;
    ticks_ = 0;
    // A duration of 2 s over 4 images gives 0.5 s a frame.
    double perFrame = animationDuration > 0 ? animationDuration / animationImages.size() : 1.0 / 30;
    // The timer's block holds only a weak reference, so a running animation does not keep the view
    // alive.
    Weak<UIImageView> weak = weakSelf<UIImageView>();
    auto t = NSTimer::timerWithTimeInterval(perFrame, true, [weak](const Ref<NSTimer>& timer) {
        if (auto me = weak.lock()) me->tick();
        else timer->invalidate();
    });
    NSRunLoop::mainRunLoop()->addTimer(t, NSRunLoopCommonModes);
    timer_ = t;
}

void UIImageView::tick() {
    ++ticks_;
    frame_ = static_cast<size_t>(ticks_) % animationImages.size();
    // With 4 images and a repeat count of 2, the eighth tick stops the animation.
    if (animationRepeatCount > 0 && ticks_ >= animationRepeatCount * static_cast<long>(animationImages.size())) stopAnimating();
}

void UIImageView::stopAnimating() {
    animating_ = false;
    frame_ = 0;
    if (timer_) std::static_pointer_cast<NSTimer>(timer_)->invalidate();
    timer_.reset();
}

CGSize UIImageView::sizeThatFits(CGSize) { return image_ ? image_->size() : CGSizeZero; }
CGSize UIImageView::intrinsicContentSize() {
    return image_ ? image_->size() : CGSize{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric};
}
