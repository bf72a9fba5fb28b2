#pragma once
// The app's own events, which many subsystems post and observe: login and logout, the shell's
// life-cycle, push and link hand-overs, the chat badge, the tab bar's badge requests, and the
// location service's results.

inline constexpr const char* kAppLoginInNotification = "kAppLoginInNotification";
inline constexpr const char* kAppLoginOutNotification = "kAppLoginOutNotification";
inline constexpr const char* kAppEnterBackgroundNotification = "kAppEnterBackgroundNotification";
inline constexpr const char* kAppRemoteNotification = "kAppRemoteNotification";
inline constexpr const char* kAppOpenByUrlNotification = "AppOpenByUrl";
inline constexpr const char* kDidUpdateChatUnReadNumberNotification = "kDidUpdateChatUnReadNumberNotification";
inline constexpr const char* kAppWXPayNotification = "kAppWXPayNotification";
inline constexpr const char* kCustomTabBarDiscoverAddbadgeNotification = "kCustomTabBarDiscoverAddbadgeNotification";
inline constexpr const char* kCustomTabBarTapMessageNotification = "kCustomTabBarTapMessageNotification";
inline constexpr const char* kCustomTabBarDiscoverDissmissbadgeNotification = "kCustomTabBarDiscoverDissmissbadgeNotification";
inline constexpr const char* kAppLocateSuccessNotification = "kAppLocateSuccessNotification";
inline constexpr const char* kAppLocationClosedNotification = "kAppLocationClosedNotification";
inline constexpr const char* kAppLocateFailNotification = "kAppLocateFailNotification";
// The order lists reload: an order changed, or an evaluation of one was sent.
inline constexpr const char* kAppOrderVCRefreshNotification = "kAppOrderVCRefreshNotification";
// A booking was sent: pages that list the student's teachers refresh.
inline constexpr const char* kAppRefreashTheView = "kAppRefreashTheView";
