#pragma once
// The pull-to-refresh view a table screen attaches above its content: pulled past its own
// height and let go, it holds itself open and runs its action; the screen ends the load with
// stopAnimating. What it shows is a custom view per state.

#include <functional>
#include <map>

#include "platform/uikit/scrolling/UIScrollView.h"

typedef enum {
    PullToRefreshStateStopped = 0,
    PullToRefreshStateTriggered = 1,
    PullToRefreshStateLoading = 2,
    PullToRefreshStateAll = 10,
} PullToRefreshState;

class PullToRefreshView : public UIView {
public:
    static constexpr CGFloat kViewHeight = 60;

    explicit PullToRefreshView(const Ref<UIScrollView>& scrollView);
    ~PullToRefreshView() override;

    long state() const { return state_; }
    std::function<void()> pullToRefreshActionHandler;
    // The scroll view's top inset while the view is not held open.
    CGFloat originalTopInset() const { return originalTopInset_; }

    // A view for one state, or for all of them with PullToRefreshStateAll.
    void setCustomView(const Ref<UIView>& view, long state);
    Ref<UIView> customViewForState(long state) const;

    // Holds the view open and runs the action, as a release past the threshold does.
    void startAnimating();
    void stopAnimating();

    // Follows the scroll view's offset while true.
    bool isObserving() const { return observing_; }
    void setObserving(bool observing);

private:
    void setState(long state);
    void scrollViewDidScroll(CGPoint offset);
    void showCustomViewForState();
    void setTopInset(CGFloat top);
    Weak<UIScrollView> scrollView_;
    long state_ = PullToRefreshStateStopped;
    CGFloat originalTopInset_ = 0;
    bool observing_ = false;
    bool registered_ = false;
    bool settingInset_ = false;
    std::map<long, Ref<UIView>> customViews_;
    Ref<UIView> shownCustomView_;
};
