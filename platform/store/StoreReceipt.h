#pragma once
// The receipt of a purchase: a small document (transaction, product, date, the app's bundle id,
// the store's environment) signed with HMAC-SHA256 under the store's key, so a server can tell
// a receipt the store issued from one made up. As on the phone, the store's server signs it:
// the client asks the store's receipt service (the setting "store.serviceURL") and never holds
// the key.

#include <functional>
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
    // Asks the store's receipt service for the receipt of a purchase (the bundle id and
    // environment of the settings); `done` gets it on the main queue, empty when the store
    // could not be reached or refused.
    static void request(const std::string& transactionId, const std::string& productId, double purchaseDate,
                        std::function<void(Bytes receipt)> done);
    // The store's side: the receipt of `contents` under `key`; empty without a key.
    static Bytes sign(const StoreReceiptContents& contents, const std::string& key);
    // The contents when the signature holds under `key`, the bundle id is `bundleId` and the
    // receipt names a transaction and a product; nothing otherwise (an empty key included).
    static std::optional<StoreReceiptContents> verify(const Bytes& receipt, const std::string& key, const std::string& bundleId);
};
