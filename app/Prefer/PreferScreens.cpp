#include "app/Prefer/PreferScreens.h"

#include "app/Prefer/personalCustomizationViewController.h"
#include "ui/base/ScreenKeys.h"

void registerPreferScreens() {
    kpersonalCustomizationViewController.registerMaker([](long type) -> Ref<UIViewController> {
        auto picker = make<personalCustomizationViewController>();
        picker->type = type;
        return picker;
    });
}
