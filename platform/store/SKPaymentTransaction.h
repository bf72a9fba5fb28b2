#pragma once
// One payment in the payment queue and where it stands; the store's error codes.

#include <optional>
#include <string>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/store/SKPayment.h"

inline constexpr const char* SKErrorDomain = "SKErrorDomain";

enum SKErrorCode : long {
    SKErrorUnknown = 0,
    SKErrorClientInvalid = 1,
    SKErrorPaymentCancelled = 2,
    SKErrorPaymentInvalid = 3,
    SKErrorPaymentNotAllowed = 4,
};

enum SKPaymentTransactionState : long {
    SKPaymentTransactionStatePurchasing = 0,
    SKPaymentTransactionStatePurchased = 1,
    SKPaymentTransactionStateFailed = 2,
    SKPaymentTransactionStateRestored = 3,
    SKPaymentTransactionStateDeferred = 4,
};

class SKPaymentTransaction : public NSObject {
public:
    std::string transactionIdentifier;
    Ref<SKPayment> payment;
    std::optional<NSDate> transactionDate;  // once purchased
    SKPaymentTransactionState transactionState = SKPaymentTransactionStatePurchasing;
    Ref<NSError> error;        // a failed transaction's
    Bytes transactionReceipt;  // a purchased transaction's signed receipt
};
