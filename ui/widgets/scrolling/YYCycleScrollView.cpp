/*
 * Shows an endless row of pages with a scroll view three pages wide that rests on its middle slot.
 * When a drag or the timer brings the offset to either outer slot, scrollViewDidScroll steps the
 * page index, refills the slots around it and jumps back to the middle, so the same page stays in
 * sight. The page count drives everything: below two pages, scrolling and the timer are off. The
 * timer runs only while there is a window, and dragging pauses it.
 */
#include "ui/widgets/scrolling/YYCycleScrollView.h"

#include "app/Base/NSTimer+YYFounction.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/UIWindow.h"

YYCycleScrollView::YYCycleScrollView(CGRect frame) : UIView(frame) {}

YYCycleScrollView::YYCycleScrollView(CGRect frame, double duration) : UIView(frame) {
    // A duration of 0 or less leaves animationDuration at 0, and didInit then makes no timer.
    if (duration > 0) animationDuration = duration;
}

YYCycleScrollView::~YYCycleScrollView() {
    if (animationTimer) animationTimer->invalidate();
}

void YYCycleScrollView::didInit() {
    UIView::didInit();
    autoresizesSubviews = true;
    CGRect b = bounds();
    scrollView = make<UIScrollView>(b);
    scrollView->autoresizingMask = 0xFF;
    scrollView->contentMode = UIViewContentModeCenter;
    scrollView->setContentSize(CGSize{3 * b.size.width, b.size.height});
    scrollView->setDelegate(
        Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<YYCycleScrollView>())));
    // The delegate is already set, but the page count is still 0, so a scroll report from this
    // line is ignored by scrollViewDidScroll.
    scrollView->setContentOffset(CGPoint{b.size.width, 0});
    scrollView->pagingEnabled = true;
    addSubview(scrollView);
    currentPageIndex = 0;

    pageControl_ = make<UIPageControl>(CGRectMake(0, b.size.height - 20, 320, 20));
    pageControl_->currentPageIndicatorTintColor = UIColor::redColor();
    pageControl_->pageIndicatorTintColor = UIColor::grayColor();
    pageControl_->setBackgroundColor(UIColor::colorWithPatternImage(UIImage::imageNamed("images_bg")));
    addSubview(pageControl_);

    if (animationDuration > 0) {
        // The timer holds the carousel weakly and ends when the carousel is gone.
        Weak<YYCycleScrollView> weak = self<YYCycleScrollView>();
        animationTimer = NSTimer::scheduledTimerWithTimeInterval(animationDuration, true, [weak](const Ref<NSTimer>& timer) {
            if (auto me = weak.lock()) me->animationTimerDidFired(timer);
            else timer->invalidate();
        });
        // Stays paused until there are pages to turn and a window to show them in.
        NSTimer_YYFounction::pauseTimer(animationTimer);
    }
}

void YYCycleScrollView::setTotalPagesCount(const std::function<long()>& totalPagesCount) {
    totalPageCount = totalPagesCount ? totalPagesCount() : 0;
    // A count that no longer reaches the current page starts again at the first one.
    if (totalPageCount <= currentPageIndex) currentPageIndex = 0;
    pageControl_->setNumberOfPages(totalPageCount);
    pageControl_->setCurrentPage(currentPageIndex);
    if (totalPageCount >= 1) configContentViews();
    // One page or none has nothing to advance to.
    if (totalPageCount >= 2) resumeTimer();
    else pauseTimer();
}

long YYCycleScrollView::getValidNextPageIndexWithPageIndex(long index) const {
    // Handles a single step past either end: with 3 pages, -1 becomes 2 and 3 becomes 0. An index
    // further out is returned unchanged.
    if (index == -1) return totalPageCount - 1;
    if (index == totalPageCount) return 0;
    return index;
}

void YYCycleScrollView::setScrollViewContentDataSource() {
    long previous = getValidNextPageIndexWithPageIndex(currentPageIndex - 1);
    long next = getValidNextPageIndexWithPageIndex(currentPageIndex + 1);
    contentViews.clear();
    if (!fetchContentViewAtIndex) return;
    // With two pages, previous and next are the same page, so the closure is asked for it twice.
    // It has to return two separate views, because one view cannot stand in both outer slots.
    if (totalPageCount >= 2) {
        contentViews.push_back(fetchContentViewAtIndex(previous));
        contentViews.push_back(fetchContentViewAtIndex(currentPageIndex));
        contentViews.push_back(fetchContentViewAtIndex(next));
    } else {
        contentViews.push_back(fetchContentViewAtIndex(currentPageIndex));
    }
}

