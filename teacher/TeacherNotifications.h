#pragma once
// The teacher pages' notification names.

inline constexpr const char* kAppTeacherDetailRefreshNotification = "kAppTeacherDetailRefreshNotification";
