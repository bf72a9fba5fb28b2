#pragma once
// The timetable's first-use pop-ups on the application window: the no-teacher pop-up (tag 98000)
// until it has been dismissed once on this device, then the no-lesson one (98001), never while
// one of them is up.

#include "platform/foundation/coding/Json.h"

class UIImage;
class UIViewController;

namespace FirstUsePopups {

inline constexpr long kNonTeacherTag = 98000, kNonLessonTag = 98001;

// After a successful load, with the reply's result; `parent` pushes the no-teacher pop-up's pages.
void isUsedCheck(const Json& result, const Ref<UIViewController>& parent);
void showNonTeacherView(const Ref<UIViewController>& parent);
void showNonReserveClassView();
// The timetable's first-use guide picture drawn for this screen's size.
Ref<UIImage> curriculumTipImage();

}  // namespace FirstUsePopups
