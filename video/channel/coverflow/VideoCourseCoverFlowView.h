#pragma once
// A horizontal carousel of covers: the centred cover enlarged and flat, its neighbours turned
// in perspective, every fling coming to rest on one centred cover, and endless looping when the
// data source serves a copy of the last item first and of the first item last.

#include <utility>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "video/channel/coverflow/VideoCourseCoverFlowScrollView.h"

class VideoCourseCoverFlowView;

class VideoCourseCoverFlowViewDataSource {
public:
    virtual ~VideoCourseCoverFlowViewDataSource() = default;
    virtual long numberOfCovers(const Ref<VideoCourseCoverFlowView>& view) = 0;
    virtual Ref<UIView> coverFlowView_coverViewAtIndex(const Ref<VideoCourseCoverFlowView>& view, long index) = 0;
    virtual void coverFlowDidSelectedAtIndex(long index) = 0;
};

class VideoCourseCoverFlowView : public UIView, public UIScrollViewDelegate {
public:
    static constexpr CGFloat kDefaultAngle = 0.160519, kDefaultScale = 1.153285, kPerspective = 0.002;

    using UIView::UIView;
    void didInit() override;

    Weak<VideoCourseCoverFlowViewDataSource> delegate;
    void setDelegate(const Weak<VideoCourseCoverFlowViewDataSource>& d) { delegate = d; }
    CGSize coverSize() const { return coverSize_; }
    void setCoverSize(CGSize size);
    CGFloat coverSpace() const { return coverSpace_; }
    void setCoverSpace(CGFloat space);
    CGFloat coverAngle() const { return coverAngle_; }
    void setCoverAngle(CGFloat angle);
    CGFloat coverScale() const { return coverScale_; }
    void setCoverScale(CGFloat scale);
    long numberOfCoverViews() const { return numberOfCoverViews_; }
    void setFrame(CGRect frame) override;

    void reloadData();
    Ref<UIView> leftMostVisibleCoverView() const;
    Ref<UIView> rightMostVisibleCoverView() const;
    Ref<VideoCourseCoverFlowScrollView> scrollView;

    // --- the carousel's arithmetic
    // The default cover width and space of a screen (its bounds size and scale).
    static std::pair<CGFloat, CGFloat> defaultCoverWidthAndSpace(CGSize screen, CGFloat scale);
    // x / step in single precision, rounded half to even, within 0 … n − 1.
    static long nearByIndex(CGFloat x, CGFloat step, long n);
    // Where a drag released at x with velocity v comes to rest: the nearest cover's offset of
    // the point v² / (2 (1 − r)) further in the direction of v.
    static CGFloat snapTargetX(CGFloat x, CGFloat velocity, CGFloat rate, CGFloat step, long n);
    // The cover to show after coming to rest on `index`: the end copies lead to their items.
    static long wrappedIndex(long index, long n);
    static CATransform3D transform3DWithRotation(CGFloat angle, CGFloat scale, CGFloat perspective);
    struct CoverPose {
        CGFloat angle, scale, zPosition;
    };
    static CoverPose poseForOffset(CGFloat dx, CGFloat step, CGFloat angle, CGFloat scale);

    CGFloat step() const { return coverSize_.width + coverSpace_; }
    CGPoint offsetWithCenterCoverViewIndex(long index) const;
    long nearByIndexOfScrollViewContentOffset(CGPoint offset) const;

    // UIScrollViewDelegate
    void scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& scrollView, CGPoint velocity,
                                                                    CGPoint* target) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>& scrollView) override;
    void tap(const Ref<UIGestureRecognizer>& recognizer);

private:
    void wrapAround();
    void relayoutCenteringIndex(long index);
    CGSize coverSize_;
    CGFloat coverSpace_ = 0, coverAngle_ = kDefaultAngle, coverScale_ = kDefaultScale;
    long numberOfCoverViews_ = 0;
};
