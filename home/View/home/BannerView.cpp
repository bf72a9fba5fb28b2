/*
 * Pages through banners in an endless loop, by hand or by a repeating timer. With two or more
 * banners, setData adds a copy of the last one in front and of the first one behind, and
 * wrapAround jumps from a copy to its real page once scrolling ends. data_ holds the real banners
 * and dataArray_ the pages with the copies; currentPageIndex counts in dataArray_, so the dot is
 * one less. reloadData rebuilds pages and timer together, and every timer starts through initTimer
 * or after a drag.
 */
#include "home/View/home/BannerView.h"

#include <algorithm>
#include <cmath>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace UIColor_VXCommon;

void BannerView::didInit() {
    UIView::didInit();
    CGFloat w = bounds().size.width, h = bounds().size.height;
    scrollView_ = make<UIScrollView>(CGRect{0, 0, w, h});
    scrollView_->setBackgroundColor(UIColor::clearColor());
    scrollView_->pagingEnabled = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->scrollsToTop = false;
    scrollView_->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<BannerView>()));
    addSubview(scrollView_);

    // The strip waits hidden below the visible area; reloadData moves it up into the last 30
    // points when titles are wanted.
    titleStrip_ = make<UIView>(CGRect{0, h, w, 30});
    titleStrip_->setBackgroundColor(UIColor::whiteColor());
    titleStrip_->setHidden(true);
    titleLabel_ = make<UILabel>(CGRect{10, 7, w - 10, 16});
    titleLabel_->textColor = vx_grey_600();
    titleLabel_->setBackgroundColor(UIColor::clearColor());
    titleLabel_->setFont(UIFont::systemFontOfSize(13));
    titleStrip_->addSubview(titleLabel_);
    auto line = make<UIView>(CGRect{0, 29.5, w, 0.5});
    line->setBackgroundColor(vx_grey_300());
    titleStrip_->addSubview(line);
    addSubview(titleStrip_);

    pageControl_ = make<UIPageControl>(CGRect{w - 130, h - 32, 120, 30});
    pageControl_->hidesForSinglePage = true;
    pageControl_->setNumberOfPages(0);
    pageControl_->currentPageIndicatorTintColor = vx_orange();
    pageControl_->pageIndicatorTintColor = UIColor::colorWithWhite(1, 0.3);
    addSubview(pageControl_);
}

// Moves only the dots, keeping them 13 from the right edge. The scroll view, title strip and cells
// take their sizes in reloadData.
void BannerView::layoutSubviews() {
    UIView::layoutSubviews();
    CGRect f = pageControl_->frame();
    f.origin.x = bounds().size.width - 13 - f.size.width;
    pageControl_->setFrame(f);
}

void BannerView::setData(const std::optional<std::vector<Ref<BannerModel>>>& data) {
    // An absent list leaves the present banners alone. An equal list is skipped too, but hasData_
    // lets a first empty list through, which would otherwise equal the initial data_. The
    // comparison is between the banner objects, so new objects with the same content do reload.
    if (!data || (hasData_ && *data == data_)) return;
    hasData_ = true;
    data_ = *data;
    dataArray_ = data_;
    // Banners A, B, C become the pages C, A, B, C, A. A single banner gets no copies and does not
    // scroll.
    if (data_.size() >= 2) {
        dataArray_.push_back(data_.front());
        dataArray_.insert(dataArray_.begin(), data_.back());
    }
    // An empty list after a full one clears the pages and stops the steps.
    reloadData();
    if (!data_.empty()) {
        CGRect f = pageControl_->frame();
        // The width depends on the number of dots, so x is worked out again to keep the right edge
        // in place.
        f.size = pageControl_->sizeForNumberOfPages(static_cast<long>(data_.size()));
        f.origin.x = bounds().size.width - 13 - f.size.width;
        pageControl_->setFrame(f);
    }
}

void BannerView::setIsNeedTitle(bool need) {
    isNeedTitle_ = need;
    if (hasData_) reloadData();
}

