#pragma once
// The player screen's notification names.

// The lesson to play, by its 0-based position in the current lesson list; post and read the
// position with postLessonListSelecteToPlay / lessonListSelecteToPlayIndex
// (VXPlayerViewController.h).
inline constexpr const char* kLessonListSelecteToPlayNotification = "kLessonListSelecteToPlayNotification";
// Each movement of a volume pan on the picture; user info "volume": the system volume now.
inline constexpr const char* kSYPlayControlVolumeChange = "SYPlayControlVolumeChange";
// A video course was bought; user info "number": the course's number (the object in the
// original design, a number, which a notification of this platform cannot carry).
inline constexpr const char* kVideoCourseBuySuccessNotification = "VideoCourseBuySuccessNotification";
