/*
 * Runs a looping carousel with optional auto-play and page dots. setupSlideViews builds the
 * containers and must come before setupPageControlWithDotSize and
 * enableAutoPlayingWithTimeInterval, because it drops the old dots and stops the timer. Page
 * numbers are derived from the scroll offset, where container k holds page k - 1. Drags wrap
 * around in scrollViewDidScroll, timer steps in autoScrollToNextPageAnimated. Dragging and
 * entering the background pause the timer; resumeAutoPlaying starts it again if auto-play is still
 * enabled.
 */
#include "forum/ui/BBSSlideView.h"

#include <cmath>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/views/UIAccessibility+VoiceOver.h"
#include "platform/uikit/UIApplication.h"

BBSSlideView::~BBSSlideView() {
    // The run loop holds a scheduled timer, so it has to be invalidated or it would go on firing
    // after the view is gone.
    if (autoPlayingTimer_) autoPlayingTimer_->invalidate();
    if (scrollView) scrollView->setDelegate(Weak<UIScrollViewDelegate>());
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void BBSSlideView::didInit() {
    UIView::didInit();
    scrollView = make<UIScrollView>(bounds());
    scrollView->scrollsToTop = false;
    scrollView->pagingEnabled = true;
    scrollView->bounces = true;
    scrollView->alwaysBounceHorizontal = true;
    scrollView->alwaysBounceVertical = false;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    auto me = self<BBSSlideView>();
    scrollView->setDelegate(Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(me)));
    addSubview(scrollView);
    auto center = NSNotificationCenter::defaultCenter();
    // The observers hold the view weakly, so registering them does not keep it alive.
    Weak<BBSSlideView> weak = me;
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->pauseAutoPlaying();
        },
        UIApplicationDidEnterBackgroundNotification);
    center->addObserver(
        me,
        [weak](const NSNotification&) {
            if (auto s = weak.lock()) s->resumeAutoPlaying();
        },
        UIApplicationWillEnterForegroundNotification);
}

// The scroll view fills the carousel; the containers sit side by side at its size.
void BBSSlideView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    // Offset and width are read before the frame changes, since both are needed to find the
    // visible page again.
    const CGPoint offset = scrollView->contentOffset();
    const CGFloat oldWidth = scrollView->bounds().size.width;
    scrollView->setFrame({0, 0, size.width, size.height});
    for (size_t i = 0; i < containerViews.size(); ++i)
        containerViews[i]->setFrame({static_cast<CGFloat>(i) * size.width, 0, size.width, size.height});
    scrollView->setContentSize({static_cast<CGFloat>(containerViews.size()) * size.width, size.height});
    // Scaling keeps the same page in view: at width 320 offset 640 is container 2, and at width
    // 375 it becomes 750, again container 2. The first layout has no old width and skips this.
    if (oldWidth > 0 && oldWidth != size.width) scrollView->setContentOffset({offset.x / oldWidth * size.width, 0});
}

void BBSSlideView::setupSlideViews(const std::vector<Ref<UIView>>& views) {
    disableAutoPlaying();
    for (const auto& v : slideViews) v->removeFromSuperview();
    for (const auto& c : containerViews) c->removeFromSuperview();
    if (pageControl) pageControl->removeFromSuperview();
    pageControl = nullptr;
    std::vector<Ref<UIView>> containers;
    const CGSize size = scrollView->bounds().size;
    // Three pages give five containers: 0 for the copy of page 2, 1 to 3 for the pages, 4 for the
    // copy of page 0. A null page leaves its container empty.
    for (size_t k = 0; k < views.size() + 2; ++k) {
        auto container = make<UIView>(CGRect{static_cast<CGFloat>(k) * size.width, 0, size.width, size.height});
        container->setClipsToBounds(true);
        scrollView->addSubview(container);
        if (k >= 1 && k <= views.size() && views[k - 1]) {
            const auto& page = views[k - 1];
            page->setFrame(container->bounds());
            page->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
            container->addSubview(page);
        }
        containers.push_back(container);
    }
    slideViews = views;
    containerViews = containers;
    setNeedsLayout();
    // Layout is forced now so that the pages have their final size before they are rendered into
    // the copies.
    layoutIfNeeded();
    updateSlideViewAtIndex(0);
    updateSlideViewAtIndex(pageCount() - 1);
    // A single page has nowhere to go, so scrolling is switched off.
    scrollView->scrollEnabled = pageCount() > 1;
    scrollToPage(0, false);
}

// The copy is a still picture, because one view cannot sit in two containers at once. Old content
// goes first, so repeated calls do not pile up; a null slide leaves the container empty.
void BBSSlideView::snapshotSlideView(const Ref<UIView>& slide, const Ref<UIView>& container) {
    for (const auto& v : std::vector<Ref<UIView>>(container->subviews())) v->removeFromSuperview();
    if (!slide) return;
    auto snapshot = make<UIImageView>(ViewRenderer::renderView(slide));
    snapshot->setFrame(container->bounds());
    snapshot->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    container->addSubview(snapshot);
}

void BBSSlideView::updateSlideViewAtIndex(long index) {
    const long n = pageCount();
    if (n == 0 || index < 0) return;
    // The copies are crossed: the first page goes to the last container and the last page to the
    // first. With a single page both conditions hold and both copies are refreshed.
    if (index == 0) snapshotSlideView(slideViews.front(), containerViews.back());
    if (index == n - 1) snapshotSlideView(slideViews.back(), containerViews.front());
}

