/*
 * Carries a purchase from the buyer's request to the pay server's answer. The start is noted in
 * applePayHistorys, the payment runs through the one VXPApplePayTool, and the receipt that comes
 * back joins unSubmitPays before it is sent. Transactions outside the current purchase arrive
 * through lateTransaction, which finds their record in the history and puts it in the same list.
 * startSubmitPay works that list off, one record per call.
 */
#include "pay/sdk/apple/VXPApplePayManager.h"

#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/apple/VXPAppleWrapper.h"

Ref<VXPApplePayManager> VXPApplePayManager::sharedInstance() { return Singletons::shared<VXPApplePayManager>(); }

VXPApplePayManager::VXPApplePayManager()
    : applePayHistorys(VXPDictionarySaveModel::dictionarySaveWithCacheKey("VXPApplePayApplePayHistory")),
      unSubmitPays(VXPListSaveModel::listSaveWithCacheKey("VXPApplePayUnSubmit")) {}

// User "42" with role 1 gives "42-1". With product "p1" the history key is then "p1|42-1", and
// lateTransaction must build it the same way to find the record.
std::string VXPApplePayManager::buyerName(const std::string& userId, long userRole) {
    return userId + "-" + std::to_string(userRole);
}

Ref<VXPApplePayTool> VXPApplePayManager::payTool() {
    if (payTool_) return payTool_;
    payTool_ = make<VXPApplePayTool>();
    // The manager owns the tool, so a strong capture here would form a cycle that keeps both
    // alive.
    Weak<VXPApplePayManager> weak = weakSelf<VXPApplePayManager>();
    payTool_->unkownResult = [weak](const Bytes& receipt, const std::string&, const std::string& product, long,
                                    const std::string& buyer, const Ref<VXPError>& error) {
        if (auto me = weak.lock()) me->lateTransaction(receipt, product, buyer, error);
    };
    return payTool_;
}

void VXPApplePayManager::payForApplePurchaseWithProduct(const Ref<VXPAppleProductModel>& product,
                                                        std::function<void(const Ref<VXPError>&)> callback) {
    if (!callback) callback = [](const Ref<VXPError>&) {};
    if (!product) return callback(VXPError::errorWithCode(VXPErrorCodeParameter, "不存在的商品，请检查"));
    auto data = VXPCustomData::shareInstance();
    auto record = make<VXPApplePayResultModel>(product);
    record->userId = data->userId;
    record->userRole = data->userRole;
    const std::string buyer = buyerName(record->userId, record->userRole);
    // Noted before the payment starts, with the receipt still empty, so that a transaction
    // finishing later can be matched to its buyer. Buying the same product again as the same buyer
    // replaces the entry.
    applePayHistorys->setObject(record->toJson(), product->productId + "|" + buyer);
    Weak<VXPApplePayManager> weak = weakSelf<VXPApplePayManager>();
    payTool()->payWithIdentifier(
        product->productId, buyer,
        [weak, record, callback](const Bytes& receipt, const std::string&, const Ref<VXPError>& error) {
            auto me = weak.lock();
            if (!me) return;
            if (error) return callback(error);
            record->receipt = receipt;
            Json saved = record->toJson();
            // Must happen before this closure returns, because the tool finishes the store
            // transaction right afterwards. The value in `saved` is kept for the removal below,
            // which compares whole JSON values.
            me->unSubmitPays->addObject(saved);
            VXPAppleWrapper::submitReceiptWithProduct(record->product, receipt, record->userId, record->userRole,
                                                      [weak, saved, callback](const Ref<VXPError>& submitError, bool done) {
                                                          // `done` decides, not the error: an already credited
                                                          // receipt arrives with an error and still leaves the
                                                          // list.
                                                          if (auto m = weak.lock(); m && done)
                                                              m->unSubmitPays->removeObject(saved);
                                                          callback(submitError);
                                                      });
        },
        [](const std::string&, bool) {});
}

void VXPApplePayManager::lateTransaction(const Bytes& receipt, const std::string& product, const std::string& buyer,
                                         const Ref<VXPError>& error) {
    if (error) return;
    auto started = applePayHistorys->objectForKey(product + "|" + buyer);
    auto record = started ? VXPApplePayResultModel::fromJson(*started) : nullptr;
    if (!record) return;
    record->receipt = receipt;
    unSubmitPays->addObject(record->toJson());
    // Sends whichever record is first in the list, which need not be the one just added.
    startSubmitPay();
}

void VXPApplePayManager::startSubmitPay() {
    auto first = unSubmitPays->objectAtIndex(0);
    if (!first) return;
    // Moved to the back before sending, so a record that keeps failing does not hold up the
    // others: A, B, C becomes B, C, A, and the next call takes B. A successful answer removes A by
    // value, wherever it stands by then.
    unSubmitPays->moveObjectToLastWithObject(*first);
    auto record = VXPApplePayResultModel::fromJson(*first);
    // A record that cannot be rebuilt can never be sent, so it is dropped instead of coming round
    // again.
    if (!record) return unSubmitPays->removeObject(*first);
    Weak<VXPApplePayManager> weak = weakSelf<VXPApplePayManager>();
    Json saved = *first;
    VXPAppleWrapper::submitReceiptWithProduct(record->product, record->receipt, record->userId, record->userRole,
                                              [weak, saved](const Ref<VXPError>&, bool done) {
                                                  if (auto me = weak.lock(); me && done) me->unSubmitPays->removeObject(saved);
                                              });
}

void VXPApplePayManager::restorePay() {
    startSubmitPay();
    payTool()->restorePay();
}
