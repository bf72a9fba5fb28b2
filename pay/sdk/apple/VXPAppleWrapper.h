#pragma once
// Hands a purchase receipt to the pay server with its buyer: "pay/iosPayPurchaseReturn".

#include <functional>
#include <string>

#include "pay/sdk/apple/VXPAppleModels.h"
#include "pay/sdk/network/VXPError.h"

class VXPAppleWrapper {
public:
    // `done`: the server has the receipt (accepted, or already credited: 2003000008).
    using Result = std::function<void(const Ref<VXPError>& error, bool done)>;
    static void submitReceiptWithProduct(const Ref<VXPAppleProductModel>& product, const Bytes& receipt,
                                         const std::string& userId, long userRole, Result result);
};
