/*
 * Shows teacher photos and videos as a horizontal pager with dots and an optional timed advance.
 * Data set from outside only requests a layout, and the layout pass rebuilds the pages and dots.
 * Scrolling, whether by finger or timer, updates the page index, which drives both the dots and
 * the timer's next target. The outer scroll view's movement stretches the current page.
 */
#include "findteacher/Photo/TeacherPhotoView.h"

#include <cmath>

#include "platform/foundation/threads/NSRunLoop.h"

namespace {
constexpr CGFloat kDotDiameter = 4, kDotSpacing = 2, kDotsHeight = 14, kDotsAboveBottom = 30;
}

TeacherPhotoView::~TeacherPhotoView() { stopTimer(); }

void TeacherPhotoView::didInit() {
    UIView::didInit();
    setUpView();
    currentPageIndex = 1;
    dataArray.clear();
}

void TeacherPhotoView::setUpView() {
    scrollView = make<UIScrollView>(bounds());
    scrollView->pagingEnabled = true;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    scrollView->setBackgroundColor(UIColor::clearColor());
    // A stretched page may reach outside the slider.
    scrollView->setClipsToBounds(false);
    scrollView->setDelegate(Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<TeacherPhotoView>())));
    addSubview(scrollView);
    pageControl = make<PictureDotsView>(bounds());
    pageControl->indicatorDiameter = kDotDiameter;
    pageControl->indicatorMargin = kDotSpacing;
    pageControl->currentPageIndicatorImage = UIImage::imageNamed("ic_white_greatcircle_currentstatus");
    pageControl->pageIndicatorImage = UIImage::imageNamed("ic_white_circle_next");
    pageControl->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
    pageControl->layer()->cornerRadius = 2;
    pageControl->setClipsToBounds(true);
    addSubview(pageControl);
}

// No value leaves the present models alone, unlike an empty list, which replaces them.
void TeacherPhotoView::setData(const std::optional<std::vector<Ref<NSObject>>>& models) {
    if (!models) return;
    data = *models;
    dataArray = *models;
    if (!data.empty()) setNeedsLayout();
}

void TeacherPhotoView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    const long n = static_cast<long>(dataArray.size());
    scrollView->setFrame(bounds());
    scrollView->setContentOffset({0, 0}, false);
    scrollView->scrollEnabled = n > 1;
    const long pages = static_cast<long>(data.size());
    pageControl->setNumberOfPages(pages);
    // Each page adds 4 + 2 * 3 = 10, so three pages give a strip 30 wide, leaving room on both
    // sides of the 16 wide row of dots.
    const CGFloat dotsWidth = (kDotDiameter + kDotSpacing * 3) * static_cast<CGFloat>(pages);
    pageControl->setFrame(CGRectMake((w - dotsWidth) / 2, h - kDotsAboveBottom - kDotsHeight / 2, dotsWidth, kDotsHeight));
    pageControl->setCurrentPage(0);
    scrollView->setContentSize({w * static_cast<CGFloat>(n), h});
    // Iterates over a copy because removing a page changes the subview list.
    for (const auto& sub : std::vector<Ref<UIView>>(scrollView->subviews()))
        if (std::dynamic_pointer_cast<PhotoMovieCell>(sub)) sub->removeFromSuperview();
    for (long i = 0; i < n; ++i) {
        CGRect frame = bounds();
        frame.origin.x += w * static_cast<CGFloat>(i);
        auto page = make<PhotoMovieCell>(frame, dataArray[static_cast<size_t>(i)]);
        // The delegate is read while the page is being built, so one assigned later reaches the
        // pages at the next layout.
        page->delegate = Weak<PhotoMovieCellDelegate>(delegate.lock());
        // phscrollViewDidScroll finds the current page by this tag, so both must use the same
        // offset.
        page->tag = kPageTag + i;
        scrollView->addSubview(page);
    }
}

void TeacherPhotoView::initTimer() {
    // Stopping first keeps a repeated call from leaving two timers running. The common modes let
    // the timer fire during touch tracking too.
    stopTimer();
    timer =
        VXTimer::scheduledTimerWithTimeInterval(kTickSeconds, self<NSObject>(), &TeacherPhotoView::tick, NSRunLoopCommonModes);
}

void TeacherPhotoView::stopTimer() {
    if (timer) timer->invalidate();
    timer = nullptr;
}

void TeacherPhotoView::tick() {
    const long pages = static_cast<long>(dataArray.size());
    // The advance ends at the last page and does not wrap round.
    if (currentPageIndex >= pages - 1) return;
    scrollView->setContentOffset({scrollView->bounds().size.width * static_cast<CGFloat>(currentPageIndex + 1), 0}, true);
}

void TeacherPhotoView::scrollViewDidScroll(const Ref<UIScrollView>& scroll) {
    const CGFloat p = scroll->bounds().size.width;
    if (p <= 0) return;
    // Rounds to the nearest page: at width 320, offset 150 gives 0 and offset 170 gives 1. The
    // width check above prevents a division by zero.
    currentPageIndex = static_cast<long>(std::floor((scroll->contentOffset().x - p / 2) / p)) + 1;
    pageControl->setCurrentPage(currentPageIndex);
}

// A drag ends the automatic advance until initTimer is called again.
void TeacherPhotoView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { stopTimer(); }

void TeacherPhotoView::phscrollViewDidScroll(const Ref<UIScrollView>& outer) {
    if (!outer) return;
    const CGFloat y = outer->contentOffset().y + outer->contentInset().top;
    auto page = outer->viewWithTag(kPageTag + pageControl->currentPage());
    if (!page) return;
    const CGRect f = page->frame();
    // The bottom edge stays at the slider's height while the top follows y: pulled down by 50, y
    // is -50 and the page grows by 50 upwards.
    page->setFrame(CGRectMake(f.origin.x, y, f.size.width, bounds().size.height - y));
}
