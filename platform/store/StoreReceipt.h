#pragma once
// The receipt of a purchase: a small document (transaction, product, date, the app's bundle id,
// the store's environment) signed with HMAC-SHA256 under the store's key, so a server can tell
// a receipt the store issued from one made up. The key is the setting "store.receiptKey"; it
// is never logged.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

struct StoreReceiptContents {
    std::string transactionId;
    std::string productId;
    double purchaseDate = 0;  // seconds since 1970
    std::string bundleId;
    std::string environment;  // "Sandbox" or "Production"
};

class StoreReceipt {
public:
    // Signed with the key, bundle id and environment of the settings; empty without a key.
    static Bytes issue(const std::string& transactionId, const std::string& productId, double purchaseDate);
    // The contents when the signature holds under `key`, the bundle id is `bundleId` and the
    // receipt names a transaction and a product; nothing otherwise (an empty key included).
    static std::optional<StoreReceiptContents> verify(const Bytes& receipt, const std::string& key,
                                                      const std::string& bundleId);
};
