#pragma once
// Texts, keys and states shared by the pull-down header and the load-more footer.

#include <cstdint>

inline constexpr const char* VXRefreshHeaderPullToRefresh = "下拉即可刷新...";
inline constexpr const char* VXRefreshHeaderReleaseToRefresh = "释放即可刷新...";
inline constexpr const char* VXRefreshHeaderRefreshing = "加载中...";
inline constexpr const char* VXRefreshFooterPullToRefresh = "上拉加载更多";
inline constexpr const char* VXRefreshFooterReleaseToRefresh = "松开加载更多";
inline constexpr const char* VXRefreshFooterRefreshing = "加载中...";
inline constexpr const char* VXRefreshHeaderTimeKey = "RefreshHeaderView";
inline constexpr const char* VXRefreshContentOffset = "contentOffset";
inline constexpr const char* VXRefreshContentSize = "contentSize";

typedef enum : int32_t {
    VXRefreshStateReleaseToRefresh = 1,
    VXRefreshStateIdle = 2,
    VXRefreshStateRefreshing = 3,
    VXRefreshStatePending = 4,
} VXRefreshState;
