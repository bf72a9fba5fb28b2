/*
 * Holds the string constants that posters and observers of the home refresh notifications must
 * share.
 */
#pragma once
// The home tab's notification names.

inline constexpr const char* kAppHomeShouldRefreshNotification = "AppHomeShouldRefresh";
inline constexpr const char* kNewsPullRefreshBeginNotification = "kNewsPullRefreshBeginNotification";
inline constexpr const char* kNewsPullRefreshEndNotification = "kNewsPullRefreshEndNotification";
