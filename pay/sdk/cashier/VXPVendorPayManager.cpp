/*
 * Hands one payment at a time to the WeChat, Alipay or UnionPay SDK and reports a single result
 * code to whoever started it. starVendorPay stores the callback, order and model, listens for app
 * notifications and picks the SDK by the model's class. The answer may then come from an SDK
 * callback, from the URL that reopens the client or from a status query on activation. All these
 * routes meet in finishVendorPay, which takes the callback away, so the first answer wins. The
 * pending payment lives in the shared instance, so a new start ends the one still waiting.
 */
#include "pay/sdk/cashier/VXPVendorPayManager.h"

#include "app/Base/AppNotifications.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/models/VXPVendorPayModels.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/uikit/UIApplication.h"

Ref<VXPVendorPayManager> VXPVendorPayManager::shareInstance() { return Singletons::shared<VXPVendorPayManager>(); }

void VXPVendorPayManager::didInit() {
    NSObject::didInit();
    auto data = VXPCustomData::shareInstance();
    // The app id is read once, at initialisation; this class does not register a weixinAppId that
    // is set later.
    WXApi::registerApp(data->weixinAppId, data->weixinDescription);
}

// error is written only when the answer is false; on true the caller's value stays as it was.
bool VXPVendorPayManager::checkVendorPayCanUse(long action, Ref<VXPError>& error) {
    switch (action) {
        case 2:
            if (!WXApi::isWXAppInstalled()) {
                error = VXPError::errorWithCode(VXPErrorCodeGeneral, "未安装微信客户端");
                return false;
            }
            if (!WXApi::isWXAppSupportApi()) {
                error = VXPError::errorWithCode(VXPErrorCodeGeneral, "您安装的微信客户端不支持此操作");
                return false;
            }
            return true;
        case 1:
        case 3: return true;
        default: error = VXPError::errorWithCode(VXPErrorCodeGeneral, "不支持的支付方式"); return false;
    }
}

void VXPVendorPayManager::observe(bool on) {
    auto center = NSNotificationCenter::defaultCenter();
    // Removing first makes observe(true) repeatable: a payment that replaces a waiting one does
    // not add a second registration beside the first.
    center->removeObserver(this, UIApplicationDidBecomeActiveNotification);
    center->removeObserver(this, kAppOpenByUrlNotification);
    if (!on) return;
    auto me = self<VXPVendorPayManager>();
    center->addObserver(me, &VXPVendorPayManager::applicationDidBecomeActive, UIApplicationDidBecomeActiveNotification);
    center->addObserver(me, &VXPVendorPayManager::vendorPayCallback, kAppOpenByUrlNotification);
}

void VXPVendorPayManager::starVendorPay(const Ref<VXPDataModel>& model, const std::string& order,
                                        const Ref<UIViewController>& viewController, Result result) {
    // A hand-over still waiting is over: its caller hears it failed rather than nothing at all.
    if (auto earlier = std::move(payResult)) {
        payResult = nullptr;
        earlier(2, nullptr);
    }
    observe(true);
    // Everything is stored before an SDK starts, because a failed start calls finishVendorPay at
    // once and needs the callback in place.
    payResult = std::move(result);
    orderId = order;
    vendorModel = model;
    auto data = VXPCustomData::shareInstance();
    if (auto wx = cast<VXPVendorPayWXModel>(model)) {
        if (!WXApi::isWXAppInstalled())
            return finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeVendorStartFailed, "微信启动失败"));
        auto request = make<PayReq>();
        request->partnerId = wx->partnerid.value_or("");
        request->package = wx->packageValue.value_or("");
        request->nonceStr = wx->noncestr.value_or("");
        request->prepayId = wx->prepayid.value_or("");
        request->timeStamp = static_cast<uint32_t>(wx->timeStamp);
        request->sign = wx->sign.value_or("");
        // A refused request ends the payment here; an accepted one leaves it open until onResp or
        // the status query ends it.
        if (!WXApi::sendReq(request))
            finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeWeChatMissing, "请先安装微信客户端"));
    } else if (auto ali = cast<VXPVendorPayAliModel>(model)) {
        Weak<VXPVendorPayManager> weak = weakSelf<VXPVendorPayManager>();
        // The callback holds a weak reference, so a late answer neither keeps the manager alive
        // nor touches one that is gone.
        AlipaySDK::defaultService()->payOrder(ali->query.value_or(""), data->alipayScheme, [weak](const Json& result) {
            if (auto me = weak.lock()) me->processAlipayCallback(result);
        });
    } else if (auto up = cast<VXPVendorPayUPModel>(model)) {
        if (!UPPayPlugin::startPay(
                up->tn.value_or(""), data->UPPayMode(), viewController,
                Weak<UPPayPluginDelegate>(std::static_pointer_cast<UPPayPluginDelegate>(self<VXPVendorPayManager>()))))
            finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeVendorStartFailed, "银联启动失败"));
    } else {
        // Nothing was started, so nothing would ever answer.
        finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeGeneral, "不支持的支付方式"));
    }
}

