/*
 * Runs the carousel: it asks the data source for the count, rests the scroll view on whole covers
 * and jumps from the end copies to their items. Nearly everything rests on one relation, that
 * cover i is centred at offset i × step, where step is cover width plus space. A reload or a
 * change of size or space drops all covers, recomputes the content size and sets the offset,
 * leaving the scroll view's next layout pass to fetch covers again. The static functions hold the
 * arithmetic and touch no state.
 */
#include "video/channel/coverflow/VideoCourseCoverFlowView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UIGestureRecognizer.h"

namespace {
// A height counts as a value when it is that close to it.
bool sameHeight(CGFloat a, CGFloat b) { return std::fabs(a - b) < 2.220446049250313e-16; }
}  // namespace

// The height test comes first, then scale 3 at any other height. A screen that matches nothing
// gets zeros, which make step zero, and no cover is tiled until a size or space is set.
std::pair<CGFloat, CGFloat> VideoCourseCoverFlowView::defaultCoverWidthAndSpace(CGSize screen, CGFloat scale) {
    if (sameHeight(screen.height, 480) || sameHeight(screen.height, 568)) return {237, 30};
    if (scale == 3) return {312, 40};
    if (scale == 2 && sameHeight(screen.height, 667)) return {282, 35};
    return {0, 0};
}

long VideoCourseCoverFlowView::nearByIndex(CGFloat x, CGFloat step, long n) {
    // Besides the division, this guards the clamp, whose upper bound n - 1 must not fall below 0.
    if (n < 1 || step <= 0) return 0;
    const float q = float(x / step);
    // The default rounding mode rounds halves to the even number.
    const long index = long(std::nearbyintf(q));
    return std::clamp(index, 0L, n - 1);
}

CGFloat VideoCourseCoverFlowView::snapTargetX(CGFloat x, CGFloat v, CGFloat rate, CGFloat step, long n) {
    if (v == 0) return CGFloat(nearByIndex(x, step, n)) * step;
    // Speed falls by 1 - rate per unit of time, so t is the time to standstill and d the way
    // covered; rate must stay below 1. With v = 3 and rate 0.98, t = 150 and d = 450 - 225 = 225.
    // From x = 317 that reaches 542, nearest to cover 2 at step 317, so the target is 634.
    const CGFloat t = std::fabs(v) / (1 - rate);
    const CGFloat d = std::fabs(v) * t - 0.5 * (1 - rate) * t * t;
    return CGFloat(nearByIndex(v > 0 ? x + d : x - d, step, n)) * step;
}

// With n = 5, index 0 becomes 3 and 4 becomes 1, while 1 to 3 stay. This assumes at least one item
// between the two copies.
long VideoCourseCoverFlowView::wrappedIndex(long index, long n) {
    if (index == 0) index = n - 2;
    if (index == n - 1) index = 1;
    return index;
}

CATransform3D VideoCourseCoverFlowView::transform3DWithRotation(CGFloat angle, CGFloat scale, CGFloat perspective) {
    CATransform3D t = CATransform3DIdentity;
    // Perspective goes in before the rotation so that turned points are projected through it. The
    // scale is joined on last and enlarges the projected picture evenly.
    t.m34 = perspective;
    t = CATransform3DRotate(t, angle, 0, 1, 0);
    return CATransform3DConcat(t, CATransform3DMakeScale(scale, scale, 1));
}

VideoCourseCoverFlowView::CoverPose VideoCourseCoverFlowView::poseForOffset(CGFloat dx, CGFloat step, CGFloat angle,
                                                                            CGFloat scale) {
    // Only an exactly centred cover is lifted to the front. In between, angle and scale change
    // linearly: dx = -step / 2 gives half the angle and, for scale 1.153285, about 1.0766. A zero
    // step never reaches the division, as any non-zero dx then meets one of the two limits.
    if (dx == 0) return {0, scale, 10000};
    if (dx <= -step) return {angle, 1, -10000};
    if (dx >= step) return {-angle, 1, -10000};
    const CGFloat t = std::fabs(dx) / step;
    return {dx < 0 ? t * angle : -t * angle, 1 + (1 - t) * (scale - 1), -10000};
}

void VideoCourseCoverFlowView::didInit() {
    UIView::didInit();
    auto screen = UIScreen::mainScreen();
    auto [width, space] = defaultCoverWidthAndSpace(screen->bounds().size, screen->scale());
    coverSize_ = CGSizeMake(width, 150);
    coverSpace_ = space;
    scrollView = make<VideoCourseCoverFlowScrollView>(bounds());
    scrollView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    scrollView->bounces = false;
    scrollView->decelerationRate = 0.98;
    scrollView->showsHorizontalScrollIndicator = false;
    // Weak, because this view owns the scroll view and a strong reference back would keep both
    // alive.
    scrollView->parentView = weakSelf<VideoCourseCoverFlowView>();
    scrollView->setDelegate(weakSelf<UIScrollViewDelegate>());
    addSubview(scrollView);
}

CGPoint VideoCourseCoverFlowView::offsetWithCenterCoverViewIndex(long index) const {
    return CGPointMake(CGFloat(index) * step(), scrollView->contentOffset().y);
}

long VideoCourseCoverFlowView::nearByIndexOfScrollViewContentOffset(CGPoint offset) const {
    return nearByIndex(offset.x, step(), numberOfCoverViews_);
}

