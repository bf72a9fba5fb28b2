#pragma once
// The pull-to-load header above the first row of the message list: a pull past the top while
// older messages remain shows the spinner, and once the scroll settles with the finger up the
// list is asked for an older page. It knows nothing of messages.

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class VXChatLoadMoreHeadView;

class VXChatLoadMoreHeadViewDelegate {
public:
    virtual ~VXChatLoadMoreHeadViewDelegate() = default;
    virtual void vxChatLoadMoreHeadViewDidTriggerRefresh(const Ref<VXChatLoadMoreHeadView>& view) = 0;
};

class VXChatLoadMoreHeadView : public UIView {
public:
    enum : int32_t { kStateIdle = 0, kStateLoading = 1, kStatePulled = 2 };
    static constexpr CGFloat kHeight = 40;
    static constexpr double kTriggerDelay = 0.1;

    using UIView::UIView;
    void didInit() override;

    int32_t state() const { return state_; }
    void setState(int32_t state);
    bool canLoadMore = false;
    Weak<VXChatLoadMoreHeadViewDelegate> delegate;
    Ref<UIActivityIndicatorView> activityView;

    // Forwarded by the list from its table.
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView);
    // After the list has set `canLoadMore` from a page's has-more answer.
    void vxChatLoadMoreHeadViewScrollViewDataSourceDidFinishedLoading(const Ref<UIScrollView>& scrollView);

    void layoutSubviews() override;

private:
    int32_t state_ = kStateIdle;
};
