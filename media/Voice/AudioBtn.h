#pragma once
// The play button of a voice introduction: a spinner while the clip loads and a white
// progress ring, starting at the top, while it plays.

#include <cstdint>

#include "platform/uikit/drawing/CAShapeLayer.h"
#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/controls/UIButton.h"

class AudioBtn : public UIButton {
public:
    enum : uint64_t { kIdle = 0, kLoading = 1, kPlaying = 2 };

    using UIButton::UIButton;
    void didInit() override;

    uint64_t status() const { return status_; }
    void setStatus(uint64_t status);
    double progress() const { return progress_; }
    // A value above 0 means playing.
    void setProgress(double progress);
    double progressBorderThickness = 2;

    Ref<UIActivityIndicatorView> activityView;
    // The ring; built on first use and dropped whenever the status leaves playing.
    const Ref<CAShapeLayer>& progressLayer() const { return progressLayer_; }

private:
    Ref<CAShapeLayer> ring();
    void dropRing();
    uint64_t status_ = kIdle;
    double progress_ = 0;
    Ref<CAShapeLayer> progressLayer_;
};
