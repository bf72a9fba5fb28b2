#pragma once
// A pull-down hint over a scroll view: "下拉,返回老师详情", "释放,返回老师详情" once pulled 44
// points, and on release there a spinner and a word to the delegate.

#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"

class NLPullDownRefreshViewDelegate {
public:
    virtual ~NLPullDownRefreshViewDelegate() = default;
    virtual void pullDownRefreshDidFinish() {}
};

class NLPullDownRefreshView : public UIView {
public:
    using UIView::UIView;
    void didInit() override;
    static constexpr double kThreshold = -44;

    Weak<NLPullDownRefreshViewDelegate> delegate;
    Weak<UIScrollView> owner;
    Ref<UILabel> refreshLabel;
    Ref<UIActivityIndicatorView> refreshSpinner;
    void setupWithOwner(const Ref<UIScrollView>& scrollView, const Weak<NLPullDownRefreshViewDelegate>& delegate);
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView);
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);
    void scrollViewDidEndDragging(const Ref<UIScrollView>& scrollView, bool decelerate);
    void startLoading();
    void stopLoading();
    bool isLoading() const { return isLoading_; }

private:
    bool isDragging_ = false;
    bool isLoading_ = false;
};