// The URL's host tells the vendors apart: "safepay" goes to the Alipay SDK and "pay" to WeChat,
// with this object as delegate. Any other host, or a notification without a URL, leaves the
// payment waiting.
void VXPVendorPayManager::vendorPayCallback(const NSNotification& notification) {
    auto url = cast<NSURL>(notification.object);
    if (!url) return;
    if (url->host() == "safepay") {
        Weak<VXPVendorPayManager> weak = weakSelf<VXPVendorPayManager>();
        AlipaySDK::defaultService()->processOrderWithPaymentResult(url, [weak](const Json& result) {
            if (auto me = weak.lock()) me->processAlipayCallback(result);
        });
    } else if (url->host() == "pay") {
        WXApi::handleOpenURL(url, std::static_pointer_cast<WXApiDelegate>(self<VXPVendorPayManager>()));
    }
}

// Every status but 9000 ends as 2, so this route never reports a cancel; 6002 differs from, say,
// 4000 only in the message.
void VXPVendorPayManager::processAlipayCallback(const Json& resultDic) {
    long status = jsonLong(resultDic, "resultStatus");
    if (status == 9000) return finishVendorPay(0, nullptr);
    finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeGeneral, status == 6002 ? "网络连接错误" : "订单支付失败"));
}

// For example, errCode -2 becomes 1 (cancelled), -1 becomes 2 with WeChat's own text, and -3
// becomes 2 with no error object.
void VXPVendorPayManager::onResp(const Ref<BaseResp>& resp) {
    if (!resp) return;
    switch (resp->errCode) {
        case 0: return finishVendorPay(0, nullptr);
        case -2: return finishVendorPay(1, nullptr);
        case -1: return finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeGeneral, resp->errStr));
        default: return finishVendorPay(2, nullptr);
    }
}

void VXPVendorPayManager::UPPayPluginResult(const std::string& result) {
    // Anything but the two known words counts as failed, so "later" gives 2.
    finishVendorPay(result == "success" ? 0 : result == "cancel" ? 1 : 2, nullptr);
}

void VXPVendorPayManager::applicationDidBecomeActive(const NSNotification&) {
    Weak<VXPVendorPayManager> weak = weakSelf<VXPVendorPayManager>();
    VXPPayWrapper::getOrderPayStatusWithOrderId(orderId, [weak](long status, const Ref<VXPError>& error) {
        auto me = weak.lock();
        // A failed query says nothing about the payment, so it stays open for the SDK's answer or
        // the next activation. A status other than 1 or 2 does the same.
        if (!me || error) return;
        if (status == 1) me->finishVendorPay(0, nullptr);
        else if (status == 2) me->finishVendorPay(2, VXPError::errorWithCode(VXPErrorCodeGeneral, "支付失败"));
    });
}

void VXPVendorPayManager::finishVendorPay(long code, const Ref<VXPError>& error) {
    // The first report ends the hand-over; a later one finds nothing held.
    auto result = std::move(payResult);
    // A moved-from std::function may still hold its target; this reset is what guarantees that a
    // repeated report finds no callback.
    payResult = nullptr;
    // The callback runs before the model is used and may change the member, so a local reference
    // keeps the paid model.
    auto model = vendorModel;
    if (result) result(code, error);
    // Only a paid result is passed on to the pay service. Since vendorModel is cleared below, a
    // repeated 0 finds no model and sends nothing more.
    if (code == 0 && model) VXPPayWrapper::reportVendorPayStatus(model);
    observe(false);
    vendorModel = nullptr;
    orderId.clear();
}
