#pragma once
// What the refresh table and collection views share over their platform base: the header and
// footer attached with the view's own actions, the two switches, and the refresh delegate
// taken from the delegate.

#include "ui/base/refresh/RefreshDelegate.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

template <class Base, class Delegate> class RefreshListView : public Base {
public:
    using Base::Base;

    bool canEnableRefresh() const { return canEnableRefresh_; }
    // Shows the header; off hides it and ends its refresh.
    void setCanEnableRefresh(bool enable) {
        canEnableRefresh_ = enable;
        auto me = scrollView();
        UIScrollView_VXRefresh::setHeaderHidden(me, !enable);
        if (!enable) UIScrollView_VXRefresh::headerEndRefreshing(me);
    }
    bool canEnableLoadMore() const { return canEnableLoadMore_; }
    // The footer stays below the content while on; off ends its load and hides it.
    void setCanEnableLoadMore(bool enable) {
        canEnableLoadMore_ = enable;
        auto me = scrollView();
        UIScrollView_VXRefresh::setHasNoMoreData(me, !enable);
        UIScrollView_VXRefresh::setAutoLoadMore(me, enable);
        if (enable) {
            UIScrollView_VXRefresh::setFooterHidden(me, false);
        } else {
            UIScrollView_VXRefresh::footerEndRefreshing(me);
            UIScrollView_VXRefresh::setFooterHidden(me, true);
        }
    }

    Weak<RefreshDelegate> refreshDelegate() const { return refreshDelegate_; }
    void setRefreshDelegate(const Weak<RefreshDelegate>& delegate) { refreshDelegate_ = delegate; }

    // A delegate that is not nil also becomes the refresh delegate (nil when it does not
    // adopt the protocol); a nil delegate leaves the refresh delegate as it was.
    void setDelegate(const Weak<Delegate>& delegate) {
        Base::setDelegate(delegate);
        takeRefreshDelegate(delegate);
    }
    void setDelegate(const Weak<UIScrollViewDelegate>& delegate) override {
        Base::setDelegate(delegate);
        takeRefreshDelegate(delegate);
    }
    template <class T>
    requires std::is_base_of_v<Delegate, T>
    void setDelegate(const Ref<T>& delegate) { setDelegate(Weak<Delegate>(std::static_pointer_cast<Delegate>(delegate))); }

    // The header's and the footer's actions.
    void headerRereshing() {
        if (auto d = refreshDelegate_.lock()) d->refreshViewDidStartRefreshing(scrollView());
    }
    void footerRereshing() {
        if (auto d = refreshDelegate_.lock()) d->refreshViewViewDidStartLoading(scrollView());
    }

protected:
    // Run once from the view's didInit.
    void attachRefreshViews(bool refreshOn) {
        auto me = this->template self<RefreshListView>();
        UIScrollView_VXRefresh::addHeaderWithTarget(me, me, &RefreshListView::headerRereshing);
        UIScrollView_VXRefresh::addFooterWithTarget(me, me, &RefreshListView::footerRereshing);
        setCanEnableRefresh(refreshOn);
        setCanEnableLoadMore(false);
    }

private:
    Ref<UIScrollView> scrollView() { return this->template self<UIScrollView>(); }
    template <class D> void takeRefreshDelegate(const Weak<D>& delegate) {
        if (auto d = delegate.lock()) refreshDelegate_ = std::dynamic_pointer_cast<RefreshDelegate>(d);
    }
    bool canEnableRefresh_ = false;
    bool canEnableLoadMore_ = false;
    Weak<RefreshDelegate> refreshDelegate_;
};
