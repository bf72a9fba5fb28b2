/*
 * Binds two screen keys to makers that call the VOVevUze facade. The registration is checked each
 * time a maker runs, not here, so the makers can be registered before the host has registered its
 * user.
 */
#include "pay/sdk/PayScreens.h"

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "ui/base/ScreenKeys.h"

void registerPayScreens() {
    // Nothing (nil) while the host's registration with the library is incomplete, as the facade
    // answers.
    kVXPOrderViewController.registerMaker([](std::string orderId, bool notShowResultSuc, bool tryStudyCoin,
                                             ScreenArgs::PayResult callback) -> Ref<UIViewController> {
        return VOVevUze::payViewControllerWithOrderId(orderId, notShowResultSuc, tryStudyCoin, std::move(callback));
    });
    // Unlike the pay page's maker, this one leaves the shared settings of a current payment
    // untouched.
    kVXPPwdSettingViewController.registerMaker([](ScreenArgs::PayResult callback) -> Ref<UIViewController> {
        return VOVevUze::setPwdViewControllerWithCallback(std::move(callback));
    });
}
