#pragma once
// The emoji panel's content: the paged emoji and a two-dot page indicator under them.

#include "chat/input/emoji/VXFacialView.h"
#include "platform/uikit/controls/UIPageControl.h"

class VXFaceDelegate : public VXFacialViewDelegate {};

class VXFaceView : public UIView, public UIScrollViewDelegate, public VXFacialViewDelegate {
public:
    using UIView::UIView;
    void didInit() override;

    Ref<VXFacialView> facialView;
    Weak<UIPageControl> pageCon;
    Weak<VXFaceDelegate> delegate;

    bool stringIsFace(const Ref<NSObject>& object) const;
    void selectThenSendImage_emoji(const Ref<UIImage>& image, const std::string& emoji) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
};
