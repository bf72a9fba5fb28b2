#pragma once
// The veil over an image while it uploads: dark, it uncovers the image from the top as the
// upload advances, with the percentage in the middle. Hidden counts as completed.

#include "platform/uikit/text/UILabel.h"

class BBSImageProgressView : public UIView {
public:
    explicit BBSImageProgressView(CGRect frame = {}) : UIView(frame) {}
    void didInit() override;

    double progress = 0;
    bool removeFromSuperViewOnCompleted = false;
    Ref<UILabel> progressLabel;
    Ref<UIView> progressView;

    void setProgress(double value);
    bool isCompleted() const { return isHidden(); }
    void setCompleted(bool completed);
    void layoutSubviews() override;
};
