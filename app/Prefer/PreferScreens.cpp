#include "app/Prefer/PreferScreens.h"

#include "app/Prefer/PreferIntroductionViewController.h"
#include "app/Prefer/personalCustomizationViewController.h"
#include "ui/base/ScreenKeys.h"

void registerPreferScreens() {
    kpersonalCustomizationViewController.registerMaker([](long type) -> Ref<UIViewController> {
        auto picker = make<personalCustomizationViewController>();
        picker->type = type;
        return picker;
    });
    // No flow of the client shows the second onboarding page; the key lets a caller have it.
    kPreferIntroductionViewController.registerMaker(
        []() -> Ref<UIViewController> { return make<PreferIntroductionViewController>(); });
}
