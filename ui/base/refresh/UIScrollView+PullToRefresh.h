#pragma once
// Attaches one pull-to-refresh view to a scroll view; a later attach replaces the action.

#include <functional>

#include "ui/base/refresh/PullToRefreshView.h"

namespace UIScrollView_PullToRefresh {
// Attaching shows the view.
void addPullToRefreshWithActionHandler(const Ref<UIScrollView>& scrollView, std::function<void()> handler);
Ref<PullToRefreshView> pullToRefreshView(const Ref<UIScrollView>& scrollView);
bool showsPullToRefresh(const Ref<UIScrollView>& scrollView);
// Does nothing on a scroll view without the view.
void setShowsPullToRefresh(const Ref<UIScrollView>& scrollView, bool shows);
}  // namespace UIScrollView_PullToRefresh
