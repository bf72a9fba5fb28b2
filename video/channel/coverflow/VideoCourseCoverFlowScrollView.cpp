/*
 * Tiles covers lazily along a wide content area and bends them according to their distance from
 * the middle. Each layout pass, which UIKit also runs while scrolling, turns the bounds into a
 * visible span, adds and drops covers to match it, then sets the transforms. Counts, sizes and
 * pose settings are read from the parent carousel, held weakly, and the cover views come from the
 * parent's data source. The margins computed in resetContentSize feed all positions, so it must
 * run after any change of count, size, space or frame. The wrapper list stays sorted with
 * consecutive indices, which the tiling relies on.
 */
#include "video/channel/coverflow/VideoCourseCoverFlowScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "video/channel/coverflow/VideoCourseCoverFlowView.h"

void VideoCourseCoverFlowScrollView::didInit() {
    UIScrollView::didInit();
    coverContainerView = make<UIView>(CGRectZero);
    coverContainerView->setBackgroundColor(UIColor::clearColor());
    coverContainerView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(coverContainerView);
}

void VideoCourseCoverFlowScrollView::resetContentSize() {
    auto parent = parentView.lock();
    if (!parent) return;
    const CGSize cover = parent->coverSize(), frame = this->frame().size;
    const long n = parent->numberOfCoverViews();
    // The margins centre the first and last cover at the ends of the scroll range, so offset i ×
    // step centres cover i. With a frame 375 wide, covers of 282, space 35 and n = 5, the margin
    // is 46.5 and the content 93 + 1410 + 140 = 1643. The largest offset is then 1643 - 375 = 1268
    // = 4 × 317.
    horzMargin = (frame.width - cover.width) / 2;
    vertMargin = (frame.height - cover.height) / 2;
    const CGSize size =
        n >= 1 ? CGSizeMake(2 * horzMargin + CGFloat(n) * cover.width + CGFloat(n - 1) * parent->coverSpace(), frame.height)
               : frame;
    setContentSize(size);
    coverContainerView->setFrame(CGRectMake(0, 0, size.width, size.height));
}

void VideoCourseCoverFlowScrollView::removeAllCoverViews() {
    for (auto& w : coverViewWrappers) w.coverView->removeFromSuperview();
    coverViewWrappers.clear();
}

void VideoCourseCoverFlowScrollView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    auto parent = parentView.lock();
    if (!parent || parent->numberOfCoverViews() < 1) return;
    const CGRect visible = convertRectToView(bounds(), coverContainerView);
    // Tiling comes before posing so that covers added in this pass get their transform before they
    // are drawn.
    tileCoverViewsFromMinX(CGRectGetMinX(visible), CGRectGetMaxX(visible));
    adjustCoverViewsTransformWithVisibleBounds(visible);
}

// Adds nothing when the parent, its data source or the view is missing. Callers notice this only
// by the unchanged list size.
void VideoCourseCoverFlowScrollView::addCover(long index, CGFloat x, bool atRight) {
    auto parent = parentView.lock();
    auto source = parent ? parent->delegate.lock() : nullptr;
    if (!source) return;
    auto view = source->coverFlowView_coverViewAtIndex(parent, index);
    if (!view) return;
    const CGSize cover = parent->coverSize();
    // The frame is set before the pose pass transforms the layer, because UIKit does not define
    // setting a frame under a transform.
    view->setFrame(CGRectMake(x, vertMargin, cover.width, cover.height));
    coverContainerView->addSubview(view);
    view->addGestureRecognizer(make<UITapGestureRecognizer>(parent, &VideoCourseCoverFlowView::tap));
    // The parent's tap handler reads the index back from this tag.
    view->tag = index;
    VideoCourseCoverViewWrapper wrapper{view, index};
    if (atRight) coverViewWrappers.push_back(wrapper);
    else coverViewWrappers.insert(coverViewWrappers.begin(), wrapper);
}

void VideoCourseCoverFlowScrollView::tileCoverViewsFromMinX(CGFloat minX, CGFloat maxX) {
    auto parent = parentView.lock();
    if (!parent) return;
    const long n = parent->numberOfCoverViews();
    const CGFloat w = parent->coverSize().width, s = parent->coverSpace(), step = parent->step();
    // A zero step would divide by zero in the starting index below. It does occur: the default
    // cover size and space are zero on some screens.
    if (n < 1 || step <= 0) return;
    // Both edges include the gap. With margin 46.5, width 282 and space 35, cover 2 spans 680.5 to
    // 962.5; its left edge here is 645.5, where cover 1 ends, and its right edge is 997.5, where
    // cover 3 begins.
    auto leftEdge = [&](long i) { return horzMargin + CGFloat(i) * step - s; };
    auto rightEdge = [&](long i) { return horzMargin + CGFloat(i + 1) * step; };
    if (coverViewWrappers.empty()) {
        // Starts at the first cover that begins at or after minX. For minX = 317 and step 317,
        // (317 - 46.5) / 317 = 0.85 gives cover 1; the loops below then add cover 2 on the right
        // and cover 0 on the left.
        const long k = std::clamp(long(std::ceil(float((minX - horzMargin) / step))), 0L, n - 1);
        addCover(k, horzMargin + CGFloat(k) * step, true);
        if (coverViewWrappers.empty()) return;
    }
    // Covers are added one by one to keep the indices consecutive. After a jump all covers in
    // between are made as well, and the removal loops drop those outside the span.
    while (maxX > rightEdge(coverViewWrappers.back().index) && coverViewWrappers.back().index + 1 < n) {
        const long before = long(coverViewWrappers.size());
        addCover(coverViewWrappers.back().index + 1, rightEdge(coverViewWrappers.back().index), true);
        // The data source gave no view, so the list did not grow; going on would ask for the same
        // index forever.
        if (long(coverViewWrappers.size()) == before) break;
    }
    while (minX < leftEdge(coverViewWrappers.front().index) && coverViewWrappers.front().index > 0) {
        const long before = long(coverViewWrappers.size());
        addCover(coverViewWrappers.front().index - 1, leftEdge(coverViewWrappers.front().index) - w, false);
        if (long(coverViewWrappers.size()) == before) break;
    }
    // A transformed view's frame is its bounding box, so an enlarged cover stays until its
    // enlarged shape has left the span.
    while (!coverViewWrappers.empty() && CGRectGetMaxX(coverViewWrappers.front().coverView->frame()) < minX) {
        coverViewWrappers.front().coverView->removeFromSuperview();
        coverViewWrappers.erase(coverViewWrappers.begin());
    }
    while (!coverViewWrappers.empty() && CGRectGetMinX(coverViewWrappers.back().coverView->frame()) > maxX) {
        coverViewWrappers.back().coverView->removeFromSuperview();
        coverViewWrappers.pop_back();
    }
}

void VideoCourseCoverFlowScrollView::adjustCoverViewsTransformWithVisibleBounds(CGRect visible) {
    auto parent = parentView.lock();
    if (!parent) return;
    const CGFloat midX = CGRectGetMidX(visible), step = parent->step();
    for (auto& w : coverViewWrappers) {
        // The centre is used because a transform about it does not move it, so the pose never
        // feeds back into its own input.
        const auto pose = VideoCourseCoverFlowView::poseForOffset(w.coverView->center().x - midX, step, parent->coverAngle(),
                                                                  parent->coverScale());
        auto layer = w.coverView->layer();
        layer->setTransform(
            VideoCourseCoverFlowView::transform3DWithRotation(pose.angle, pose.scale, VideoCourseCoverFlowView::kPerspective));
        layer->zPosition = pose.zPosition;
    }
}
