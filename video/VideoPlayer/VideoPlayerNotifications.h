#pragma once
// The player screen's notification names.

struct NSNotification;

// The lesson to play, by its 0-based position in the current lesson list; post and read the
// position with postLessonListSelecteToPlay / lessonListSelecteToPlayIndex.
inline constexpr const char* kLessonListSelecteToPlayNotification = "kLessonListSelecteToPlayNotification";
// The lesson list's choice: the position travels in the user info (a notification's object
// here is an object, not a number).
void postLessonListSelecteToPlay(long index);
long lessonListSelecteToPlayIndex(const NSNotification& note);  // -1 without one
// Each movement of a volume pan on the picture; user info "volume": the system volume now.
inline constexpr const char* kSYPlayControlVolumeChange = "SYPlayControlVolumeChange";
// A video course was bought; user info "number": the course's number (the object in the
// original design, a number, which a notification of this platform cannot carry).
inline constexpr const char* kVideoCourseBuySuccessNotification = "VideoCourseBuySuccessNotification";
