#include "app/Prefer/PreferScreens.h"

#include "app/Prefer/personalCustomizationViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerPreferScreens() {
    ScreenRegistry::registerMaker<long>("personalCustomizationViewController", [](long type) -> Ref<UIViewController> {
        auto picker = make<personalCustomizationViewController>();
        picker->type = type;
        return picker;
    });
}
