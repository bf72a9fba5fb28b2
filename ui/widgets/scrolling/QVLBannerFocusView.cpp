/*
 * Lays the pictures out as pages of one scroll view, where picture i sits on page i + 1 and the
 * two outer pages hold copies. Timer steps, page control taps and finished drags all lead to a
 * picture index, which didShowImageAtIndex passes to the delegate and the page control. When a
 * swipe comes to rest on a copy, the view jumps without animation to the real page with the same
 * picture. A single one-shot timer drives the stepping: it is dropped when a drag begins and set
 * again once the strip has come to rest.
 */
#include "ui/widgets/scrolling/QVLBannerFocusView.h"

#include <algorithm>
#include <cmath>

#include "platform/net/image/UIImageView+WebCache.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

QVLBannerFocusView::~QVLBannerFocusView() { pauseAutoScroll(); }

void QVLBannerFocusView::didInit() {
    UIView::didInit();
    setClipsToBounds(true);
    addSubview(scrollView());
    addSubview(pageControl());
    // Grey until the first pictures arrive.
    auto empty = make<UIImageView>(scrollView()->bounds());
    empty->setBackgroundColor(vx_grey_300());
    scrollView()->addSubview(empty);
}

// Built on first use and kept, so callers can go through this accessor at any time without
// checking for null.
Ref<UIScrollView> QVLBannerFocusView::scrollView() {
    if (scrollView_) return scrollView_;
    scrollView_ = make<UIScrollView>(bounds());
    scrollView_->pagingEnabled = true;
    scrollView_->scrollsToTop = false;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->setDelegate(
        Weak<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self<QVLBannerFocusView>())));
    return scrollView_;
}

Ref<UIPageControl> QVLBannerFocusView::pageControl() {
    if (pageControl_) return pageControl_;
    const CGSize size = bounds().size;
    pageControl_ = make<UIPageControl>(CGRect{size.width - 120, size.height - 30, 120, 30});
    pageControl_->hidesForSinglePage = true;
    pageControl_->setBackgroundColor(UIColor::clearColor());
    pageControl_->setCurrentPage(0);
    pageControl_->pageIndicatorTintColor = UIColor::colorWithWhite(1, 0.3);
    pageControl_->currentPageIndicatorTintColor = vx_orange();
    pageControl_->addTarget(self<QVLBannerFocusView>(), &QVLBannerFocusView::didTapOnPageControl, UIControlEventValueChanged);
    return pageControl_;
}

void QVLBannerFocusView::setAutoScrollEnabled(bool enabled) {
    autoScrollEnabled_ = enabled;
    if (enabled) resumeAutoScroll();
    else pauseAutoScroll();
}

// --- pictures

Ref<UIImageView> QVLBannerFocusView::placeImage(unsigned long picture, long page) {
    const CGFloat w = bounds().size.width;
    auto view = make<UIImageView>(CGRect{w * static_cast<CGFloat>(page), 0, w, scrollView()->bounds().size.height});
    view->setBackgroundColor(vx_grey_300());
    view->userInteractionEnabled = true;
    // The tag carries the picture index, not the page: picture 2 gets 80002 on its own page and on
    // its copy, so a tap on either reports 2.
    view->tag = kImageTagBase + static_cast<long>(picture);
    view->addGestureRecognizer(make<UITapGestureRecognizer>(self<QVLBannerFocusView>(), &QVLBannerFocusView::imageTapped));
    imageViews.push_back(view);
    scrollView()->addSubview(view);
    return view;
}

void QVLBannerFocusView::updateWithFocusItems(const std::vector<std::string>& items) {
    focusItems = items;
    const bool several = items.size() > 1;
    scrollView()->scrollEnabled = several;
    // This replaces whatever the caller set before: each new list turns stepping on for two or
    // more pictures and off otherwise.
    setAutoScrollEnabled(several);
    // An empty list is laid out as one page, so the page control and the content size stay valid;
    // the grey view from didInit is not in imageViews and remains visible.
    const size_t m = items.empty() ? 1 : items.size();
    const CGSize page = scrollView()->bounds().size;
    scrollView()->setContentSize(CGSize{page.width * static_cast<CGFloat>(m + 2), page.height});
    pageControl()->setNumberOfPages(static_cast<long>(m));
    CGRect dots = pageControl()->frame();
    dots.size.width = pageControl()->sizeForNumberOfPages(static_cast<long>(m)).width;
    dots.origin.x = bounds().size.width - dots.size.width - 10;
    pageControl()->setFrame(dots);
    pageControl()->setCurrentPage(0);

    for (auto& old : imageViews) old->removeFromSuperview();
    imageViews.clear();
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        Ref<UIImageView> copy;
        // For 3 pictures, picture 0 is copied to page 4 and picture 2 to page 0. A single picture
        // gets just the copy after it, as its strip cannot be scrolled.
        if (i == 0) copy = placeImage(0, static_cast<long>(n) + 1);
        else if (i == n - 1) copy = placeImage(i, 0);
        auto own = placeImage(i, static_cast<long>(i) + 1);
        if (items[i].empty()) continue;  // a grey page that still reports its taps
        // The first three pictures load at normal priority, the later ones behind them.
        unsigned options = ImageDownloaderRetryFailed | (i >= 3 ? ImageDownloaderLowPriority : 0u);
        // Held weakly so a running download does not keep a page of a replaced list alive; for a
        // picture without a copy it is empty and the callback does nothing.
        Weak<UIImageView> weakCopy = copy;
        UIImageView_WebCache::setImageWithURL(
            own, items[i], nullptr, options,
            [weakCopy](const Ref<UIImage>& image, const Ref<NSError>&, ImageCacheType, const std::string&) {
                // The copy page shows the same picture without a second download.
                if (auto c = weakCopy.lock()) c->setImage(image);
            });
    }
    showImageAtIndex(0, false);
    if (m > 1 && autoScrollEnabled_) resumeAutoScroll();
}

