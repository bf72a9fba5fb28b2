#pragma once
// A drawn horizontal progress bar: the track over the whole view, the progress from the left.
// Images become repeating pattern colours of the bar's height.

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/views/UIView.h"

class CustomProgressView : public UIView {
public:
    explicit CustomProgressView(CGRect frame = CGRectZero);

    double progress() const { return progress_; }
    void setProgress(double progress);
    const Ref<UIColor>& trackTintColor() const { return trackTintColor_; }
    const Ref<UIColor>& progressTintColor() const { return progressTintColor_; }
    // A different colour is stored and drawn; nil gives the default.
    void setTrackTintColor(const Ref<UIColor>& color);
    void setProgressTintColor(const Ref<UIColor>& color);
    const Ref<UIImage>& trackImage() const { return trackImage_; }
    const Ref<UIImage>& progressImage() const { return progressImage_; }
    void setTrackImage(const Ref<UIImage>& image);
    void setProgressImage(const Ref<UIImage>& image);

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    Ref<UIColor> patternOf(const Ref<UIImage>& image, CGFloat capInset) const;
    double progress_ = 0;
    Ref<UIColor> trackTintColor_;
    Ref<UIColor> progressTintColor_;
    Ref<UIImage> trackImage_;
    Ref<UIImage> progressImage_;
};
