/*
 * Tiles covers along the scroll view's content and tilts them by their distance from the middle. A
 * layout pass converts the bounds to container coordinates, adds covers until the visible stretch
 * is filled, drops those outside it, then sets the transforms. Places follow from the parent's
 * pitch and the margins worked out in resetContentSize, so the margins must be current before
 * tiling. The weakly held parent supplies the count and sizes and, through its delegate, the
 * covers.
 */
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/scrolling/VXCoverFlowView.h"

namespace {
// A cover's frame without its transform: tiling goes by the places covers stand in.
CGRect placeOf(const Ref<UIView>& cover) {
    // In UIKit a transformed view's frame is the box around its transformed shape, while center
    // and bounds keep the plain geometry. Centre (160, 228) and size 200 × 456 give origin (60,
    // 0).
    CGPoint c = cover->center();
    CGSize s = cover->bounds().size;
    return {{c.x - s.width / 2, c.y - s.height / 2}, s};
}
}  // namespace

void VXCoverFlowScrollView::didInit() {
    UIScrollView::didInit();
    CGFloat screenWidth = UIScreen::mainScreen()->bounds().size.width;
    coverContainerView = make<UIView>(CGRectMake(0, 0, screenWidth - 60, 480 * VXCoverFlowView::screenWidthFactor()));
    coverContainerView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    coverContainerView->setBackgroundColor(UIColor::clearColor());
    addSubview(coverContainerView);
}

long VXCoverFlowScrollView::coverCount() const {
    auto parent = parentView.lock();
    return parent ? parent->numberOfCoverViews() : 0;
}

void VXCoverFlowScrollView::reloadData() {
    // Covers made for the old data never stay in view.
    removeAllCoverViews();
    resetContentSize();
    setContentOffset(CGPoint{0, 0});
    setNeedsLayout();
}

void VXCoverFlowScrollView::removeAllCoverViews() {
    for (auto& wrapper : coverViewWrappers) wrapper->coverView->removeFromSuperview();
    coverViewWrappers.clear();
}

void VXCoverFlowScrollView::resetContentSize() {
    auto parent = parentView.lock();
    if (!parent) return;
    CGSize cover = parent->coverSize();
    CGSize size = frame().size;
    horzMargin = (size.width - cover.width) / 2;
    vertMargin = (size.height - cover.height) / 2;
    long n = parent->numberOfCoverViews();
    // Equal margins at both ends centre cover 0 at offset 0 and the last cover at the largest
    // offset. Width 320, cover width 200, space 20 and 3 covers give margin 60, content 760 and
    // largest offset 440, two pitches of 220. Without covers the content is as large as the frame.
    if (n >= 1) size = {2 * horzMargin + n * cover.width + (n - 1) * parent->coverSpace(), size.height};
    setContentSize(size);
    coverContainerView->setFrame(CGRect{{0, 0}, size});
}

void VXCoverFlowScrollView::repositionVisibleCoverViews() {
    // Read before resetContentSize overwrites them. Shifting by the change in margins keeps the
    // covers already made, whose indices stay valid because the pitch does not change here.
    CGFloat oldHorz = horzMargin, oldVert = vertMargin;
    resetContentSize();
    for (auto& wrapper : coverViewWrappers) {
        CGPoint c = wrapper->coverView->center();
        wrapper->coverView->setCenter({c.x + horzMargin - oldHorz, c.y + vertMargin - oldVert});
    }
}

void VXCoverFlowScrollView::layoutSubviews() {
    UIScrollView::layoutSubviews();
    if (coverCount() < 1) return;
    CGRect visible = convertRectToView(bounds(), coverContainerView);
    tileCoverViewsFromMinX(CGRectGetMinX(visible), CGRectGetMaxX(visible));
    // Comes after tiling, so that covers just added get their transform in the same pass.
    adjustCoverViewsTransformWithVisibleBounds(visible);
}

