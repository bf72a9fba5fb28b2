#include "teacher/TeacherScreens.h"

#include "routing/actions/RouterTargets.h"
#include "app/Base/Model/TeacherBaseModel.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "teacher/TeacherGraphicDetailsViewController.h"
#include "ui/base/ScreenRegistry.h"

namespace {

Ref<TeacherDetailsAViewController> teacherPage(const std::optional<std::string>& number, long segment) {
    auto page = make<TeacherDetailsAViewController>();
    page->setTeacher_id(number);
    page->setCurrentSeletedSegment(segment);
    page->hidesBottomBarWhenPushed = true;
    return page;
}

}  // namespace

void registerTeacherScreens() {
    // The router's teacher action and the page bridge both hand {"teacher_id", "segment"}; a
    // number object counts as its text.
    RouterTargets::TeacherDetailsAViewController.registerMaker([](Json properties) -> Ref<UIViewController> {
        auto number = jsonAsText(properties.is_object() && properties.contains("teacher_id") ? properties["teacher_id"]
                                                                                            : Json());
        return teacherPage(number, jsonLong(properties, "segment"));
    });
    // The illustrated introduction, opened from the home and courses tabs.
    ScreenRegistry::registerMaker<Ref<TeacherBaseModel>, std::optional<std::string>>(
        "TeacherGraphicDetailsViewController", [](Ref<TeacherBaseModel> teacher, std::optional<std::string> url) {
            auto page = make<TeacherGraphicDetailsViewController>();
            page->setTeacherBaseInfo(teacher);
            page->setUrl(url);
            return std::static_pointer_cast<UIViewController>(page);
        });
}
