#include "sandbox/api/money/StoreServiceRoutes.h"

#include <cstdlib>
#include <fstream>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/coding/Json.h"
#include "sandbox/SandboxServer.h"

namespace StoreServiceRoutes {
const std::string& receiptKey() {
    static const std::string key = [] {
        std::ifstream in(QUORVEL_SANDBOX_STORE_SERVICE);
        return jsonString(Json::parse(in, nullptr, false), "receiptKey");
    }();
    return key;
}

Bytes sign(const StoreReceiptContents& contents) { return StoreReceipt::sign(contents, receiptKey()); }

void install(SandboxServer& server) {
    server.route("POST", kPath, [](const SandboxRequest& r) {
        StoreReceiptContents contents{r.field("transaction_id"), r.field("product_id"),
                                      std::strtod(r.field("purchase_date").c_str(), nullptr), r.field("bundle_id"),
                                      r.field("environment")};
        if (contents.transactionId.empty() || contents.productId.empty())
            return SandboxReply::json(R"({"error":"no transaction or product"})", 400);
        return SandboxReply::json(Json{{"receipt", NSData_base64EncodedString(sign(contents))}}.dump());
    });
}
}  // namespace StoreServiceRoutes
