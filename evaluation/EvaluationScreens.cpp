#include "evaluation/EvaluationScreens.h"

#include "evaluation/List/TeacherCommentListViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerEvaluationScreens() {
    ScreenRegistry::registerMaker<std::optional<std::string>>(
        "TeacherCommentListViewController", [](std::optional<std::string> teacher) -> Ref<UIViewController> {
            auto page = make<TeacherCommentListViewController>();
            page->teacher_id = std::move(teacher);
            page->hidesBottomBarWhenPushed = true;
            return page;
        });
}
