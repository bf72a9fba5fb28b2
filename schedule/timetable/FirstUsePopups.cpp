#include "schedule/timetable/FirstUsePopups.h"

#include "app/Base/UserDefaultTool.h"
#include "me/NonTeacherView.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/timetable/NonReserveClassView.h"
#include "ui/base/detail/WidgetKit.h"

namespace FirstUsePopups {

void isUsedCheck(const Json& result, const Ref<UIViewController>& parent) {
    auto window = WidgetKit::applicationWindow();
    if (!window || window->viewWithTag(kNonTeacherTag) || window->viewWithTag(kNonLessonTag)) return;
    auto defaults = UserDefaultTool::shareInstance();
    const bool hasTeacher = LessonStatus::flag(result, "has_teacher"), hasLesson = LessonStatus::flag(result, "has_lesson");
    if (!defaults->isSchduleHasTeacherUsed() && !hasTeacher) {
        showNonTeacherView(parent);
        return;
    }
    if (!defaults->isSchduleHasLessonUsed() && !hasLesson && hasTeacher) showNonReserveClassView();
}

void showNonTeacherView(const Ref<UIViewController>& parent) {
    auto window = WidgetKit::applicationWindow();
    if (!window) return;
    while (auto old = window->viewWithTag(kNonTeacherTag)) old->removeFromSuperview();
    auto popup = NonTeacherView::showInView(nullptr, [] { UserDefaultTool::shareInstance()->setIsSchduleHasTeacherUsed(true); });
    popup->setViewController(parent);
    popup->tag = kNonTeacherTag;
}

void showNonReserveClassView() {
    auto window = WidgetKit::applicationWindow();
    if (!window) return;
    while (auto old = window->viewWithTag(kNonLessonTag)) old->removeFromSuperview();
    auto popup = NonReserveClassView::showInView(nullptr, [] { UserDefaultTool::shareInstance()->setIsSchduleHasLessonUsed(true); });
    popup->tag = kNonLessonTag;
}

}  // namespace FirstUsePopups
