#pragma once
// The scroll view of the cover carousel: it keeps only the covers inside the visible span and
// sets their perspective transforms on every layout pass.

#include <vector>

#include "platform/uikit/scrolling/UIScrollView.h"

class VideoCourseCoverFlowView;

// One tiled cover and its index in the data source.
struct VideoCourseCoverViewWrapper {
    Ref<UIView> coverView;
    long index = 0;
};

class VideoCourseCoverFlowScrollView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    void didInit() override;
    void layoutSubviews() override;

    // Margins, content size and the container, for the parent's cover count and size.
    void resetContentSize();
    void removeAllCoverViews();
    void tileCoverViewsFromMinX(CGFloat minX, CGFloat maxX);
    void adjustCoverViewsTransformWithVisibleBounds(CGRect visible);

    Ref<UIView> coverContainerView;
    CGFloat horzMargin = 0, vertMargin = 0;
    std::vector<VideoCourseCoverViewWrapper> coverViewWrappers;
    Weak<VideoCourseCoverFlowView> parentView;

private:
    void addCover(long index, CGFloat x, bool atRight);
};
