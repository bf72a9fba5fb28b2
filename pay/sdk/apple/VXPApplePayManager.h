#pragma once
// Buying study coins through the store: one purchase from the store's receipt to the pay
// server's answer. Every receipt is on disk ("VXPApplePayUnSubmit", oldest first) before its
// transaction is finished, and stays there until the server has it; unsent receipts are sent
// one per resume (each registration) and one per late transaction. The history of started
// purchases ("VXPApplePayApplePayHistory") is keyed by product and buyer, so a transaction that
// comes back late is credited to the user who started it.

#include <functional>

#include "pay/sdk/apple/VXPApplePayTool.h"
#include "pay/sdk/apple/VXPAppleModels.h"
#include "pay/sdk/apple/VXPSaveModels.h"

class VXPApplePayManager : public NSObject {
public:
    static Ref<VXPApplePayManager> sharedInstance();
    VXPApplePayManager();

    Ref<VXPDictionarySaveModel> applePayHistorys;
    Ref<VXPListSaveModel> unSubmitPays;
    Ref<VXPApplePayTool> payTool();

    // The closure gets nothing on success, else the error.
    void payForApplePurchaseWithProduct(const Ref<VXPAppleProductModel>& product,
                                        std::function<void(const Ref<VXPError>&)> callback);
    void restorePay();
    void startSubmitPay();

    // The buyer named on a store payment and the history's key.
    static std::string buyerName(const std::string& userId, long userRole);

private:
    void lateTransaction(const Bytes& receipt, const std::string& productIdentifier, const std::string& buyer,
                         const Ref<VXPError>& error);
    Ref<VXPApplePayTool> payTool_;
};
