#pragma once
// The platform store's receipt service, as the phone's store has one: a purchase's receipt is
// signed on the store's server under the store's key, which never reaches the client; the store
// stand-in of the client asks for it here, and the pay service checks receipts with the same key.
//
//   POST /store/receipts  (form: transaction_id, product_id, purchase_date, bundle_id, environment)
//     → {"receipt": base64 of the signed receipt}; 400 without a transaction or a product.

#include <string>

#include "platform/store/StoreReceipt.h"

class SandboxServer;

namespace StoreServiceRoutes {
inline constexpr const char* kPath = "/store/receipts";
void install(SandboxServer& server);
// The store's key (sandbox/data/store/store-service.json).
const std::string& receiptKey();
// A receipt as the store signs it: for tests that need one without a purchase.
Bytes sign(const StoreReceiptContents& contents);
}  // namespace StoreServiceRoutes
