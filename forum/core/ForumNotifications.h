#pragma once
// The forum library's notification names.

inline constexpr const char* BBSMessageUnreadCountDidChangeNotification = "BBSMessageUnreadCountDidChangeNotification";
