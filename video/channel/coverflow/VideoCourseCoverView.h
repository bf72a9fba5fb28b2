#pragma once
// One cover of a cover-flow carousel: a picture filling the view.

#include "platform/uikit/images/UIImageView.h"

class VideoCourseCoverView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    const Ref<UIImageView>& imageView() const { return imageView_; }

private:
    Ref<UIImageView> imageView_;
};
