#pragma once
// The orders' notification names.

inline constexpr const char* kAppOrderVCRefreshNotification = "kAppOrderVCRefreshNotification";