void VXCoverFlowScrollView::tileCoverViewsFromMinX(CGFloat minX, CGFloat maxX) {
    auto parent = parentView.lock();
    if (!parent) return;
    long n = coverCount();
    CGFloat pitch = parent->pitch();
    if (coverViewWrappers.empty()) {
        // Picks the first cover starting at or after minX; the leftward loop then adds one that is
        // partly visible before it. With margin 10, pitch 320 and minX 500, ceil(490 / 320) gives
        // cover 2, at x 650. The clamp keeps an overscrolled offset on an existing index.
        long first = pitch > 0 ? static_cast<long>(std::ceil((minX - horzMargin) / pitch)) : 0;
        first = std::min(std::max(first, 0L), n - 1);
        addNewCoverViewOnRight(horzMargin + first * pitch, first);
    }
    while (!coverViewWrappers.empty() && rightEdgeOfCoverViewAtIndex(coverViewWrappers.back()->index) < maxX) {
        long last = coverViewWrappers.back()->index;
        // Null means the index ran past the end or no cover was supplied. The list is then
        // unchanged, so without the break the loop would not end.
        if (!addNewCoverViewOnRight(rightEdgeOfCoverViewAtIndex(last), last + 1)) break;
    }
    while (!coverViewWrappers.empty() && minX < leftEdgeOfCoverViewAtIndex(coverViewWrappers.front()->index)) {
        long first = coverViewWrappers.front()->index;
        if (!addNewCoverViewOnLeft(leftEdgeOfCoverViewAtIndex(first), first - 1)) break;
    }
    // Trimming has to follow filling: after a long jump the loops above work outwards from the old
    // covers, and a list emptied first would leave them nothing to start from.
    while (!coverViewWrappers.empty() && CGRectGetMaxX(placeOf(coverViewWrappers.front()->coverView)) < minX) {
        coverViewWrappers.front()->coverView->removeFromSuperview();
        coverViewWrappers.erase(coverViewWrappers.begin());
    }
    while (!coverViewWrappers.empty() && CGRectGetMinX(placeOf(coverViewWrappers.back()->coverView)) > maxX) {
        coverViewWrappers.back()->coverView->removeFromSuperview();
        coverViewWrappers.pop_back();
    }
}

Ref<VXCoverCell> VXCoverFlowScrollView::insertCoverViewAtIndex(long index, CGRect frame) {
    auto parent = parentView.lock();
    auto source = parent ? parent->delegate.lock() : nullptr;
    // On null the callers record no wrapper, so an index without a cover leaves no entry in the
    // list.
    if (!source) return nullptr;
    auto cover = source->coverFlowView_coverViewAtIndex(parent, index);
    if (!cover) return nullptr;
    cover->setFrame(frame);
    coverContainerView->addSubview(cover);
    return cover;
}

Ref<VXCoverViewWrapper> VXCoverFlowScrollView::addNewCoverViewOnRight(CGFloat x, long index) {
    auto parent = parentView.lock();
    if (!parent || index < 0 || index >= coverCount()) return nullptr;
    auto cover = insertCoverViewAtIndex(index, CGRect{{x, coverTopEdge.value_or(vertMargin)}, parent->coverSize()});
    if (!cover) return nullptr;
    auto wrapper = make<VXCoverViewWrapper>(cover, index);
    coverViewWrappers.push_back(wrapper);
    return wrapper;
}

Ref<VXCoverViewWrapper> VXCoverFlowScrollView::addNewCoverViewOnLeft(CGFloat x, long index) {
    auto parent = parentView.lock();
    if (!parent || index < 0 || index >= coverCount()) return nullptr;
    CGSize size = parent->coverSize();
    auto cover = insertCoverViewAtIndex(index, CGRect{{x - size.width, coverTopEdge.value_or(vertMargin)}, size});
    if (!cover) return nullptr;
    auto wrapper = make<VXCoverViewWrapper>(cover, index);
    coverViewWrappers.insert(coverViewWrappers.begin(), wrapper);
    return wrapper;
}

