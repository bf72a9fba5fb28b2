#pragma once
// The pay library's facade: the host app's registration (none of it sends a request).

#include <functional>
#include <string>

#include "pay/sdk/network/VXPError.h"

class VXPAppleProductModel;

class VOVevUze {
public:
    static bool registerAppType(long appType, const std::string& appKey, const std::string& deviceId,
                                const std::string& platform);
    static bool registerAppType(long appType, const std::string& appKey);
    static bool registerUserId(const std::string& userId, long userRole, const std::string& authToken);
    static void registerWeixinAppId(const std::string& appId, const std::string& description);
    static void registerAlipayScheme(const std::string& scheme);
    static void registerUPPayMode(const std::string& mode);
    static void registerSandBox(bool sandBox);
    static void setPayDeploy(long environment);
    static std::string paySdkVersion() { return "1.0.0"; }
    // Resumes pending in-app purchase receipts once the registration is complete.
    static void restoreAllPay();
    static Ref<VXPError> customInfoNoCompleteError();
    // A study-coin purchase for the host app; the closure's second value is always empty.
    static void payForApplePurchaseWithProduct(const Ref<VXPAppleProductModel>& product,
                                               std::function<void(const Ref<VXPError>&, const Ref<NSObject>&)> callback);
};
