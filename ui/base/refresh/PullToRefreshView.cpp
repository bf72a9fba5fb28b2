#include "ui/base/refresh/PullToRefreshView.h"

PullToRefreshView::PullToRefreshView(const Ref<UIScrollView>& scrollView)
    : UIView(CGRect{0, -kViewHeight, scrollView ? scrollView->bounds().size.width : 0, kViewHeight}),
      scrollView_(scrollView) {
    autoresizingMask = UIViewAutoresizingFlexibleWidth;
    if (scrollView) originalTopInset_ = scrollView->contentInset().top;
}

PullToRefreshView::~PullToRefreshView() {
    if (auto scroll = scrollView_.lock()) {
        scroll->contentOffsetKVO.removeObservers(this);
        scroll->contentInsetKVO.removeObservers(this);
    }
}

void PullToRefreshView::setCustomView(const Ref<UIView>& view, long state) {
    if (state == PullToRefreshStateAll) {
        for (long s : {PullToRefreshStateStopped, PullToRefreshStateTriggered, PullToRefreshStateLoading}) customViews_[s] = view;
    } else {
        customViews_[state] = view;
    }
    showCustomViewForState();
}

Ref<UIView> PullToRefreshView::customViewForState(long state) const {
    auto it = customViews_.find(state);
    return it == customViews_.end() ? nullptr : it->second;
}

void PullToRefreshView::showCustomViewForState() {
    auto wanted = customViewForState(state_);
    if (wanted == shownCustomView_) return;
    if (shownCustomView_) shownCustomView_->removeFromSuperview();
    shownCustomView_ = wanted;
    if (wanted) addSubview(wanted);
}

void PullToRefreshView::setObserving(bool observing) {
    auto scroll = scrollView_.lock();
    observing_ = observing && scroll;
    if (!observing_ || registered_) return;
    // Registered once, on the first showing, and kept: whoever observes the offset after the
    // view was attached reads the state this view has already moved to.
    registered_ = true;
    originalTopInset_ = scroll->contentInset().top;
    Weak<PullToRefreshView> weak = self<PullToRefreshView>();
    scroll->contentOffsetKVO.observe(self(), [weak](const CGPoint&, const CGPoint& offset) {
        auto me = weak.lock();
        if (me && me->observing_) me->scrollViewDidScroll(offset);
    });
    // The owner may move the content's top (a bar shown or hidden) while the view is closed.
    scroll->contentInsetKVO.observe(self(), [weak](const UIEdgeInsets&, const UIEdgeInsets& inset) {
        auto me = weak.lock();
        if (!me || me->settingInset_ || me->state_ == PullToRefreshStateLoading) return;
        me->originalTopInset_ = inset.top;
    });
}

void PullToRefreshView::scrollViewDidScroll(CGPoint offset) {
    auto scroll = scrollView_.lock();
    if (!scroll || state_ == PullToRefreshStateLoading) return;
    const CGFloat threshold = frame().origin.y - originalTopInset_;
    if (!scroll->isDragging() && state_ == PullToRefreshStateTriggered) setState(PullToRefreshStateLoading);
    else if (offset.y < threshold && scroll->isDragging() && state_ == PullToRefreshStateStopped)
        setState(PullToRefreshStateTriggered);
    else if (offset.y >= threshold && state_ != PullToRefreshStateStopped) setState(PullToRefreshStateStopped);
}

void PullToRefreshView::startAnimating() {
    if (state_ == PullToRefreshStateLoading) return;
    setState(PullToRefreshStateLoading);
}

void PullToRefreshView::stopAnimating() { setState(PullToRefreshStateStopped); }

void PullToRefreshView::setTopInset(CGFloat top) {
    auto scroll = scrollView_.lock();
    if (!scroll) return;
    auto inset = scroll->contentInset();
    inset.top = top;
    settingInset_ = true;
    scroll->setContentInset(inset);
    settingInset_ = false;
}

void PullToRefreshView::setState(long state) {
    if (state == state_) return;
    const long previous = state_;
    state_ = state;
    showCustomViewForState();
    auto scroll = scrollView_.lock();
    if (state == PullToRefreshStateLoading) {
        setTopInset(originalTopInset_ + kViewHeight);
        // Held open where the finger let go, or brought into sight when started by code.
        if (scroll && scroll->contentOffset().y > -(originalTopInset_ + kViewHeight) && !scroll->isDragging())
            scroll->setContentOffset({scroll->contentOffset().x, -(originalTopInset_ + kViewHeight)});
        if (pullToRefreshActionHandler) {
            auto action = pullToRefreshActionHandler;  // the action may replace itself
            action();
        }
    } else if (previous == PullToRefreshStateLoading && state == PullToRefreshStateStopped) {
        setTopInset(originalTopInset_);
        if (scroll && scroll->contentOffset().y < -originalTopInset_ && !scroll->isDragging())
            scroll->setContentOffset({scroll->contentOffset().x, -originalTopInset_});
    }
}