void BBSSlideView::setupPageControlWithDotSize(CGFloat dotSize, CGFloat dotSpace, const Ref<UIImage>& dotImage,
                                               const Ref<UIImage>& dotImageHighlighted) {
    // The control starts with no width at 13 from the right edge; its setup then widens it to the
    // left, so the dots end there.
    pageControl = make<BBSPageControl>(CGRect{bounds().size.width - 13, bounds().size.height - 12 - dotSize, 0, dotSize});
    pageControl->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin;
    addSubview(pageControl);
    pageControl->setupWithNumberOfPages(pageCount(), dotSize, dotSpace, dotImage, dotImageHighlighted);
    pageControl->setCurrentPage(currentPage());
}

long BBSSlideView::currentPage() const {
    const CGFloat width = scrollView->bounds().size.width;
    if (width <= 0) return -1;
    // Rounding picks the container that fills most of the view: at width 320, offset 500 gives
    // 1.56, so container 2 and page 1.
    return static_cast<long>(std::round(scrollView->contentOffset().x / width)) - 1;
}

void BBSSlideView::scrollToPage(long page, bool animated) {
    const CGSize size = scrollView->bounds().size;
    scrollView->scrollRectToVisible({static_cast<CGFloat>(page + 1) * size.width, 0, size.width, size.height}, animated);
    // The dots ignore a page outside their range, so the jump to -1 leaves the highlight alone.
    if (pageControl) pageControl->setCurrentPage(page);
}

void BBSSlideView::autoScrollToNextPageAnimated() {
    // This tick is skipped during a drag, outside a window or while VoiceOver runs; the repeating
    // timer simply tries again later.
    if (scrollView->isDragging() || !window() || UIAccessibilityIsVoiceOverRunning()) return;
    long page = currentPage();
    if (page >= pageCount() - 1) {
        // With three pages, page 2 first jumps unseen to its copy at offset 0, then the animation
        // moves on to page 0, so the motion keeps its direction.
        scrollToPage(-1, false);
        page = -1;
    }
    scrollToPage(page + 1, true);
}

bool BBSSlideView::enableAutoPlayingWithTimeInterval(double seconds) {
    autoPlayingTimeInterval = seconds < 1 ? 1 : seconds;
    if (autoPlayingTimer_) autoPlayingTimer_->invalidate();
    autoPlayingTimer_ = nullptr;
    // Fewer than two pages start no timer, though the interval has been stored.
    if (pageCount() < 2) return false;
    autoPlayingEnabled = true;
    resumeAutoPlaying();
    return true;
}

void BBSSlideView::resumeAutoPlaying() {
    if (!autoPlayingEnabled) return;
    // The old timer is replaced, so after a drag a full interval passes before the next step and
    // two timers never run together.
    if (autoPlayingTimer_) autoPlayingTimer_->invalidate();
    autoPlaying = true;
    Weak<BBSSlideView> weak = self<BBSSlideView>();
    autoPlayingTimer_ = NSTimer::scheduledTimerWithTimeInterval(autoPlayingTimeInterval, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->autoScrollToNextPageAnimated();
    });
}

// autoPlayingEnabled stays as it is, which lets resumeAutoPlaying continue later;
// disableAutoPlaying clears it as well.
void BBSSlideView::pauseAutoPlaying() {
    if (autoPlayingTimer_) autoPlayingTimer_->invalidate();
    autoPlayingTimer_ = nullptr;
    autoPlaying = false;
}

void BBSSlideView::disableAutoPlaying() {
    pauseAutoPlaying();
    autoPlayingEnabled = false;
}

// While the finger drags onto a copy, the offset moves to the real page that looks the same.
void BBSSlideView::scrollViewDidScroll(const Ref<UIScrollView>& scroll) {
    // Programmatic scrolling is left alone; otherwise the jump to the copy at offset 0 would be
    // moved on to the last page at once.
    if (!scroll->isDragging()) return;
    const CGFloat w = scroll->bounds().size.width;
    CGPoint offset = scroll->contentOffset();
    const CGFloat contentWidth = scroll->contentSize().width;
    // With three pages of width 320, offset -10 becomes 950, just short of the last page at 960.
    if (offset.x <= 0) {
        offset.x += w * static_cast<CGFloat>(pageCount());
    } else if (offset.x >= contentWidth - w) {
        // The distance past the last copy is kept: of a content width of 1600 the copy starts at
        // 1280, so 1290 becomes 330.
        offset.x = w + (offset.x - (contentWidth - w));
    } else {
        return;
    }
    scroll->setContentOffset(offset);
}

void BBSSlideView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { pauseAutoPlaying(); }

void BBSSlideView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool decelerate) {
    resumeAutoPlaying();
    // If the view still glides, the page is not settled yet and scrollViewDidEndDecelerating
    // updates the dots instead.
    if (!decelerate && pageControl) pageControl->setCurrentPage(currentPage());
}

void BBSSlideView::scrollViewDidEndDecelerating(const Ref<UIScrollView>&) {
    if (pageControl) pageControl->setCurrentPage(currentPage());
}
