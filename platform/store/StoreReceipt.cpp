/*
 * Makes, fetches and checks purchase receipts. sign() wraps the contents' JSON in base64 beside a
 * MAC of the same bytes, and verify() undoes this step by step, reading the contents only once the
 * MAC matches. request() needs no key: it posts the purchase to the receipt service and hands on
 * the bytes that come back, for its caller to keep as they are.
 */
#include "platform/store/StoreReceipt.h"

#include "platform/foundation/Crypto.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/HTTPClient.h"

namespace {
Bytes bytesOfText(const std::string& text) { return Bytes(text.begin(), text.end()); }
}  // namespace

// {"payload": base64 of the contents' JSON, "signature": hex of the MAC over those bytes}:
// the MAC covers the exact bytes read back, whatever a JSON writer would reorder.
Bytes StoreReceipt::sign(const StoreReceiptContents& contents, const std::string& key) {
    // HMAC would take an empty key and yield a MAC that anyone could compute, so no receipt is
    // made without one.
    if (key.empty()) return {};
    Json document = {{"transaction_id", contents.transactionId},
                     {"product_id", contents.productId},
                     {"purchase_date", contents.purchaseDate},
                     {"bundle_id", contents.bundleId},
                     {"environment", contents.environment}};
    // Dumped once: the same bytes go into the base64 and under the MAC. A second dump in their
    // place would have to match byte for byte.
    Bytes payload = bytesOfText(document.dump());
    Json receipt = {{"payload", NSData_base64EncodedString(payload)},
                    {"signature", hexLowercase(hmacSHA256(bytesOfText(key), payload))}};
    return bytesOfText(receipt.dump());
}

void StoreReceipt::request(const std::string& transactionId, const std::string& productId, double purchaseDate,
                           std::function<void(Bytes receipt)> done) {
    auto settings = Settings::shared();
    // Trailing slashes go, since the path below begins with one: a base ending in "/" or "//"
    // still gives a single slash before "store/receipts".
    std::string service = settings->string("store.serviceURL");
    while (!service.empty() && service.back() == '/') service.pop_back();
    HTTPRequest request;
    request.method = "POST";
    request.url = service + "/store/receipts";
    request.form = {{"transaction_id", transactionId},
                    {"product_id", productId},
                    {"purchase_date", NSNumberText(purchaseDate)},
                    {"bundle_id", settings->string("bundle.identifier")},
                    {"environment", settings->string("store.environment", "Sandbox")}};
    HTTPClient::sharedClient()->start(std::move(request), [done = std::move(done)](const HTTPResponse& response) {
        // A transport error or a status other than 200 becomes a null JSON value, so its body is
        // not read for a receipt.
        Json reply = response.error || response.statusCode != 200 ? Json() : jsonParse(response.text());
        auto receipt = NSData_initWithBase64EncodedString(jsonString(reply, "receipt"));
        // Called on failure too, with empty bytes: SKPaymentQueue::answer relies on this to fail
        // the payment, which would otherwise stay purchasing.
        done(receipt ? *receipt : Bytes{});
    });
}

std::optional<StoreReceiptContents> StoreReceipt::verify(const Bytes& receipt, const std::string& key,
                                                         const std::string& bundleId) {
    if (key.empty()) return std::nullopt;
    // Parsed without exceptions, so bytes that are no JSON give no contents instead of a throw.
    Json document = Json::parse(receipt.begin(), receipt.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    auto payload = NSData_initWithBase64EncodedString(jsonString(document, "payload"));
    if (!payload) return std::nullopt;
    // The MAC is computed over the decoded payload and compared as lowercase hex text, the form
    // sign() writes; the same digest in capitals is refused.
    Bytes expected = bytesOfText(hexLowercase(hmacSHA256(bytesOfText(key), *payload)));
    if (!equalInConstantTime(bytesOfText(jsonString(document, "signature")), expected)) return std::nullopt;
    // Only now is the payload parsed: its bytes are known to have been signed under this key.
    Json contents = Json::parse(payload->begin(), payload->end(), nullptr, false);
    if (contents.is_discarded() || !contents.is_object()) return std::nullopt;
    StoreReceiptContents out{jsonString(contents, "transaction_id"), jsonString(contents, "product_id"),
                             jsonDouble(contents, "purchase_date"), jsonString(contents, "bundle_id"),
                             jsonString(contents, "environment")};
    // A matching signature is not enough. A receipt signed under the same key for another app has
    // a different bundle id and is refused here.
    if (out.bundleId != bundleId || out.transactionId.empty() || out.productId.empty()) return std::nullopt;
    return out;
}
