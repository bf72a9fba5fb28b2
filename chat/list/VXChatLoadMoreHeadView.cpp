/*
 * Runs the header through a cycle of idle, pulled and loading. A scroll above the top moves it
 * from idle to pulled, the end of the deceleration leads to loading and the delegate's call, and
 * the finish call returns it to idle. The spinner's visibility follows the state.
 */
#include "chat/list/VXChatLoadMoreHeadView.h"

#include "platform/foundation/threads/Dispatch.h"
#include "ui/base/categories/UIScrollView+Extension.h"

void VXChatLoadMoreHeadView::didInit() {
    UIView::didInit();
    activityView = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    addSubview(activityView);
    setState(kStateIdle);
}

void VXChatLoadMoreHeadView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGSize size = bounds().size;
    activityView->setFrame({(size.width - 20) / 2, (size.height - 20) / 2, 20, 20});
}

void VXChatLoadMoreHeadView::setState(int32_t state) {
    if (state == kStateLoading || state == kStatePulled) {
        activityView->startAnimating();
        setHidden(false);
    } else {
        activityView->stopAnimating();
        setHidden(true);
    }
    state_ = state;
}

void VXChatLoadMoreHeadView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    // Leaving idle here makes the many scroll events of one pull act only once.
    if (!scrollView || state_ != kStateIdle || !canLoadMore || scrollView->contentOffset().y >= 0) return;
    setState(kStatePulled);
    // The top inset holds the list down by the header's height, so the spinner stays visible after
    // the bounce.
    UIScrollView_Extension::setContentInsetTop(scrollView, kHeight);
    CGRect f = frame();
    // Places the header directly above the content: with a height of 40 it sits at y = -40.
    f.origin.y = -f.size.height;
    setFrame(f);
}

void VXChatLoadMoreHeadView::scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) {
    if (!scrollView || state_ != kStatePulled || scrollView->isTracking() || delegate.expired()) return;
    // The header stays alive until the trigger has run.
    auto me = self<VXChatLoadMoreHeadView>();
    dispatch_after(dispatch_time(DISPATCH_TIME_NOW, static_cast<int64_t>(kTriggerDelay * NSEC_PER_SEC)),
                   dispatch_get_main_queue(), [me] {
                       me->setState(kStateLoading);
                       if (auto d = me->delegate.lock()) d->vxChatLoadMoreHeadViewDidTriggerRefresh(me);
                   });
}

void VXChatLoadMoreHeadView::vxChatLoadMoreHeadViewScrollViewDataSourceDidFinishedLoading(const Ref<UIScrollView>& scrollView) {
    if (scrollView) {
        if (canLoadMore) {
            // Content that fits in the frame leaves nothing to scroll, so further loading is
            // switched off.
            if (scrollView->contentSize().height > scrollView->frame().size.height)
                UIScrollView_Extension::setContentInsetTop(scrollView, kHeight);
            else canLoadMore = false;
        } else {
            UIScrollView_Extension::setContentInsetTop(scrollView, 0);
        }
    }
    Weak<VXChatLoadMoreHeadView> weak = weakSelf<VXChatLoadMoreHeadView>();
    // Idle is set in a later turn of the main queue; until then, scroll events caused by the inset
    // change above cannot start a new pull.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto me = weak.lock()) me->setState(kStateIdle);
    });
}
