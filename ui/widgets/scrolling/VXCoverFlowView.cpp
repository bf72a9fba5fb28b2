/*
 * Keeps the carousel's geometry and cover count and drives the scroll view that shows them. The
 * count is fetched in reloadData and read back by the scroll view during layout. A new cover size
 * or space shifts the places of covers, so they are dropped and remade, while a new angle or scale
 * needs only another layout. Indices and offsets convert through the pitch: cover i is centred at
 * i × pitch.
 */
#include "ui/widgets/scrolling/VXCoverFlowView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/UIScreen.h"
#include "ui/widgets/scrolling/VXCoverFlowScrollView.h"
#include "ui/widgets/VXScreenFactor.h"

double VXCoverFlowView::screenWidthFactor() { return VXScreenFactor::widthFactor(); }

CGSize VXCoverFlowView::defaultCoverSize() { return {UIScreen::mainScreen()->bounds().size.width, 456 * screenWidthFactor()}; }

void VXCoverFlowView::didInit() {
    UIView::didInit();
    coverSize_ = defaultCoverSize();
    CGRect f = frame();
    scrollView = make<VXCoverFlowScrollView>(CGRectMake(0, 0, f.size.width, f.size.height));
    // The back reference is weak, so the two views do not keep each other alive. Until it is set,
    // the scroll view counts no covers and tiles nothing.
    scrollView->parentView = self<VXCoverFlowView>();
    scrollView->setDelegate(Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<VXCoverFlowView>())));
    scrollView->bounces = true;
    scrollView->decelerationRate = 0.98;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->alwaysBounceHorizontal = true;
    scrollView->pagingEnabled = true;
    addSubview(scrollView);
}

void VXCoverFlowView::reloadData() {
    auto source = delegate.lock();
    // Stored before the scroll view reloads, because its content width depends on the count. A
    // missing delegate or a negative answer gives 0.
    numberOfCoverViews_ = source ? std::max(0L, source->numberOfCovers(self<VXCoverFlowView>())) : 0;
    scrollView->reloadData();
}

void VXCoverFlowView::geometryChanged(const std::function<void()>& change) {
    // Must be read under the old pitch, then turned into an offset under the new one: at cover 2,
    // going from pitch 300 to 320 moves the offset from 600 to 640.
    long index = nearByIndexOfScrollViewContentOffset(scrollView->contentOffset());
    change();
    scrollView->removeAllCoverViews();
    scrollView->resetContentSize();
    scrollView->setContentOffset(offsetWithCenterCoverViewIndex(index));
    scrollView->setNeedsLayout();
}

void VXCoverFlowView::setCoverSize(CGSize size) {
    if (size == coverSize_) return;
    geometryChanged([&] { coverSize_ = size; });
}

void VXCoverFlowView::setCoverSpace(CGFloat space) {
    if (space == coverSpace_) return;
    geometryChanged([&] { coverSpace_ = space; });
}

void VXCoverFlowView::setCoverAngle(CGFloat angle) {
    if (angle == coverAngle_) return;
    coverAngle_ = angle;
    scrollView->setNeedsLayout();
}

void VXCoverFlowView::setCoverScale(CGFloat scale) {
    if (scale == coverScale_) return;
    coverScale_ = scale;
    scrollView->setNeedsLayout();
}

void VXCoverFlowView::setFrame(CGRect newFrame) {
    if (newFrame == frame()) return;
    UIView::setFrame(newFrame);
    // Null until didInit has made it, so an earlier frame change has nothing to reposition.
    if (scrollView) scrollView->repositionVisibleCoverViews();
}

Ref<VXCoverCell> VXCoverFlowView::leftMostVisibleCoverView() const { return scrollView->leftMostVisibleCoverView(); }
Ref<VXCoverCell> VXCoverFlowView::rightMostVisibleCoverView() const { return scrollView->rightMostVisibleCoverView(); }

long VXCoverFlowView::nearByIndexOfScrollViewContentOffset(CGPoint contentOffset) const {
    long index = pitch() > 0 ? static_cast<long>(std::nearbyint(contentOffset.x / pitch())) : 0;
    index = std::max(index, 0L);
    // Applied last, so an empty carousel gives −1. With pitch 320, offsets 480 (1.5) and 800 (2.5)
    // both round to 2.
    return std::min(index, numberOfCoverViews_ - 1);
}

CGPoint VXCoverFlowView::nearByOffsetOfScrollViewContentOffset(CGPoint contentOffset) const {
    return {nearByIndexOfScrollViewContentOffset(contentOffset) * pitch(), contentOffset.y};
}

CGPoint VXCoverFlowView::offsetWithCenterCoverViewIndex(long index) const {
    return {index * pitch(), scrollView->contentOffset().y};
}

void VXCoverFlowView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& view) {
    auto source = delegate.lock();
    CGFloat width = view->bounds().size.width;
    // Counts in view widths, as the scroll view's paging does, and drops the fraction: 640 / 320
    // gives page 2.
    if (source && width > 0)
        source->coverFlowView_pageAtIndex(self<VXCoverFlowView>(), static_cast<long>(view->contentOffset().x / width));
}
