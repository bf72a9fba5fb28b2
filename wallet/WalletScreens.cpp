#include "wallet/WalletScreens.h"

#include "app/Base/UserDefaultTool.h"
#include "ui/base/ScreenKeys.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/MyCouponViewController.h"
#include "wallet/bank/MyCardViewController.h"
#include "wallet/bank/SelectBankViewController.h"
#include "wallet/password/SetPasswordViewController.h"

void registerWalletScreens() {
    // The wallet takes the pay-password flag and the mobile number from the login store.
    kMyAccountViewController.registerMaker([]() -> Ref<UIViewController> {
        auto wallet = make<MyAccountViewController>();
        auto store = UserDefaultTool::shareInstance();
        wallet->isHavePayPwd = store->getIsHavePayPwd();
        if (auto user = store->getUserInfoDic(); user && user->mobile) wallet->mobileNum = *user->mobile;
        wallet->hidesBottomBarWhenPushed = true;
        return wallet;
    });
    // The settings screens change the login password through mode 2.
    kSetPasswordViewController.registerMaker(
        [](long action, const ScreenArgs::Text& mobileNum, ScreenArgs::SetPasswordFields fields) -> Ref<UIViewController> {
            auto screen = make<SetPasswordViewController>();
            screen->action = static_cast<int32_t>(action);
            screen->mobileNum = mobileNum.value_or("");
            screen->delegate = fields.delegate;
            screen->hidesBottomBarWhenPushed = true;
            return screen;
        });
    // The bank list and the fixed "我的银行卡" page have no opener in the client: their keys alone.
    kSelectBankViewController.registerMaker([]() -> Ref<UIViewController> {
        auto banks = make<SelectBankViewController>();
        banks->hidesBottomBarWhenPushed = true;
        return banks;
    });
    kMyCardViewController.registerMaker([]() -> Ref<UIViewController> {
        auto card = make<MyCardViewController>();
        card->hidesBottomBarWhenPushed = true;
        return card;
    });
    kMyCouponViewController.registerMaker([](unsigned long type) -> Ref<UIViewController> {
        auto coupons = make<MyCouponViewController>();
        coupons->type = type;
        coupons->hidesBottomBarWhenPushed = true;
        return coupons;
    });
}
