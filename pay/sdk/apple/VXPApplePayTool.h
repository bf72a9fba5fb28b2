#pragma once
// The store driver: one purchase at a time (a product lookup, then the payment), the payment
// queue's observer and the lookup's delegate. Transactions that are not the current purchase's
// go to `unkownResult`. Each payment names its buyer (`applicationUsername`), so a transaction
// that comes back later is credited to whoever started it.

#include <functional>
#include <string>

#include "pay/sdk/network/VXPError.h"
#include "platform/store/SKPaymentQueue.h"
#include "platform/store/SKProductsRequest.h"

class VXPApplePayTool : public NSObject, public SKPaymentTransactionObserver, public SKProductsRequestDelegate {
public:
    using Callback = std::function<void(const Bytes& receipt, const std::string& transactionId, const Ref<VXPError>& error)>;
    using ProcessCallback = std::function<void(const std::string& productIdentifier, bool queued)>;
    using UnknownResult =
        std::function<void(const Bytes& receipt, const std::string& transactionId, const std::string& productIdentifier,
                           long index, const std::string& applicationUsername, const Ref<VXPError>& error)>;

    std::string productIdentifier;
    Callback callback;
    ProcessCallback processCallback;
    UnknownResult unkownResult;
    Ref<SKProductsRequest> curProductsRequest;
    Ref<SKPaymentTransaction> curTransaction;

    void payWithIdentifier(const std::string& identifier, const std::string& applicationUsername, Callback completion,
                           ProcessCallback process);
    // Observes the payment queue again, which delivers every unfinished transaction.
    void restorePay();

    void productsRequest_didReceiveResponse(const Ref<SKProductsRequest>& request,
                                            const Ref<SKProductsResponse>& response) override;
    void paymentQueue_updatedTransactions(const Ref<SKPaymentQueue>& queue,
                                          const std::vector<Ref<SKPaymentTransaction>>& transactions) override;

private:
    void complete(const Ref<SKPaymentTransaction>& transaction, const Ref<VXPError>& error);
    void answer(const Bytes& receipt, const std::string& transactionId, const Ref<VXPError>& error);
    std::string username_;
};
