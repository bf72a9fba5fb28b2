#pragma once
// In-app purchase records: the product to buy, one purchase record (product, receipt, buyer),
// and the declared pay model no flow uses. Records are kept in the stores field by field.

#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class VXPAppleProductModel : public NSObject {
public:
    static Ref<VXPAppleProductModel> productWithId(const std::string& productId, long productType, const std::string& ext);
    std::string productId;
    long productType = 0;
    std::string ext;
    // Equal product ids.
    bool isEqual(const Ref<VXPAppleProductModel>& other) const { return other && other->productId == productId; }
    Json toJson() const;
    static Ref<VXPAppleProductModel> fromJson(const Json& json);
};

class VXPApplePayResultModel : public NSObject {
public:
    explicit VXPApplePayResultModel(Ref<VXPAppleProductModel> product) : product(std::move(product)) {}
    const Ref<VXPAppleProductModel> product;
    Bytes receipt;
    std::string userId;
    long userRole = 0;
    Json toJson() const;
    // Nothing for a record without a product.
    static Ref<VXPApplePayResultModel> fromJson(const Json& json);
};

class VXPApplePayModel : public NSObject {
public:
    VXPApplePayModel(std::string appleProductId, std::string payId)
        : appleProductId(std::move(appleProductId)),
          payId(std::move(payId)) {}
    const std::string appleProductId;
    const std::string payId;
    long state = 0;
    Bytes receipt;
};
