/*
 * Keeps the avatar strip in step with the carousel. The end of a drag moves the strip to the page
 * holding the current card; when the carousel comes to rest, the strip moves only if a page edge
 * was crossed. Both paths then unveil the current card's avatar.
 */
#include "me/teachers/SLCoverFlowView.h"

#include <cmath>

#include "me/teachers/MyTeacherListModel.h"

void SLCoverFlowView::didInit() {
    VXCoverFlowView::didInit();
    scrollView->coverTopEdge = 40 * MyTeacherLayout::deviceFactor();
}

long SLCoverFlowView::page() const {
    const CGFloat width = scrollView->frame().size.width;
    // The cast drops the fraction: offset 700 at width 320 gives card 2.
    return width > 0 ? static_cast<long>(scrollView->contentOffset().x / width) : 0;
}

void SLCoverFlowView::showStripPageOfCurrentCard() {
    if (!photoCoverView || viewCounts < 1) return;
    const CGSize strip = photoCoverView->frame().size;
    // Integer division picks the strip page: with 4 avatars a page, card 5 is on page 1.
    photoCoverView->scrollRectToVisible({CGFloat(page() / viewCounts) * strip.width, 0, strip.width, strip.height}, true);
    unveilCurrentCard();
}

void SLCoverFlowView::unveilCurrentCard() {
    if (!photoCoverView) return;
    photoCoverView->highlightAvatarAtPosition(page());
}

void SLCoverFlowView::scrollViewWillEndDragging_withVelocity_targetContentOffset(const Ref<UIScrollView>&, CGPoint, CGPoint*) {
    showStripPageOfCurrentCard();
}

void SLCoverFlowView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool) { showStripPageOfCurrentCard(); }

void SLCoverFlowView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& view) {
    VXCoverFlowView::scrollViewDidEndDecelerating(view);
    const long q = page();
    if (photoCoverView && viewCounts >= 1) {
        const CGFloat width = scrollView->frame().size.width;
        const double a = width > 0 ? scrollView->contentOffset().x / width : 0;
        const long r = q % viewCounts;
        const CGSize strip = photoCoverView->frame().size;
        std::optional<double> x;
        // With 4 a page, going back from card 4 to 3 gives (3 - 3) / 4 = 0, the first strip page;
        // going forward from 3 to 4 gives 4 / 4 = 1, the second.
        if (q < lastOffsetX && r == viewCounts - 1) x = (a - double(viewCounts - 1)) / double(viewCounts) * strip.width;
        else if (q >= lastOffsetX && r == 0) x = a / double(viewCounts) * strip.width;
        if (x) photoCoverView->scrollRectToVisible({CGFloat(*x), 0, strip.width, strip.height}, true);
        unveilCurrentCard();
    }
    lastOffsetX = q;
}
