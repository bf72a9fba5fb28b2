#include "evaluation/EvaluationScreens.h"

#include "evaluation/List/TeacherCommentListViewController.h"
#include "ui/base/ScreenKeys.h"

void registerEvaluationScreens() {
    kTeacherCommentListViewController.registerMaker([](std::optional<std::string> teacher) -> Ref<UIViewController> {
            auto page = make<TeacherCommentListViewController>();
            page->teacher_id = std::move(teacher);
            page->hidesBottomBarWhenPushed = true;
            return page;
        });
}