// An index past the last picture wraps to 0. Touches are switched off for an animated move, and
// scrollViewDidEndScrollingAnimation switches them on again. The index is reported at once, before
// the animation has ended.
void QVLBannerFocusView::showImageAtIndex(unsigned long index, bool animated) {
    const long n = pageControl()->numberOfPages();
    if (animated) scrollView()->userInteractionEnabled = false;
    if (static_cast<long>(index) >= n) index = 0;
    const CGSize page = scrollView()->bounds().size;
    scrollView()->scrollRectToVisible(CGRect{page.width * static_cast<CGFloat>(index + 1), 0, page.width, page.height}, animated);
    didShowImageAtIndex(index);
}

void QVLBannerFocusView::didShowImageAtIndex(unsigned long index) {
    if (auto d = delegate.lock()) d->focusView_didShowImageAtIndex(self<QVLBannerFocusView>(), index);
    pageControl()->setCurrentPage(static_cast<long>(index));
}

void QVLBannerFocusView::didTapOnPageControl() {
    showImageAtIndex(static_cast<unsigned long>(std::max(0L, pageControl()->currentPage())), true);
}

void QVLBannerFocusView::imageTapped(const Ref<UITapGestureRecognizer>& tap) {
    auto view = tap ? tap->view() : nullptr;
    if (!view) return;
    if (auto d = delegate.lock())
        d->focusView_didTapImageAtIndex(self<QVLBannerFocusView>(), static_cast<unsigned long>(view->tag - kImageTagBase));
}

// --- auto-scroll: one pending step at a time

double QVLBannerFocusView::interval() {
    // A zero or negative interval is overwritten in the field itself, so later reads see the
    // default too.
    if (autoScrollTimeInterval <= 0) autoScrollTimeInterval = kDefaultInterval;
    return autoScrollTimeInterval;
}

void QVLBannerFocusView::pauseAutoScroll() {
    if (step_) step_->invalidate();
    step_ = nullptr;
}

void QVLBannerFocusView::resumeAutoScroll() {
    // Dropping the pending step first keeps it to one, however often this is called.
    pauseAutoScroll();
    if (focusItems.size() <= 1 || !autoScrollEnabled_) return;
    // The timer's block holds the view weakly, so a pending step does not keep it alive.
    Weak<QVLBannerFocusView> weak = self<QVLBannerFocusView>();
    step_ = NSTimer::scheduledTimerWithTimeInterval(interval(), false, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) {
            // The fired timer is forgotten before the step, which may schedule its successor into
            // the same field.
            me->step_ = nullptr;
            me->scrollToNextPage();
        }
    });
}

void QVLBannerFocusView::scrollToNextPage() {
    if (scrollView()->isDragging() || focusItems.size() < 2) return;
    const CGFloat w = scrollView()->bounds().size.width;
    // Here c is the page, and since page c shows picture c - 1, picture c is the next one. With 3
    // pictures 300 wide, offset 300 gives c = 1 and the strip moves to page 2.
    unsigned long c = w > 0 ? static_cast<unsigned long>(std::fabs(scrollView()->contentOffset().x) / w) : 0;
    if (c >= focusItems.size()) {
        // On the last real page (3 of 3 pictures) the strip first jumps to page 0, which shows the
        // same picture, and then slides on to picture 0 as if going forward.
        scrollView()->scrollRectToVisible(CGRect{0, 0, 1, 1}, false);
        c = 0;
    }
    showImageAtIndex(c, true);
    if (autoScrollEnabled_) resumeAutoScroll();
}

void QVLBannerFocusView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { pauseAutoScroll(); }

void QVLBannerFocusView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool decelerate) {
    // With momentum left, scrollViewDidEndDecelerating resumes the stepping instead.
    if (!decelerate) resumeAutoScroll();
}

void QVLBannerFocusView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& view) {
    const CGFloat w = view->bounds().size.width;
    const long n = pageControl()->numberOfPages();
    // Subtracting 1 turns the page into a picture index. With 3 pictures, page 0 gives -1 and
    // jumps to picture 2, while page 4 gives 3 and jumps to picture 0.
    const long c = w > 0 ? static_cast<long>(std::fabs(view->contentOffset().x) / w) - 1 : 0;
    if (c < 0) showImageAtIndex(static_cast<unsigned long>(std::max(0L, n - 1)), false);
    else if (c >= n) showImageAtIndex(0, false);
    else didShowImageAtIndex(static_cast<unsigned long>(c));
    resumeAutoScroll();
}

void QVLBannerFocusView::scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>& view) {
    view->userInteractionEnabled = true;
}