void YYCycleScrollView::configContentViews() {
    // A copy of the list, so removing views does not disturb the loop.
    auto old = scrollView->subviews();
    for (auto& view : old) view->removeFromSuperview();
    setScrollViewContentDataSource();
    CGFloat width = scrollView->bounds().size.width;
    auto me = self<YYCycleScrollView>();
    for (size_t i = 0; i < contentViews.size(); ++i) {
        const auto& view = contentViews[i];
        // A null page leaves its slot empty; the others keep their places because the position
        // comes from i.
        if (!view) continue;
        view->userInteractionEnabled = true;
        view->addGestureRecognizer(make<UITapGestureRecognizer>(me, &YYCycleScrollView::contentViewTapAction));
        CGRect frame = view->frame();
        frame.origin = CGPoint{static_cast<CGFloat>(i) * width, 0};
        view->setFrame(frame);
        scrollView->addSubview(view);
    }
    if (totalPageCount < 2) {
        scrollView->scrollEnabled = false;
        scrollView->setContentOffset(CGPoint{0, 0});
    } else {
        scrollView->scrollEnabled = true;
        // Back to the middle slot without animation. The scroll report this may cause finds an
        // offset between the two limits and returns, which ends the cycle of refilling.
        scrollView->setContentOffset(CGPoint{width, 0}, false);
    }
}

void YYCycleScrollView::scrollViewDidScroll(const Ref<UIScrollView>& view) {
    if (totalPageCount < 2) return;
    CGFloat width = view->bounds().size.width;
    // Cut to whole points, so an offset of 0.6 already counts as the left end.
    long x = static_cast<long>(view->contentOffset().x);
    // With a width of 320, the next page is reached at 640 and the previous one at 0; offsets
    // between them change nothing.
    if (x >= 2 * width) {
        currentPageIndex = getValidNextPageIndexWithPageIndex(currentPageIndex + 1);
    } else if (x <= 0) {
        currentPageIndex = getValidNextPageIndexWithPageIndex(currentPageIndex - 1);
    } else {
        return;
    }
    pageControl_->setCurrentPage(currentPageIndex);
    configContentViews();
}

void YYCycleScrollView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { pauseTimer(); }

void YYCycleScrollView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool) {
    // The timer waits a full animationDuration again after the finger lifts, so the page does not
    // turn right away.
    if (totalPageCount >= 2) resumeTimer();
}

void YYCycleScrollView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& view) {
    // Brings the view to rest on the middle slot if the scroll stopped between pages.
    if (totalPageCount >= 2) view->setContentOffset(CGPoint{view->bounds().size.width, 0}, true);
}

void YYCycleScrollView::animationTimerDidFired(const Ref<NSTimer>&) {
    CGPoint offset = scrollView->contentOffset();
    // Only moves the offset; the page index changes in scrollViewDidScroll once the animation
    // reaches the outer slot.
    scrollView->setContentOffset(CGPoint{offset.x + scrollView->bounds().size.width, offset.y}, true);
}

void YYCycleScrollView::contentViewTapAction(const Ref<UITapGestureRecognizer>&) {
    // The page at rest is the middle slot, or the only one, so the current index names the tapped
    // page whichever recognizer fired.
    if (TapActionBlock) TapActionBlock(currentPageIndex);
}

void YYCycleScrollView::didMoveToWindow() {
    UIView::didMoveToWindow();
    // Out of a window nobody sees the pages turn.
    if (window()) resumeTimer();
    else pauseTimer();
}

void YYCycleScrollView::resumeTimer() {
    // Setting the count and entering a window can happen in either order: the first call stops at
    // this check and the second starts the timer.
    if (totalPageCount >= 2 && window()) NSTimer_YYFounction::resumeTimerAfterTimeInterval(animationTimer, animationDuration);
}

void YYCycleScrollView::pauseTimer() { NSTimer_YYFounction::pauseTimer(animationTimer); }
