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
#include "routing/actions/RouterTargets.h"
#include "ui/base/ScreenRegistry.h"

void registerFindTeacherScreens() {
    using Text = std::optional<std::string>;
    registerTeacherArticleRows();
    ScreenRegistry::registerMaker<Json, Text, Text>(kTeacherQRScreenName, [](Json share, Text name, Text avatar) {
        return make<TeacherQRViewController>(std::move(share), std::move(name), std::move(avatar));
    });
    ScreenRegistry::registerMaker<Text>("TeacherHistoryCourseViewController", [](Text teacherId) {
        auto page = make<TeacherHistoryCourseViewController>();
        page->setTeacher_id(std::move(teacherId));
        return page;
    });
    ScreenRegistry::registerMaker<Text>("TeacherArticlesViewController", [](Text teacherNum) {
        auto page = make<TeacherArticlesViewController>();
        page->setTeacherNum(std::move(teacherNum));
        return page;
    });
    ScreenRegistry::registerMaker<Text>("TeachingTimeViewController", [](Text teacherId) {
        auto page = make<TeachingTimeViewController>();
        page->setTeacher_id(std::move(teacherId));
        return page;
    });
    RouterTargets::FindTeacherListViewController.registerMaker([]() -> Ref<UIViewController> {
        auto page = make<FindTeacherListViewController>();
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
    RouterTargets::LookingForTeacherViewController.registerMaker([]() -> Ref<UIViewController> {
        auto form = make<LookingForTeacherViewController>();
        form->hidesBottomBarWhenPushed = true;
        return form;
    });
    RouterTargets::RecommendTeacherViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<RecommendTeacherViewController>(); });
    RouterTargets::ApplicantTeacherViewController.registerMaker([](Text orderNumber) -> Ref<UIViewController> {
        auto page = make<ApplicantTeacherViewController>();
        page->setOrderNumber(orderNumber);
        page->hidesBottomBarWhenPushed = true;
        return page;
    });
}
