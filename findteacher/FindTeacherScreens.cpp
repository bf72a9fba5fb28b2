/*
 * Ties the keys of the teacher-finding and teacher-page screens to closures that build them, so a
 * subsystem holding a key can open a page without including its controller class. The arguments of
 * a key arrive in the closure, go into the new controller by constructor or setter, and the
 * finished controller goes back to whoever asked for it. The function has to run before one of
 * these keys is used, because a key gets its maker here.
 */
#include "findteacher/FindTeacherScreens.h"

#include "findteacher/ApplicantTeacherViewController.h"
#include "findteacher/Articles/TeacherArticleRows.h"
#include "findteacher/Articles/TeacherArticlesViewController.h"
#include "findteacher/FindTeacherListViewController.h"
#include "findteacher/LookingForTeacherViewController.h"
#include "findteacher/Recommend/RecommendTeacherViewController.h"
#include "findteacher/Teacher/TeacherHistoryCourseViewController.h"
#include "findteacher/TeacherQRViewController.h"
#include "findteacher/TeachingTime/TeachingTimeViewController.h"
#include "findteacher/View/WaitingResultViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"

void registerFindTeacherScreens() {
    using Text = std::optional<std::string>;
    registerTeacherArticleRows();
    kTeacherQRViewController.registerMaker([](Json share, Text name, Text avatar) {
        return make<TeacherQRViewController>(std::move(share), std::move(name), std::move(avatar));
    });
    kTeacherHistoryCourseViewController.registerMaker([](Text teacherId) {
        auto page = make<TeacherHistoryCourseViewController>();
        page->setTeacher_id(std::move(teacherId));
        return page;
    });
    kTeacherArticlesViewController.registerMaker([](Text teacherNum) {
        auto page = make<TeacherArticlesViewController>();
        page->setTeacherNum(std::move(teacherNum));
        return page;
    });
    kTeachingTimeViewController.registerMaker([](Text teacherId) {
        auto page = make<TeachingTimeViewController>();
        page->setTeacher_id(std::move(teacherId));
        return page;
    });
    kFindTeacherListViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<FindTeacherListViewController>();
        // UIKit reads this flag at the moment of the push, so the maker sets it before the caller
        // gets the page; set later, the tab bar would stay visible.
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kLookingForTeacherViewController.registerMaker([]() -> Ref<UIViewController> {
        auto form = make<LookingForTeacherViewController>();
        form->hidesBottomBarWhenPushed = true;
        return form;
    });
    kRecommendTeacherViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<RecommendTeacherViewController>(); });
    // The number is optional because the find form passes on whatever order_number the server's
    // answer holds, which may be absent.
    kApplicantTeacherViewController.registerMaker([](Text orderNumber) -> Ref<UIViewController> {
        auto page = make<ApplicantTeacherViewController>();
        page->setOrderNumber(orderNumber);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    kWaitingResultViewController.registerMaker([](int64_t type) -> Ref<UIViewController> {
        auto page = make<WaitingResultViewController>();
        page->setType(type);
        return page;
    });
}