void VideoCourseCoverFlowView::reloadData() {
    auto source = delegate.lock();
    // The count must be known before resetContentSize, which reads it for the content width.
    // Without a data source it is 0 and the carousel is emptied.
    numberOfCoverViews_ = source ? source->numberOfCovers(self<VideoCourseCoverFlowView>()) : 0;
    scrollView->removeAllCoverViews();
    scrollView->resetContentSize();
    // Index 1 is the first real item in a looping source, index 0 being the copy of the last.
    if (numberOfCoverViews_ > 0) scrollView->setContentOffset(offsetWithCenterCoverViewIndex(1), false);
    scrollView->setNeedsLayout();
}

void VideoCourseCoverFlowView::relayoutCenteringIndex(long index) {
    scrollView->removeAllCoverViews();
    scrollView->resetContentSize();
    scrollView->setContentOffset(offsetWithCenterCoverViewIndex(index), false);
    scrollView->setNeedsLayout();
}

void VideoCourseCoverFlowView::setCoverSize(CGSize size) {
    if (size.width == coverSize_.width && size.height == coverSize_.height) return;
    // Read before the size changes, because the offset means an index only under the old step.
    // Offset 634 is cover 2 at step 317, but would read as cover 3 at step 200. setCoverSpace
    // keeps the same order.
    const long index = nearByIndexOfScrollViewContentOffset(scrollView->contentOffset());
    coverSize_ = size;
    relayoutCenteringIndex(index);
}

void VideoCourseCoverFlowView::setCoverSpace(CGFloat space) {
    if (space == coverSpace_) return;
    const long index = nearByIndexOfScrollViewContentOffset(scrollView->contentOffset());
    coverSpace_ = space;
    relayoutCenteringIndex(index);
}

void VideoCourseCoverFlowView::setCoverAngle(CGFloat angle) {
    if (angle == coverAngle_) return;
    coverAngle_ = angle;
    // The angle affects only the pose, not the positions, so a layout pass is enough and the
    // covers stay.
    scrollView->setNeedsLayout();
}

void VideoCourseCoverFlowView::setCoverScale(CGFloat scale) {
    if (scale == coverScale_) return;
    coverScale_ = scale;
    scrollView->setNeedsLayout();
}

void VideoCourseCoverFlowView::setFrame(CGRect frame) {
    if (CGRectEqualToRect(frame, this->frame())) return;
    UIView::setFrame(frame);
    // The frame can be set before didInit has made the scroll view.
    if (!scrollView) return;
    scrollView->setFrame(bounds());
    // The old margins are saved because resetContentSize overwrites them. Existing covers are
    // moved by the difference and not rebuilt: from width 375 to 414 with covers of 282 the margin
    // goes from 46.5 to 66, so each moves 19.5. The offset can stay, as i × step does not depend
    // on the frame.
    const CGFloat oldH = scrollView->horzMargin, oldV = scrollView->vertMargin;
    scrollView->resetContentSize();
    const CGFloat dh = scrollView->horzMargin - oldH, dv = scrollView->vertMargin - oldV;
    for (auto& w : scrollView->coverViewWrappers) {
        // Moved by the centre, since the covers carry transforms and their frames are not reliable
        // to set.
        CGPoint c = w.coverView->center();
        w.coverView->setCenter(CGPointMake(c.x + dh, c.y + dv));
    }
}

Ref<UIView> VideoCourseCoverFlowView::leftMostVisibleCoverView() const {
    return scrollView->coverViewWrappers.empty() ? nullptr : scrollView->coverViewWrappers.front().coverView;
}

Ref<UIView> VideoCourseCoverFlowView::rightMostVisibleCoverView() const {
    return scrollView->coverViewWrappers.empty() ? nullptr : scrollView->coverViewWrappers.back().coverView;
}

void VideoCourseCoverFlowView::scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>& sv,
                                                                                          CGPoint velocity, CGPoint* target) {
    if (!target) return;
    // Only x is snapped; y keeps its present value. Writing to target makes UIKit's own
    // deceleration end exactly on a cover.
    const CGPoint at = sv->contentOffset();
    *target = CGPointMake(snapTargetX(at.x, velocity.x, sv->decelerationRate, step(), numberOfCoverViews_), at.y);
}

void VideoCourseCoverFlowView::wrapAround() {
    const long n = numberOfCoverViews_;
    if (n < 1) return;
    // The jump is not animated, so it goes unnoticed when the copy looks like its item. With n = 5
    // and step 317, offset 0 becomes 951 and 1268 becomes 317. The second test reads the offset
    // afresh, after a possible first jump.
    if (nearByIndexOfScrollViewContentOffset(scrollView->contentOffset()) == 0)
        scrollView->setContentOffset(offsetWithCenterCoverViewIndex(n - 2), false);
    if (nearByIndexOfScrollViewContentOffset(scrollView->contentOffset()) == n - 1)
        scrollView->setContentOffset(offsetWithCenterCoverViewIndex(1), false);
}

void VideoCourseCoverFlowView::scrollViewDidEndDecelerating(const Ref<UIScrollView>&) { wrapAround(); }
// Covers animated scrolls started by code, which do not end with a deceleration. The jump in
// wrapAround is not animated and so does not call back here.
void VideoCourseCoverFlowView::scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>&) { wrapAround(); }

void VideoCourseCoverFlowView::tap(const Ref<UIGestureRecognizer>& recognizer) {
    auto v = recognizer ? recognizer->view() : nullptr;
    if (!v) return;
    // The tag is the data source's index, so a tap on an end copy reports 0 or n - 1 and the data
    // source has to map it to its item.
    if (auto source = delegate.lock()) source->coverFlowDidSelectedAtIndex(v->tag);
}
