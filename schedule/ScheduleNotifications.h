#pragma once
// The schedule's notifications.

// A lesson action changed a lesson: the timetable reloads its window (object and user info unread).
inline constexpr const char* kAppScheduleVCRefreshNotification = "kAppScheduleVCRefreshNotification";
// Posted with the new date as the object on every set of the timetable's current date.
inline constexpr const char* FFDateManagerDateChangedNotification = "FFDateManagerDateChangedNotification";
