#pragma once
// The personal centre's notifications.

// A booking was made: the personal tab opens the student's schedule on its own stack.
inline constexpr const char* kDidNewMyProfileGotoMyScheduleVCNotification = "kDidNewMyProfileGotoMyScheduleVCNotification";