void BannerView::reloadData() {
    // Stops both timers first, so no step can arrive from the old list while the pages are
    // rebuilt.
    dropTimer();
    CGFloat w = bounds().size.width, h = bounds().size.height;
    const long pages = static_cast<long>(dataArray_.size());
    // With copies present, page 0 is the copy of the last banner, so the first real banner is page
    // 1.
    currentPageIndex = data_.size() > 1 ? 1 : 0;
    scrollView_->setContentOffset({pages > 1 ? w : 0, 0}, false);
    scrollView_->scrollEnabled = pages > 1;
    pageControl_->setNumberOfPages(static_cast<long>(data_.size()));
    pageControl_->setCurrentPage(0);
    scrollView_->setContentSize({w * pages, h});
    std::vector<Ref<BannerCellView>> old;
    // The scroll view may hold other subviews, so only banner cells are collected for reuse or
    // removal.
    for (auto& v : scrollView_->subviews())
        if (auto cell = std::dynamic_pointer_cast<BannerCellView>(v)) old.push_back(cell);
    // By page: a kept cell stays where it was in the list of subviews, a new one goes last.
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a->frame().origin.x < b->frame().origin.x; });
    if (isNeedTitle_) {
        scrollView_->setContentSize({w * pages, h - 30});
        scrollView_->setFrame({0, 0, w, h - 30});
        titleStrip_->setFrame({0, h - 30, w, 30});
        titleStrip_->setHidden(false);
        CGRect pf = pageControl_->frame();
        pf.origin.y = h - 32;
        pageControl_->setFrame(pf);
        CGRect lf = titleLabel_->frame();
        // Leaves the title 10 at the left and 35 plus the width of the dots at the right: at w =
        // 320 with dots 60 wide, the title gets 215.
        lf.size.width = w - 10 - 35 - pageControl_->sizeForNumberOfPages(static_cast<long>(data_.size())).width;
        titleLabel_->setFrame(lf);
        // The test keeps an empty list from being indexed: there both the index and the page count
        // are 0.
        if (currentPageIndex < pages) titleLabel_->setText(dataArray_[static_cast<size_t>(currentPageIndex)]->name.value_or(""));
    } else {
        scrollView_->setFrame({0, 0, w, h});
        titleStrip_->setHidden(true);
    }
    // Read only after the frame is set above, because the title strip takes 30 from the height and
    // the cells must fit what is left.
    CGSize cellSize = scrollView_->bounds().size;
    // A cell shows its banner's picture, read once when it is made: a page whose picture and size
    // are those of the cell there before keeps that cell (with the new banner for its tap), so a
    // reply with the same banners makes and decodes nothing again.
    for (long i = 0; i < pages; ++i) {
        const auto& banner = dataArray_[static_cast<size_t>(i)];
        const size_t at = static_cast<size_t>(i);
        Ref<BannerCellView> cell = at < old.size() ? old[at] : nullptr;
        const CGSize size = cell ? cell->bounds().size : CGSize{};
        if (cell && cell->model && cell->model->imgUrl == banner->imgUrl && size.width == cellSize.width &&
            size.height == cellSize.height) {
            // Clearing the slot marks the cell as kept, so the loop at the end removes only the
            // cells that no page took over.
            old[at] = nullptr;
            cell->model = banner;
        } else {
            cell = make<BannerCellView>(CGRect{0, 0, cellSize.width, cellSize.height}, banner);
            cell->setDelegate(self<BannerView>());
            scrollView_->addSubview(cell);
        }
        CGRect f = cell->frame();
        f.origin.x = w * static_cast<CGFloat>(i);
        cell->setFrame(f);
    }
    for (auto& cell : old)
        if (cell) cell->removeFromSuperview();
    // Fewer than two banners leave a single page or none, so no timer runs.
    if (pages > 1) initTimer();
}

void BannerView::initTimer() {
    // Dropping first means there is never more than one stepping timer, and it also clears the
    // restart timer that may have led here.
    dropTimer();
    // The timer holds the banner weakly, so it does not keep the view alive.
    Weak<BannerView> weak = self<BannerView>();
    timer_ = NSTimer::scheduledTimerWithTimeInterval(kStepSeconds, true, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->tick();
    });
    // A timer made while the banner is off screen (after a drag, on a reload) waits for awake.
    if (paused_) timer_->setFireDate(NSDate::distantFuture());
}

