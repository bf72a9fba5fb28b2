#pragma once
// The multi-select delete bars' notification names: select all and unselect all, for the
// play-history kind of bar (type 0) and the offline cache's (type 1). No sender, no user info.

inline constexpr const char* kVXPlayHistoryDeleteViewSelectAllNotification = "VXPlayHistoryDeleteViewSelectAllNotification";
inline constexpr const char* kVXPlayHistoryDeleteViewUnSelectAllNotificaiton = "VXPlayHistoryDeleteViewUnSelectAllNotificaiton";
inline constexpr const char* kVXCacheVideoDeleteViewSelectAllNotification = "VXCacheVideoDeleteViewSelectAllNotification";
inline constexpr const char* kVXCacheVideoDeleteViewUnSelectAllNotificaiton = "VXCacheVideoDeleteViewUnSelectAllNotificaiton";
