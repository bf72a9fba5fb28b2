/*
 * Gives each home screen key a maker that builds its page on demand, so that code opening a page
 * needs only the key. Makers that take an argument hand it to the new page before returning it.
 */
#include "home/HomeScreens.h"

#include "home/NewsDetailViewController.h"
#include "home/NewsViewController.h"
#include "home/PreferCourseViewController.h"
#include "home/PreferSubjectViewController.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"

void registerHomeScreens() {
    kPreferCourseViewController.registerMaker([]() -> Ref<UIViewController> { return make<PreferCourseViewController>(); });
    kPreferSubjectViewController.registerMaker([](std::function<void()> changed) -> Ref<UIViewController> {
        auto page = make<PreferSubjectViewController>();
        // The closure is moved, since the page is its only user here.
        page->setChangePreferSuccessBlock(std::move(changed));
        return page;
    });
    kNewsViewController.registerMaker([]() -> Ref<UIViewController> { return make<NewsViewController>(); });
    kNewsDetailViewController.registerMaker([](ScreenArgs::Text url) -> Ref<UIViewController> {
        auto page = make<NewsDetailViewController>();
        page->setUrl(url);
        return page;
    });
}
