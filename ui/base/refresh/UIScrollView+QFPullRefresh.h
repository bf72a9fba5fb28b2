#pragma once
// Attaches at most one refresh band and one load-more band of the second pull-to-refresh
// mechanism to a scroll view and forwards the screen's calls; every call does nothing on a
// scroll view without the band concerned. The flags of UIScrollView(QFTableViewPrivate) say
// which band is held open, so that both bands compute the same content inset.

#include <functional>
#include <string>

#include "ui/base/refresh/QFPullToRefreshView.h"

namespace UIScrollView_QFTableViewPrivate {
bool isPullToRefreshEnabled(const Ref<UIScrollView>& scrollView);
void setIsPullToRefreshEnabled(const Ref<UIScrollView>& scrollView, bool open);
bool isPullToLoadMoreEnabled(const Ref<UIScrollView>& scrollView);
void setIsPullToLoadMoreEnabled(const Ref<UIScrollView>& scrollView, bool open);
}  // namespace UIScrollView_QFTableViewPrivate

namespace UIScrollView_QFPullRefresh {
void qf_setPullToRefreshHandler(const Ref<UIScrollView>& scrollView, std::function<void()> handler,
                                long scrollOrientationType = 0);
void qf_setPullToLoadMoreHandler(const Ref<UIScrollView>& scrollView, std::function<void()> handler,
                                 long scrollOrientationType = 0);
void qf_pullToRefresh(const Ref<UIScrollView>& scrollView);
void qf_pullToLoadMore(const Ref<UIScrollView>& scrollView);
void qf_refreshFinished(const Ref<UIScrollView>& scrollView);
void qf_loadMoreFinished(const Ref<UIScrollView>& scrollView);
Ref<UILabel> qf_pullToRefreshLabel(const Ref<UIScrollView>& scrollView);
Ref<UILabel> qf_pullToLoadMoreLabel(const Ref<UIScrollView>& scrollView);
void qf_setPullToRefreshViewBackgroundColor(const Ref<UIScrollView>& scrollView, const Ref<UIColor>& color);
void qf_setPullToLoadMoreViewBackgroundColor(const Ref<UIScrollView>& scrollView, const Ref<UIColor>& color);
void qf_setPullToRefreshViewPullingText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToRefreshViewReleaseText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToRefreshViewLoadingText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToRefreshViewLoadedText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToLoadMoreViewPullingText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToLoadMoreViewReleaseText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToLoadMoreViewLoadingText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToLoadMoreViewLoadedText(const Ref<UIScrollView>& scrollView, const std::string& text);
void qf_setPullToLoadMoreViewState(const Ref<UIScrollView>& scrollView, long state);
Ref<QFPullToRefreshView> qf_pullToRefreshView(const Ref<UIScrollView>& scrollView);
void setQf_pullToRefreshView(const Ref<UIScrollView>& scrollView, const Ref<QFPullToRefreshView>& view);
Ref<QFPullToRefreshView> qf_pullToLoadMoreView(const Ref<UIScrollView>& scrollView);
void setQf_pullToLoadMoreView(const Ref<UIScrollView>& scrollView, const Ref<QFPullToRefreshView>& view);
}  // namespace UIScrollView_QFPullRefresh
