#pragma once
// Attaches one pull-down header and one load-more footer to a scroll view and forwards the
// screen's calls to them. The scroll view holds them as subviews; the extension refers to
// them weakly. Every forwarding call does nothing on a scroll view without the view.

#include <functional>
#include <string>

#include "ui/base/refresh/VXRefreshFooterView.h"
#include "ui/base/refresh/VXRefreshHeaderView.h"

namespace UIScrollView_VXRefresh {
Ref<VXRefreshHeaderView> header(const Ref<UIScrollView>& scrollView);
void setHeader(const Ref<UIScrollView>& scrollView, const Ref<VXRefreshHeaderView>& header);
Ref<VXRefreshFooterView> footer(const Ref<UIScrollView>& scrollView);
void setFooter(const Ref<UIScrollView>& scrollView, const Ref<VXRefreshFooterView>& footer);

// The header (made and attached on the first call), whose target and action are replaced.
Ref<VXRefreshHeaderView> ensureHeader(const Ref<UIScrollView>& scrollView);
Ref<VXRefreshFooterView> ensureFooter(const Ref<UIScrollView>& scrollView);

template <class T> void addHeaderWithTarget(const Ref<UIScrollView>& scrollView, const Ref<T>& target, void (T::*action)()) {
    if (auto h = ensureHeader(scrollView)) h->setBeginRefreshingTarget(target, action);
}
void addHeaderWithCallback(const Ref<UIScrollView>& scrollView, std::function<void()> callback);
template <class T> void addFooterWithTarget(const Ref<UIScrollView>& scrollView, const Ref<T>& target, void (T::*action)()) {
    if (auto f = ensureFooter(scrollView)) f->setBeginRefreshingTarget(target, action);
}
void addFooterWithCallback(const Ref<UIScrollView>& scrollView, std::function<void()> callback);

void removeHeader(const Ref<UIScrollView>& scrollView);
void removeFooter(const Ref<UIScrollView>& scrollView);
void headerBeginRefreshing(const Ref<UIScrollView>& scrollView);
void headerEndRefreshing(const Ref<UIScrollView>& scrollView);
void footerBeginRefreshing(const Ref<UIScrollView>& scrollView);
void footerEndRefreshing(const Ref<UIScrollView>& scrollView);

void setHeaderHidden(const Ref<UIScrollView>& scrollView, bool hidden);
bool isHeaderHidden(const Ref<UIScrollView>& scrollView);
void setFooterHidden(const Ref<UIScrollView>& scrollView, bool hidden);
bool isFooterHidden(const Ref<UIScrollView>& scrollView);
void setHasNoMoreData(const Ref<UIScrollView>& scrollView, bool value);
bool isHasNoMoreData(const Ref<UIScrollView>& scrollView);
void setAutoLoadMore(const Ref<UIScrollView>& scrollView, bool value);
bool isAutoLoadMore(const Ref<UIScrollView>& scrollView);
void setFastLoad(const Ref<UIScrollView>& scrollView, bool value);
bool isFastLoad(const Ref<UIScrollView>& scrollView);

void setHeaderPullToRefreshText(const Ref<UIScrollView>& scrollView, const std::string& text);
void setHeaderReleaseToRefreshText(const Ref<UIScrollView>& scrollView, const std::string& text);
void setHeaderRefreshingText(const Ref<UIScrollView>& scrollView, const std::string& text);
std::string headerPullToRefreshText(const Ref<UIScrollView>& scrollView);
std::string headerReleaseToRefreshText(const Ref<UIScrollView>& scrollView);
std::string headerRefreshingText(const Ref<UIScrollView>& scrollView);
void setFooterPullToRefreshText(const Ref<UIScrollView>& scrollView, const std::string& text);
void setFooterReleaseToRefreshText(const Ref<UIScrollView>& scrollView, const std::string& text);
void setFooterRefreshingText(const Ref<UIScrollView>& scrollView, const std::string& text);
std::string footerPullToRefreshText(const Ref<UIScrollView>& scrollView);
std::string footerReleaseToRefreshText(const Ref<UIScrollView>& scrollView);
std::string footerRefreshingText(const Ref<UIScrollView>& scrollView);
}  // namespace UIScrollView_VXRefresh
