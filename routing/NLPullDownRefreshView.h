#pragma once
// The pull-down header of the teacher pages' embedded web content: above its owner scroll
// view it tells the user to pull, then to release, and released at 44 points or more it turns
// its spinner and tells its delegate, which leads the user back to the teacher detail page.

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UIScrollView.h"

class NLPullDownRefreshViewDelegate {
public:
    virtual ~NLPullDownRefreshViewDelegate() = default;
    virtual void pullDownRefreshDidFinish() {}
};

class NLPullDownRefreshView : public UIView {
public:
    static constexpr double kTriggerHeight = 44;
    static constexpr const char* kPullText = "下拉,返回老师详情";
    static constexpr const char* kReleaseText = "释放,返回老师详情";

    explicit NLPullDownRefreshView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    // Keeps the owner and the delegate (both weakly) and goes onto the owner.
    void setupWithOwner_delegate(const Ref<UIScrollView>& owner, const Weak<NLPullDownRefreshViewDelegate>& delegate);
    // The owner's scroll events, passed on by whoever is its delegate.
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView);
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView);
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate);
    void stopLoading();

    bool isLoading() const { return loading_; }
    Ref<UILabel> label;
    Ref<UIActivityIndicatorView> spinner;

private:
    static double pulled(const Ref<UIScrollView>& scrollView) { return -scrollView->contentOffset().y; }
    Weak<UIScrollView> owner_;
    Weak<NLPullDownRefreshViewDelegate> delegate_;
    bool dragging_ = false;
    bool loading_ = false;
};
