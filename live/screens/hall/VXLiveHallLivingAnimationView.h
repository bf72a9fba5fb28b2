#pragma once
// The "直播中" badge over a live course's picture: a frame animation and its label. The frames
// are loaded once per process and shared by every badge.

#include <vector>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXLiveHallLivingAnimationView : public UIView {
public:
    using UIView::UIView;
    Ref<UIImageView> imageView;
    Ref<UILabel> livingLabel;
    // "ic_living_1.png" … "ic_living_12.png", those that load, in order.
    static const std::vector<Ref<UIImage>>& livingAnimationImages();

    void didInit() override;
    void layoutSubviews() override;
};
