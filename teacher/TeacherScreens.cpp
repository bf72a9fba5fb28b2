#include "teacher/TeacherScreens.h"

#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"
#include "app/Base/Model/TeacherBaseModel.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "teacher/TeacherGraphicDetailsViewController.h"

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
    kTeacherDetailsAViewController.registerMaker(
        [](std::optional<std::string> number, long segment) -> Ref<UIViewController> { return teacherPage(number, segment); });
    // The illustrated introduction, opened from the home and courses tabs.
    kTeacherGraphicDetailsViewController.registerMaker([](Ref<TeacherBaseModel> teacher, std::optional<std::string> url) {
        auto page = make<TeacherGraphicDetailsViewController>();
        page->setTeacherBaseInfo(teacher);
        page->setUrl(url);
        return std::static_pointer_cast<UIViewController>(page);
    });
}
