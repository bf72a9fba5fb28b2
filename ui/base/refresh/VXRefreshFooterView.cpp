#include "ui/base/refresh/VXRefreshFooterView.h"

#include <algorithm>

#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/detail/GIFImageView.h"

Ref<VXRefreshFooterView> VXRefreshFooterView::footer() { return make<VXRefreshFooterView>(); }

void VXRefreshFooterView::didInit() {
    VXRefreshBaseView::didInit();
    setPullToRefreshText(VXRefreshFooterPullToRefresh);
    setReleaseToRefreshText(VXRefreshFooterReleaseToRefresh);
    setRefreshingText(VXRefreshFooterRefreshing);
}

void VXRefreshFooterView::layoutSubviews() {
    VXRefreshBaseView::layoutSubviews();
    CGRect f = frame();
    if (f.size.height != kFooterHeight) {
        f.size.height = kFooterHeight;
        setFrame(f);
    }
    statusLabel()->setFrame(bounds());
}

void VXRefreshFooterView::willMoveToSuperview(const Ref<UIView>& newSuperview) {
    if (auto old = scrollView()) old->contentSizeKVO.removeObservers(this);
    VXRefreshBaseView::willMoveToSuperview(newSuperview);
    auto sv = scrollView();
    if (!sv) return;
    Weak<VXRefreshFooterView> weak = self<VXRefreshFooterView>();
    sv->contentSizeKVO.observe(self(), [weak](const CGSize&, const CGSize&) {
        if (auto me = weak.lock(); me && me->reactsToScrollView()) me->adjustFrameWithContentSize();
    });
    adjustFrameWithContentSize();
    if (autoLoadMore_) {
        scrollViewOriginalInset.bottom = kFooterHeight;
    } else {
        scrollViewOriginalInset = sv->contentInset();
    }
}

void VXRefreshFooterView::setAutoLoadMore(bool autoLoadMore) {
    autoLoadMore_ = autoLoadMore;
    auto sv = scrollView();
    if (autoLoadMore) {
        scrollViewOriginalInset.bottom = kFooterHeight;
        if (sv) {
            UIEdgeInsets inset = sv->contentInset();
            inset.bottom = kFooterHeight;
            sv->setContentInset(inset);
        }
    } else if (sv) {
        scrollViewOriginalInset = sv->contentInset();
        scrollViewOriginalInset.bottom = 0;
    }
}

void VXRefreshFooterView::setHasNoMoreData(bool hasNoMoreData) {
    hasNoMoreData_ = hasNoMoreData;
    auto sv = scrollView();
    if (!hasNoMoreData && autoLoadMore_ && sv) {
        UIEdgeInsets inset = sv->contentInset();
        inset.bottom = kFooterHeight;
        sv->setContentInset(inset);
    }
}

CGFloat VXRefreshFooterView::heightForContentBreakView() const {
    auto sv = scrollView();
    if (!sv) return 0;
    CGFloat visible = sv->frame().size.height - scrollViewOriginalInset.bottom - scrollViewOriginalInset.top;
    return sv->contentSize().height - visible;
}

CGFloat VXRefreshFooterView::happenOffsetY() const {
    CGFloat delta = heightForContentBreakView();
    return (delta > 0 ? delta : 0) - scrollViewOriginalInset.bottom - scrollViewOriginalInset.top;
}

long VXRefreshFooterView::totalDataCountInScrollView() const {
    auto sv = scrollView();
    long total = 0;
    if (auto table = std::dynamic_pointer_cast<UITableView>(sv)) {
        for (long s = 0, n = table->numberOfSections(); s < n; ++s) total += table->numberOfRowsInSection(s);
    } else if (auto collection = std::dynamic_pointer_cast<UICollectionView>(sv)) {
        for (long s = 0, n = collection->numberOfSections(); s < n; ++s) total += collection->numberOfItemsInSection(s);
    }
    return total;
}

void VXRefreshFooterView::adjustFrameWithContentSize() {
    auto sv = scrollView();
    if (!sv) return;
    CGFloat visible = sv->frame().size.height - scrollViewOriginalInset.top - scrollViewOriginalInset.bottom;
    CGRect f = frame();
    f.origin.y = std::max(sv->contentSize().height, visible);
    setFrame(f);
}

void VXRefreshFooterView::scrollViewContentOffsetDidChange() {
    if (state_ == VXRefreshStateRefreshing) return;
    adjustStateWithContentOffset();
}

void VXRefreshFooterView::adjustStateWithContentOffset() {
    auto sv = scrollView();
    if (!sv) return;
    CGFloat y = sv->contentOffset().y;
    CGFloat trigger = happenOffsetY();
    if (y <= trigger) return;
    if (fastLoad_) {
        setState(VXRefreshStateRefreshing);
    } else if (sv->isDragging()) {
        if (y > trigger + kFooterHeight && state_ == VXRefreshStateIdle) setState(VXRefreshStateReleaseToRefresh);
        else if (y <= trigger + kFooterHeight && state_ == VXRefreshStateReleaseToRefresh) setState(VXRefreshStateIdle);
    } else if (state_ == VXRefreshStateReleaseToRefresh) {
        setState(VXRefreshStateRefreshing);
    }
}

void VXRefreshFooterView::setState(int32_t state) {
    if (state == state_) return;
    int32_t old = state_;
    auto sv = scrollView();
    if (old != VXRefreshStateRefreshing && sv) {
        if (autoLoadMore_) scrollViewOriginalInset.bottom = kFooterHeight;
        else scrollViewOriginalInset = sv->contentInset();
    }
    VXRefreshBaseView::setState(state);
    // The footer shows no arrow and no mascot while loading or idle, also before it has a scroll
    // view: its first idle state comes from the base's set-up, before it is attached.
    if (state == VXRefreshStateRefreshing || state == VXRefreshStateIdle) {
        arrowImage()->setHidden(true);
        emojiGifImageView()->setHidden(true);
    }
    if (!sv) return;
    if (state == VXRefreshStateRefreshing) {
        lastRefreshCount = int32_t(totalDataCountInScrollView());
        CGFloat delta = heightForContentBreakView();
        CGFloat bottom = delta < 0 ? kFooterHeight - delta : kFooterHeight;
        UIView::animateWithDuration(0.25, [sv, bottom] {
            UIEdgeInsets inset = sv->contentInset();
            inset.bottom = bottom;
            sv->setContentInset(inset);
        });
    } else if (state == VXRefreshStateIdle) {
        if (old != VXRefreshStateRefreshing) return;
        CGFloat bottom = hasNoMoreData_ ? 0 : scrollViewOriginalInset.bottom;
        UIView::animateWithDuration(0.4, [sv, bottom] {
            UIEdgeInsets inset = sv->contentInset();
            inset.bottom = bottom;
            sv->setContentInset(inset);
        });
        if (heightForContentBreakView() > 0 && totalDataCountInScrollView() != lastRefreshCount)
            sv->setContentOffset(sv->contentOffset());
    }
}
