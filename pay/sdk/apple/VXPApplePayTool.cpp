/*
 * Drives a single store purchase through its stages and sorts the transactions the queue reports.
 * payWithIdentifier starts the product lookup, the lookup's response queues the payment, and the
 * queue's updates end in complete. curProductsRequest and then curTransaction mark the purchase in
 * progress, and a new one is refused while either is set. The stored callback is taken out before
 * it is called, so it runs at most once.
 */
#include "pay/sdk/apple/VXPApplePayTool.h"

#include <algorithm>

void VXPApplePayTool::payWithIdentifier(const std::string& identifier, const std::string& applicationUsername,
                                        Callback completion, ProcessCallback process) {
    if (!completion) return;
    // Answers the completion just passed in, not the stored `callback`, so a purchase already
    // running keeps its own caller.
    auto refuse = [&](int64_t code, const std::string& reason) { completion({}, "", VXPError::errorWithCode(code, reason)); };
    if (identifier.empty()) return refuse(VXPErrorCodeParameter, "异常，苹果商品id不能为空");
    if (curProductsRequest || curTransaction) return refuse(VXPErrorCodeParameter, "上次的苹果支付还未完成，请稍后");
    if (!SKPaymentQueue::canMakePayments())
        return refuse(VXPErrorCodePurchaseNotAllowed, "程序内部支付功能无效，请检查您的设置！");
    // All of this is set before start(), because the response handler reads the identifier, the
    // user name and both callbacks.
    productIdentifier = identifier;
    username_ = applicationUsername;
    callback = std::move(completion);
    processCallback = std::move(process);
    curProductsRequest = make<SKProductsRequest>(std::set<std::string>{identifier});
    curProductsRequest->delegate = std::static_pointer_cast<SKProductsRequestDelegate>(self<VXPApplePayTool>());
    curProductsRequest->start();
    if (processCallback) processCallback(identifier, false);
}

void VXPApplePayTool::restorePay() {
    auto queue = SKPaymentQueue::defaultQueue();
    auto me = std::static_pointer_cast<SKPaymentTransactionObserver>(self<VXPApplePayTool>());
    // Taken off first, so that repeated calls do not register the same observer twice.
    queue->removeTransactionObserver(me);
    queue->addTransactionObserver(me);
}

void VXPApplePayTool::productsRequest_didReceiveResponse(const Ref<SKProductsRequest>&, const Ref<SKProductsResponse>& response) {
    // Cleared before any callback runs, so a caller told of a failed lookup can start another
    // purchase at once.
    curProductsRequest = nullptr;
    if (!response || response->products.empty()) {
        auto k = std::exchange(callback, nullptr);
        productIdentifier.clear();
        if (k) k({}, "", VXPError::errorWithCode(VXPErrorCodeProductInvalid, "商品获取失败"));
        return;
    }
    if (processCallback) processCallback(productIdentifier, true);
    // The observer must be in place before the payment is added, or its updates could go unheard.
    // Older transactions delivered by this call while curTransaction is still null go to
    // unkownResult.
    restorePay();
    auto payment = SKPayment::paymentWithProduct(response->products.front());
    payment->applicationUsername = username_;
    auto queue = SKPaymentQueue::defaultQueue();
    queue->addPayment(payment);
    // Takes the queue's last transaction as the one for the payment just added. complete compares
    // against this very object to recognise the current purchase.
    curTransaction = queue->transactions().empty() ? nullptr : queue->transactions().back();
}

void VXPApplePayTool::paymentQueue_updatedTransactions(const Ref<SKPaymentQueue>&,
                                                       const std::vector<Ref<SKPaymentTransaction>>& transactions) {
    for (const auto& t : transactions) {
        switch (t->transactionState) {
            case SKPaymentTransactionStatePurchased:
            case SKPaymentTransactionStateRestored: complete(t, nullptr); break;
            case SKPaymentTransactionStateFailed: {
                // A failure without an error object counts as unknown and ends as a general error
                // with the default text.
                long code = t->error ? t->error->code : SKErrorUnknown;
                std::string reason =
                    t->error && !t->error->localizedDescription.empty() ? t->error->localizedDescription : "苹果支付失败";
                Ref<VXPError> error =
                    code == SKErrorPaymentCancelled ? VXPError::errorWithCode(VXPErrorCodePurchaseCancelled, "交易取消")
                    : code == SKErrorPaymentInvalid ? VXPError::errorWithCode(VXPErrorCodeProductInvalid, "苹果商品失效")
                    : code == SKErrorPaymentNotAllowed
                        ? VXPError::errorWithCode(VXPErrorCodePurchaseNotAllowed, "程序内部支付功能无效，请检查您的设置！")
                        : VXPError::errorWithCode(VXPErrorCodeGeneral, reason);
                complete(t, error);
                break;
            }
            // Other states are not final, so the transaction is left alone until a later update.
            default: break;
        }
    }
}

void VXPApplePayTool::answer(const Bytes& receipt, const std::string& transactionId, const Ref<VXPError>& error) {
    // The state is reset before the caller is told, so a purchase started inside the callback is
    // accepted and its fresh state is not wiped afterwards.
    auto k = std::exchange(callback, nullptr);
    productIdentifier.clear();
    curTransaction = nullptr;
    if (k) k(receipt, transactionId, error);
}

// The current purchase's transaction answers its caller; any other goes to unkownResult and is
// finished only once that has taken it (it stays unfinished when nobody takes it).
void VXPApplePayTool::complete(const Ref<SKPaymentTransaction>& t, const Ref<VXPError>& error) {
    auto queue = SKPaymentQueue::defaultQueue();
    if (t == curTransaction) {
        // The caller gets the result first and the transaction is finished second, which lets the
        // caller record the receipt while the store still holds the transaction. A failure passes
        // an empty receipt and id, and is finished too.
        answer(error ? Bytes() : t->transactionReceipt, error ? "" : t->transactionIdentifier, error);
        queue->finishTransaction(t);
        return;
    }
    if (!unkownResult) return;
    const auto& all = queue->transactions();
    // The position is read before finishing, while the transaction should still be queued. One
    // that is not found gets the queue's size, such as 3 for a queue of three.
    long index = std::find(all.begin(), all.end(), t) - all.begin();
    unkownResult(t->transactionReceipt, t->transactionIdentifier, t->payment->productIdentifier, index,
                 t->payment->applicationUsername, error);
    queue->finishTransaction(t);
}
