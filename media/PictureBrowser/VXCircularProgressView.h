#pragma once
// A loading ring with its percentage in the middle: a track, an inner disc and the filled
// share of the ring (0…1), drawn by the renderer from these values.

#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/views/UIView.h"

class VXCircularProgressView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    CGFloat progress() const { return progress_; }
    void setProgress(CGFloat progress) { progress_ = progress; }

    Ref<UIColor> innerTintColor, trackTintColor, progressTintColor;
    CGFloat thicknessRatio = 0.2;
    bool roundedCorners = false;
    Ref<UILabel> progressLabel;

private:
    CGFloat progress_ = 0;
};
