#include "course/CourseScreens.h"

#include "course/ClassCategoryViewController.h"
#include "course/ClassCourseViewController.h"
#include "course/CourseDetailCommentViewController.h"
#include "course/CourseDetailsViewController.h"
#include "course/LocalCourseViewController.h"
#include "course/ReserveClassCourseViewController.h"
#include "routing/actions/RouterTargets.h"
#include "ui/base/ScreenRegistry.h"

void registerCourseScreens() {
    // The evaluations tab of a class course: course number, several teachers (the selector).
    ScreenRegistry::registerMaker<Json, bool>("CourseDetailCommentViewController", [](Json number, bool teachers) -> Ref<UIViewController> {
        auto page = make<CourseDetailCommentViewController>();
        page->courseNumber = std::move(number);
        page->needShowTeacherList = teachers;
        return page;
    });
    ScreenRegistry::registerMaker<long, long, bool>(
        "ClassCategoryViewController", [](long type, long subject_id, bool onlyThird) -> Ref<UIViewController> {
            auto picker = make<ClassCategoryViewController>();
            picker->type = type;
            picker->subject_id = subject_id;
            picker->isOnlySelectThirdCategory = onlyThird;
            return picker;
        });
    RouterTargets::CourseDetailsViewController.registerMaker([](std::optional<std::string> number) -> Ref<UIViewController> {
        auto page = make<CourseDetailsViewController>();
        page->setCourse_id(number);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    // Web pages open a teacher's class courses with {"teacher_number", "teacher_name"}.
    ScreenRegistry::registerMaker<Json>("ClassCourseViewController", [](Json properties) -> Ref<UIViewController> {
        auto page = make<ClassCourseViewController>();
        page->teacher_number = jsonAsText(properties.value("teacher_number", Json()));
        page->teacher_name = jsonAsText(properties.value("teacher_name", Json()));
        return page;
    });
    // The buying-lessons container of the orders shows this page for a teacher with class courses.
    ScreenRegistry::registerMaker<Ref<TeacherModel>, bool>(
        "ReserveClassCourseViewController", [](Ref<TeacherModel> teacher, bool isTwoType) -> Ref<UIViewController> {
            auto page = make<ReserveClassCourseViewController>();
            page->teacherModel = std::move(teacher);
            page->isTwoType = isTwoType;
            return page;
        });
    // No screen opens the live-course list; the demo's driver shows it by name.
    ScreenRegistry::registerMaker<>("LocalCourseViewController",
                                    []() -> Ref<UIViewController> { return make<LocalCourseViewController>(); });
}
