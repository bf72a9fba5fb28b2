#pragma once
// The scrolling surface of the cover flow: it tiles covers over the visible stretch of its
// container, drops those that leave it and sets every visible cover's transform on each layout.

#include <optional>
#include <vector>

#include "platform/uikit/scrolling/UIScrollView.h"
#include "ui/widgets/scrolling/VXCoverViewWrapper.h"

class VXCoverFlowView;

class VXCoverFlowScrollView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
    void didInit() override;

    Weak<VXCoverFlowView> parentView;
    Ref<UIView> coverContainerView;
    // Inset of cover 0 from the content's left edge, and of every cover from the top.
    CGFloat horzMargin = 0, vertMargin = 0;
    // Where covers' top edges stand; unset: at vertMargin, centred in the height.
    std::optional<CGFloat> coverTopEdge;
    // The visible covers, left to right, with consecutive indices.
    std::vector<Ref<VXCoverViewWrapper>> coverViewWrappers;

    void layoutSubviews() override;
    void reloadData();
    void removeAllCoverViews();
    void resetContentSize();
    void repositionVisibleCoverViews();
    void tileCoverViewsFromMinX(CGFloat minX, CGFloat maxX);
    void adjustCoverViewsTransformWithVisibleBounds(CGRect visibleBounds);
    Ref<VXCoverCell> insertCoverViewAtIndex(long index, CGRect frame);
    // Adds the cover of `index` with its left edge at x; none for an index out of range.
    Ref<VXCoverViewWrapper> addNewCoverViewOnRight(CGFloat x, long index);
    // Adds the cover of `index` with its right edge at x; none for an index out of range.
    Ref<VXCoverViewWrapper> addNewCoverViewOnLeft(CGFloat x, long index);
    // Where cover i − 1 ends and where cover i + 1 begins.
    CGFloat leftEdgeOfCoverViewAtIndex(long index) const;
    CGFloat rightEdgeOfCoverViewAtIndex(long index) const;
    static CATransform3D leftTransform3DWithRotation(double rotation, double scale, double perspective, double x);
    static CATransform3D rightTransform3DWithRotation(double rotation, double scale, double perspective, double x);
    Ref<VXCoverCell> leftMostVisibleCoverView() const;
    Ref<VXCoverCell> rightMostVisibleCoverView() const;

private:
    long coverCount() const;
};