void BannerView::dropTimer() {
    if (timer_) timer_->invalidate();
    timer_ = nullptr;
    if (restartTimer_) restartTimer_->invalidate();
    restartTimer_ = nullptr;
}

void BannerView::tick() {
    // Steps only from a real page. With three banners that is index 1 to 3; on the copies at 0 and
    // 4 it waits for wrapAround to move to a real page. From index 3 it scrolls on to the copy at
    // 4, which keeps the movement in one direction.
    if (currentPageIndex < 1 || currentPageIndex >= static_cast<long>(dataArray_.size()) - 1) return;
    scrollView_->setContentOffset({static_cast<CGFloat>(currentPageIndex + 1) * bounds().size.width, 0}, true);
}

// Parks the timer instead of dropping it, so awake can resume it. The flag also covers a timer
// that initTimer makes later, while still paused.
void BannerView::pause() {
    paused_ = true;
    if (timer_) timer_->setFireDate(NSDate::distantFuture());
}

void BannerView::awake() {
    paused_ = false;
    // The next step comes a full interval after waking, so the banner does not jump the moment it
    // is back.
    if (timer_) timer_->setFireDate(NSDate::dateWithTimeIntervalSinceNow(kStepSeconds));
}

void BannerView::bannerCellViewTapAction(const Ref<BannerModel>& model) {
    // The delegate is held weakly; when it is gone the tap has no effect.
    if (auto d = delegate.lock()) d->bannerView_selectData(self<BannerView>(), model);
}

void BannerView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    if (data_.size() < 2) return;
    CGFloat w = scrollView->bounds().size.width;
    if (w <= 0) return;
    CGFloat x = scrollView->contentOffset().x;
    // Rounds to the nearest page, with the halfway point going to the next. At w = 320, x = 479
    // gives page 1 and x = 480 gives page 2.
    currentPageIndex = static_cast<long>(std::floor((x - 0.5 * w) / w)) + 1;
    long dot = currentPageIndex - 1;
    long last = static_cast<long>(data_.size()) - 1;
    // The copies would fall outside the dots, so the value is held in range: with three banners,
    // page 0 gives -1 and shows dot 0, and page 4 gives 3 and shows dot 2.
    pageControl_->setCurrentPage(dot < 0 ? 0 : dot > last ? last : dot);
    if (isNeedTitle_ && currentPageIndex >= 0 && currentPageIndex < static_cast<long>(dataArray_.size()))
        titleLabel_->setText(dataArray_[static_cast<size_t>(currentPageIndex)]->name.value_or(""));
}

// Stops the steps while a finger moves the pages; the end of the drag sets up the restart.
void BannerView::scrollViewWillBeginDragging(const Ref<UIScrollView>&) { dropTimer(); }

void BannerView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>&, bool) {
    Weak<BannerView> weak = self<BannerView>();
    // Cancels an earlier pending restart, so several quick drags lead to one restart, counted from
    // the last of them.
    if (restartTimer_) restartTimer_->invalidate();
    restartTimer_ = NSTimer::scheduledTimerWithTimeInterval(kRestartAfterDragSeconds, false, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->initTimer();
    });
}

// A drag ends in the first callback and a timer step in the second, so both need the jump.
void BannerView::scrollViewDidEndDecelerating(const Ref<UIScrollView>&) { wrapAround(); }
void BannerView::scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>&) { wrapAround(); }

// With three banners, page 0 jumps to page 3 and page 4 to page 1. Both ends of a jump show the
// same banner and the move is not animated, so it goes unseen. Without it the timer steps would
// stop at the last copy.
void BannerView::wrapAround() {
    CGFloat w = bounds().size.width;
    const long pages = static_cast<long>(dataArray_.size());
    if (currentPageIndex == 0) scrollView_->setContentOffset({static_cast<CGFloat>(pages - 2) * w, 0}, false);
    if (currentPageIndex == pages - 1) scrollView_->setContentOffset({w, 0}, false);
}
