#include "media/Voice/AudioBtn.h"

#include <cmath>

#include "platform/uikit/drawing/UIBezierPath.h"
#include "platform/uikit/drawing/UIColor.h"

void AudioBtn::didInit() {
    UIButton::didInit();
    activityView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleWhite);
    activityView->setFrame(bounds());
    activityView->hidesWhenStopped = true;
    activityView->setHidden(true);
    addSubview(activityView);
}

Ref<CAShapeLayer> AudioBtn::ring() {
    if (!progressLayer_) {
        CGRect b = bounds();
        progressLayer_ = make<CAShapeLayer>();
        progressLayer_->path = UIBezierPath::bezierPathWithArcCenter(
            {b.size.width / 2, b.size.height / 2}, (b.size.width - progressBorderThickness) / 2, -M_PI / 2, 3 * M_PI / 2, true);
        progressLayer_->fillColor = UIColor::clearColor();
        progressLayer_->strokeColor = UIColor::whiteColor();
        progressLayer_->lineWidth = progressBorderThickness;
        progressLayer_->strokeStart = 0;
        progressLayer_->strokeEnd = 0;
        layer()->addSublayer(progressLayer_);
    }
    return progressLayer_;
}

void AudioBtn::dropRing() {
    if (!progressLayer_) return;
    progressLayer_->opacity = 0;
    progressLayer_->removeFromSuperlayer();
    progressLayer_ = nullptr;
}

void AudioBtn::setStatus(uint64_t status) {
    status_ = status;
    switch (status) {
        case kPlaying:
            activityView->stopAnimating();
            ring()->opacity = 1;
            setSelected(true);
            break;
        case kLoading:
            activityView->startAnimating();
            dropRing();
            setSelected(false);
            break;
        case kIdle:
            activityView->stopAnimating();
            dropRing();
            setSelected(false);
            break;
        default: break;  // only stored
    }
}

void AudioBtn::setProgress(double progress) {
    progress_ = progress;
    if (progress > 0 && status_ != kPlaying) setStatus(kPlaying);
    if (!progressLayer_) return;
    progressLayer_->opacity = status_ == kPlaying ? 1 : 0;
    progressLayer_->strokeEnd = status_ == kPlaying ? progress : 0;
}
