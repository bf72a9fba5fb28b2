#include "home/HomeScreens.h"

#include "home/NewsDetailViewController.h"
#include "home/NewsViewController.h"
#include "home/PreferCourseViewController.h"
#include "home/PreferSubjectViewController.h"
#include "routing/actions/RouterTargets.h"
#include "ui/base/ScreenRegistry.h"

void registerHomeScreens() {
    RouterTargets::PreferCourseViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<PreferCourseViewController>(); });
    RouterTargets::PreferSubjectViewController.registerMaker([](std::function<void()> changed) -> Ref<UIViewController> {
        auto page = make<PreferSubjectViewController>();
        page->setChangePreferSuccessBlock(std::move(changed));
        return page;
    });
    RouterTargets::NewsViewController.registerMaker([]() -> Ref<UIViewController> { return make<NewsViewController>(); });
    RouterTargets::NewsDetailViewController.registerMaker([](RouterTargets::Text url) -> Ref<UIViewController> {
        auto page = make<NewsDetailViewController>();
        page->setUrl(url);
        return page;
    });
}
