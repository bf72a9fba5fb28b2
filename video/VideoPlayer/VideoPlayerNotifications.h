#pragma once
// The player screen's notification names.

// The lesson to play, by its 0-based position in the current lesson list; post and read the
// position with postLessonListSelecteToPlay / lessonListSelecteToPlayIndex
// (VXPlayerViewController.h).
inline constexpr const char* kLessonListSelecteToPlayNotification = "kLessonListSelecteToPlayNotification";
