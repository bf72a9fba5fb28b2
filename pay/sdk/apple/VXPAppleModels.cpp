/*
 * Turns a product and a purchase record into JSON and back, so that a purchase can be stored as a
 * plain value and rebuilt later; the receipt bytes travel as base64 text and the product nests as
 * an object of its own.
 */
#include "pay/sdk/apple/VXPAppleModels.h"

#include "platform/foundation/Crypto.h"

Ref<VXPAppleProductModel> VXPAppleProductModel::productWithId(const std::string& productId, long productType,
                                                              const std::string& ext) {
    auto product = make<VXPAppleProductModel>();
    product->productId = productId;
    product->productType = productType;
    product->ext = ext;
    return product;
}

Json VXPAppleProductModel::toJson() const { return {{"productId", productId}, {"productType", productType}, {"ext", ext}}; }

Ref<VXPAppleProductModel> VXPAppleProductModel::fromJson(const Json& json) {
    if (!json.is_object()) return nullptr;
    return productWithId(jsonString(json, "productId"), jsonLong(json, "productType"), jsonString(json, "ext"));
}

Json VXPApplePayResultModel::toJson() const {
    return {{"product", product ? product->toJson() : Json()},
            {"receipt", NSData_base64EncodedString(receipt)},
            {"userId", userId},
            {"userRole", userRole}};
}

Ref<VXPApplePayResultModel> VXPApplePayResultModel::fromJson(const Json& json) {
    // The "product" value must be an object. The null that toJson writes for a missing product
    // fails that test, so such a record comes back as null.
    auto product = VXPAppleProductModel::fromJson(jsonValue(json, "product"));
    if (!product) return nullptr;
    auto record = make<VXPApplePayResultModel>(product);
    // Text that does not decode leaves the receipt empty while the rest of the record is still
    // read.
    record->receipt = NSData_initWithBase64EncodedString(jsonString(json, "receipt")).value_or(Bytes());
    record->userId = jsonString(json, "userId");
    record->userRole = jsonLong(json, "userRole");
    return record;
}
