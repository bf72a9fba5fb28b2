#pragma once
// A request to buy one product; `applicationUsername` names the buyer for the app's own books.

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/store/SKProduct.h"

class SKPayment : public NSObject {
public:
    static Ref<SKPayment> paymentWithProduct(const Ref<SKProduct>& product) {
        auto payment = make<SKPayment>();
        if (product) payment->productIdentifier = product->productIdentifier;
        return payment;
    }
    std::string productIdentifier;
    long quantity = 1;
    std::string applicationUsername;
};