CGFloat VXCoverFlowScrollView::leftEdgeOfCoverViewAtIndex(long index) const {
    auto parent = parentView.lock();
    // One space before this cover's own left edge. With margin 60, width 200 and space 20, index 2
    // gives 60 + 440 − 20 = 480, where cover 1, starting at 280, ends.
    return parent ? horzMargin + index * parent->pitch() - parent->coverSpace() : 0;
}

CGFloat VXCoverFlowScrollView::rightEdgeOfCoverViewAtIndex(long index) const {
    auto parent = parentView.lock();
    return parent ? horzMargin + (index + 1) * parent->pitch() : 0;
}

void VXCoverFlowScrollView::adjustCoverViewsTransformWithVisibleBounds(CGRect visibleBounds) {
    auto parent = parentView.lock();
    if (!parent) return;
    const double pitch = parent->pitch(), angle = parent->coverAngle(), scale = parent->coverScale();
    const double perspective = -1.0 / 300;
    double middle = CGRectGetMidX(visibleBounds);
    for (auto& wrapper : coverViewWrappers) {
        auto layer = wrapper->coverView->layer();
        double d = wrapper->coverView->center().x - middle;
        // The distance in pitches, which blends the values near the middle. At half a pitch, with
        // scale 1.1 and angle π/6, nearScale is 1.05, the tilt π/12 and the drop 20 on the left or
        // 40 on the right. At a full pitch these meet the fixed values of the outer branches, so a
        // cover does not jump there.
        double h = std::fabs(d) / pitch;
        double nearScale = 1 + (1 - h) * (scale - 1);
        if (d <= -pitch) {
            layer->setTransform(leftTransform3DWithRotation(angle, 1, perspective, 40));
        } else if (d < 0) {
            layer->setTransform(leftTransform3DWithRotation(h * angle, nearScale, perspective, h * 40));
        } else if (d == 0) {
            layer->setTransform(rightTransform3DWithRotation(0, scale, 0, 0));
        } else if (d < pitch) {
            layer->setTransform(rightTransform3DWithRotation(-h * angle, nearScale, perspective, h * 80));
        } else {
            layer->setTransform(rightTransform3DWithRotation(-angle, 1, perspective, 80));
        }
        // Only a cover exactly in the middle comes forward; the others share one depth.
        layer->zPosition = d == 0 ? 10000 : -10000;
    }
}

namespace {
// Points are rotated first, then put in perspective, then scaled and moved, because
// CATransform3DRotate applies its rotation ahead of the matrix it is given. Scale and shift thus
// act on the projected picture. The value x goes into the y slot of the translation, so it moves a
// cover down.
CATransform3D coverTransform(double rotation, double axisX, double scale, double perspective, double x) {
    CATransform3D t = CATransform3DIdentity;
    t.m34 = perspective;
    t = CATransform3DRotate(t, rotation, axisX, 1, 0);
    t = CATransform3DConcat(t, CATransform3DMakeScale(scale, scale, 1));
    return CATransform3DConcat(t, CATransform3DMakeTranslation(0, x, 0));
}
}  // namespace

CATransform3D VXCoverFlowScrollView::leftTransform3DWithRotation(double rotation, double scale, double perspective, double x) {
    return coverTransform(rotation, 1, scale, perspective, x);
}

CATransform3D VXCoverFlowScrollView::rightTransform3DWithRotation(double rotation, double scale, double perspective, double x) {
    // The opposite axisX, together with the negative rotation the caller passes, makes this tilt
    // the mirror image of the left one.
    return coverTransform(rotation, -1, scale, perspective, x);
}

Ref<VXCoverCell> VXCoverFlowScrollView::leftMostVisibleCoverView() const {
    return coverViewWrappers.empty() ? nullptr : coverViewWrappers.front()->coverView;
}

Ref<VXCoverCell> VXCoverFlowScrollView::rightMostVisibleCoverView() const {
    return coverViewWrappers.empty() ? nullptr : coverViewWrappers.back()->coverView;
}
