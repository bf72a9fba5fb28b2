#pragma once
// The widgets' notification names.

inline constexpr const char* kAMTagViewNotification = "AMTagViewNotification";
