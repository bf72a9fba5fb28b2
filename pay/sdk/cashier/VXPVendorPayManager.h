#pragma once
// One vendor payment at a time (WeChat, Alipay, UnionPay): the vendor's pay order handed to its
// SDK, then one result — 0 paid, 1 cancelled, 2 failed — from whichever way the user's return is
// recognised first: the SDK's callback, the URL the vendor opens the client with, or the pay
// status asked of the pay service each time the client becomes active.

#include <functional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"
#include "pay/sdk/network/VXPError.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/uikit/controllers/UIViewController.h"

class VXPVendorPayManager : public NSObject, public UPPayPluginDelegate, public WXApiDelegate {
public:
    using Result = std::function<void(long code, const Ref<VXPError>& error)>;
    static Ref<VXPVendorPayManager> shareInstance();
    void didInit() override;

    Result payResult;
    Ref<VXPDataModel> vendorModel;
    std::string orderId;

    // WeChat must be there and new enough; Alipay and UnionPay always can; nothing else can.
    bool checkVendorPayCanUse(long action, Ref<VXPError>& error);
    // A hand-over still waiting when a new one starts reports 2 to its caller; a model of no
    // vendor starts nothing and reports 2 at once.
    void starVendorPay(const Ref<VXPDataModel>& model, const std::string& orderId, const Ref<UIViewController>& viewController,
                       Result result);

    void vendorPayCallback(const NSNotification& notification);
    void processAlipayCallback(const Json& resultDic);
    void onResp(const Ref<BaseResp>& resp) override;
    void UPPayPluginResult(const std::string& result) override;
    void applicationDidBecomeActive(const NSNotification& notification);
    void finishVendorPay(long code, const Ref<VXPError>& error);

private:
    void observe(bool on);
};
