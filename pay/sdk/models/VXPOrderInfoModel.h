#pragma once
// One order as the pay library sees it: what is bought, from whom, the amount still to pay
// (any JSON value kept as its text: 120 → "120"), its notice, the in-app product and whether
// study coins may pay it.

#include <optional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"

class VXPOrderInfoModel : public VXPModel<VXPOrderInfoModel> {
public:
    VXPOrderInfoModel() = default;
    // initWithOrderId:productId:productName:productPrice: — the second argument is the
    // in-app product.
    VXPOrderInfoModel(std::string orderId, std::string appleProductId, std::string productName, std::string productPrice);
    // Nothing (and an error line) for an empty order id.
    static Ref<VXPOrderInfoModel> orderInfoWithOrderId(const std::string& orderId, const std::string& productId,
                                                       const std::string& appleProductId, const std::string& productName,
                                                       const std::string& productPrice);

    std::optional<std::string> orderId;
    std::optional<std::string> productName;
    std::optional<std::string> productPrice;
    std::optional<std::string> notice;
    std::optional<std::string> sellerName;
    std::optional<std::string> appleProductId;
    bool tryStudyCoinPay = false;
    std::optional<std::string> coinMoney;
    // Given only by the convenience constructor; no reply carries it.
    std::optional<std::string> productId;

    std::string description() const;

    static void describe(ModelSchema<VXPOrderInfoModel>& s) {
        s.text("orderId", &VXPOrderInfoModel::orderId, true, "purchase_id")
            .text("productName", &VXPOrderInfoModel::productName, true, "course_name")
            .text("productPrice", &VXPOrderInfoModel::productPrice, true, "need_pay_money")
            .text("notice", &VXPOrderInfoModel::notice, true)
            .text("sellerName", &VXPOrderInfoModel::sellerName, true, "teacher_name")
            .text("appleProductId", &VXPOrderInfoModel::appleProductId, true, "product_id")
            .boolean("tryStudyCoinPay", &VXPOrderInfoModel::tryStudyCoinPay, true, "is_xb_pay_course")
            .text("coinMoney", &VXPOrderInfoModel::coinMoney, true, "coin_money");
    }

protected:
    void writeOtherProperties(Json& out) const override;
    void readOtherProperties(const Json& byName) override;
};
