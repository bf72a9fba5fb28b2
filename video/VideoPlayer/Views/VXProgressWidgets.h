#pragma once
// The player's progress widgets: the progress bar with its buffered part and seek slider, the
// slider whose thumb sits over the end of the played part, the seek indicator shown during a
// seek pan, and the thin progress line shown while the controls are hidden.

#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controls/UISlider.h"

class VXVideoSlider : public UISlider {
public:
    using UISlider::UISlider;
    // The thumb's centre lies where the played part ends.
    CGRect thumbRectForBounds(CGRect bounds, CGRect trackRect, float value) const override;
    CGRect minimumValueImageRectForBounds(CGRect) const override { return CGRectZero; }
    CGRect maximumValueImageRectForBounds(CGRect) const override { return CGRectZero; }
};

class HiProgressView : public UIView {
public:
    explicit HiProgressView(CGRect frame);
    void didInit() override;
    // Played seconds, buffered seconds and the duration.
    void setValue(float value, float cache, float duration);
    void setFrame(CGRect frame) override;

    Ref<UIView> sliderBgView;
    Ref<UIImageView> durationView;
    Ref<UIView> cacheView;
    Ref<UIImageView> progressView;
    Ref<VXVideoSlider> slider;

private:
    CGFloat thickness_ = 0;
};

class SYSeekView : public UIView {
public:
    explicit SYSeekView(CGRect frame = CGRectMake(0, 0, 150, 80));
    void didInit() override;
    void layoutSubviews() override;

    void showForwardProgressWithCurrentTime(double current, double duration);
    void showBackwardProgressWithCurrentTime(double current, double duration);
    void showProgressWithCurrentTime(double current, double duration, bool isForward);
    void setIsForward(bool isForward);
    void updateProgress(double ratio);
    void updateCurrentTimeInSeconds(long seconds);
    void updateVideoDurationInSeconds(long seconds);
    static std::string timeDescriptionStringformatedFromSeconds(long seconds);

    Ref<UIImageView> imageView;
    Ref<UILabel> currentTimeLabel, videoDurationLabel;
    Ref<UIView> progressView, progressBackgroundView;
    bool isForward() const { return isForward_; }

private:
    bool isForward_ = true;
};

class VXProgressView : public UIView {
public:
    explicit VXProgressView(CGRect frame);
    void didInit() override;
    void updateViewWithProgress(float progress);
    Ref<UIView> orangeView;
};
