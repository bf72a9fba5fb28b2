#include "home/HomeScreens.h"

#include "home/NewsViewController.h"
#include "home/PreferCourseViewController.h"
#include "home/personalCustomizationViewController.h"
#include "routing/actions/RouterTargets.h"
#include "ui/base/ScreenRegistry.h"

void registerHomeScreens() {
    ScreenRegistry::registerMaker<long>("personalCustomizationViewController", [](long type) -> Ref<UIViewController> {
        auto picker = make<personalCustomizationViewController>();
        picker->type = type;
        return picker;
    });
    RouterTargets::PreferCourseViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<PreferCourseViewController>(); });
    RouterTargets::NewsViewController.registerMaker([]() -> Ref<UIViewController> { return make<NewsViewController>(); });
}
