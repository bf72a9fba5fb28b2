#include "course/CourseScreens.h"

#include "course/picker/ClassCategoryViewController.h"
#include "course/classes/ClassCourseViewController.h"
#include "course/detail/CourseDetailCommentViewController.h"
#include "course/detail/CourseDetailsViewController.h"
#include "course/lists/LocalCourseViewController.h"
#include "course/classes/ReserveClassCourseViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"

void registerCourseScreens() {
    // The evaluations tab of a class course: course number, several teachers (the selector).
    kCourseDetailCommentViewController.registerMaker([](Json number, bool teachers) -> Ref<UIViewController> {
        auto page = make<CourseDetailCommentViewController>();
        page->courseNumber = std::move(number);
        page->needShowTeacherList = teachers;
        return page;
    });
    kClassCategoryViewController.registerMaker(
        [](long type, long subject_id, bool onlyThird, ScreenArgs::CategoryPickerFields fields) -> Ref<UIViewController> {
            auto picker = make<ClassCategoryViewController>();
            picker->type = type;
            picker->subject_id = subject_id;
            picker->isOnlySelectThirdCategory = onlyThird;
            picker->delegate = fields.delegate;
            return picker;
        });
    kCourseDetailsViewController.registerMaker([](std::optional<std::string> number) -> Ref<UIViewController> {
        auto page = make<CourseDetailsViewController>();
        page->setCourse_id(number);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    // Web pages open a teacher's class courses: teacher number and name.
    kClassCourseViewController.registerMaker(
        [](std::optional<std::string> number, std::optional<std::string> name) -> Ref<UIViewController> {
            auto page = make<ClassCourseViewController>();
            page->teacher_number = std::move(number);
            page->teacher_name = std::move(name);
            return page;
        });
    // The buying-lessons container of the orders shows this page for a teacher with class courses.
    kReserveClassCourseViewController.registerMaker([](Ref<TeacherModel> teacher, bool isTwoType) -> Ref<UIViewController> {
        auto page = make<ReserveClassCourseViewController>();
        page->teacherModel = std::move(teacher);
        page->isTwoType = isTwoType;
        return page;
    });
    // No screen opens the live-course list; the demo's driver shows it by name.
    kLocalCourseViewController.registerMaker([]() -> Ref<UIViewController> { return make<LocalCourseViewController>(); });
}
