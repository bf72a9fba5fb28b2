#include "home/HomeScreens.h"

#include "home/personalCustomizationViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerHomeScreens() {
    ScreenRegistry::registerMaker<long>("personalCustomizationViewController", [](long type) -> Ref<UIViewController> {
        auto picker = make<personalCustomizationViewController>();
        picker->type = type;
        return picker;
    });
}
