/*
 * Decides from a timetable reply which first-use pop-up to put on the application window, and
 * picks the guide picture by screen scale and height. The check reads two reply flags and two
 * stored "used" flags, then hands over to one of the show functions. Each of those clears older
 * pop-ups with its tag, shows a new one and tags it, which is how later checks find it.
 */
#include "schedule/timetable/FirstUsePopups.h"

#include "app/Base/UserDefaultTool.h"
#include "me/NonTeacherView.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/timetable/NonReserveClassView.h"
#include "ui/base/detail/WidgetKit.h"

namespace FirstUsePopups {

Ref<UIImage> curriculumTipImage() {
    // One picture per screen size: 3.5-inch, 4-inch, 4.7-inch, 5.5-inch.
    static const char* const kCurriculumTips[] = {"tip_curriculum.png", "tip_curriculum_568h.png", "tip_curriculum_hd4.7.png",
                                                  "tip_curriculum_hd5.5.png"};
    auto screen = UIScreen::mainScreen();
    const CGSize s = screen->bounds().size;
    size_t tip = 0;
    // Scale is tested before height: 667 points at scale 2 gives index 2, 568 gives 1, and
    // unmatched sizes fall back to 0.
    if (screen->scale() == 3) tip = 3;
    else if (screen->scale() == 2 && s.height == 667) tip = 2;
    else if (s.height == 568) tip = 1;
    return UIImage::imageNamed(kCurriculumTips[tip]);
}

void isUsedCheck(const Json& result, const Ref<UIViewController>& parent) {
    auto window = WidgetKit::applicationWindow();
    if (!window || window->viewWithTag(kNonTeacherTag) || window->viewWithTag(kNonLessonTag)) return;
    auto defaults = UserDefaultTool::shareInstance();
    const bool hasTeacher = LessonStatus::flag(result, "has_teacher"), hasLesson = LessonStatus::flag(result, "has_lesson");
    if (!defaults->isSchduleHasTeacherUsed() && !hasTeacher) {
        showNonTeacherView(parent);
        return;
    }
    // A student without a teacher who has already dismissed the first pop-up gets neither, because
    // this one also requires hasTeacher.
    if (!defaults->isSchduleHasLessonUsed() && !hasLesson && hasTeacher) showNonReserveClassView();
}

void showNonTeacherView(const Ref<UIViewController>& parent) {
    auto window = WidgetKit::applicationWindow();
    if (!window) return;
    while (auto old = window->viewWithTag(kNonTeacherTag)) old->removeFromSuperview();
    // Showing alone does not mark the pop-up as used; the flag is set when this closure runs.
    auto popup = NonTeacherView::showInView(nullptr, [] { UserDefaultTool::shareInstance()->setIsSchduleHasTeacherUsed(true); });
    popup->setViewController(parent);
    popup->tag = kNonTeacherTag;
}

void showNonReserveClassView() {
    auto window = WidgetKit::applicationWindow();
    if (!window) return;
    while (auto old = window->viewWithTag(kNonLessonTag)) old->removeFromSuperview();
    auto popup =
        NonReserveClassView::showInView(nullptr, [] { UserDefaultTool::shareInstance()->setIsSchduleHasLessonUsed(true); });
    popup->tag = kNonLessonTag;
}

}  // namespace FirstUsePopups
