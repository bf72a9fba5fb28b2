/*
 * Gives each evaluation screen key a maker that builds the page when asked and returns it as a
 * UIViewController, so code that opens a screen needs the key and its arguments but not the page's
 * class. The makers move their arguments into the new page before handing it over.
 * registerEvaluationScreens has to run before the keys are used.
 */
#include "evaluation/EvaluationScreens.h"

#include "evaluation/List/TeacherCommentListViewController.h"
#include "evaluation/List/VideoCourseCommentViewController.h"
#include "evaluation/Manage/StudentCommentManageViewController.h"
#include "evaluation/Write/NewCommentViewController.h"
#include "ui/base/ScreenKeys.h"

void registerEvaluationScreens() {
    // This maker leaves the page's own bottom bar setting alone; the other three hide the bar on
    // push.
    kVideoCourseCommentViewController.registerMaker([](std::optional<std::string> videoNumber) -> Ref<UIViewController> {
        auto page = make<VideoCourseCommentViewController>();
        page->videoNumber = std::move(videoNumber);
        return page;
    });
    kStudentCommentManageViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<StudentCommentManageViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kTeacherCommentListViewController.registerMaker([](std::optional<std::string> teacher) -> Ref<UIViewController> {
        auto page = make<TeacherCommentListViewController>();
        page->teacher_id = std::move(teacher);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kNewCommentViewController.registerMaker([](ScreenArgs::NewCommentProperties p) -> Ref<UIViewController> {
        auto page = make<NewCommentViewController>();
        page->purchase_id = std::move(p.purchase_id);
        page->serial_number = std::move(p.serial_number);
        // The teacher number and the notice are set only when given, and an empty notice counts as
        // none, so the page otherwise keeps its defaults.
        if (p.teacherNumber) page->setTeacherNumber(p.teacherNumber);
        if (p.notice && !p.notice->empty()) page->setNotice(p.notice);
        page->isCloseWebView = p.isCloseWebView;
        page->isShowSuccessShareView = p.isShowSuccessShareView;
        page->reloadWenViewBlock = std::move(p.reloadWenViewBlock);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
}
