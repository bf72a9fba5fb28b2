#pragma once
// The study-coin products: "order/studyCoin" on the pay host, read into products and the
// explanation shown under them.

#include <functional>
#include <string>
#include <vector>

#include "pay/sdk/network/VXPError.h"
#include "platform/foundation/coding/Json.h"

class VXPStudyCoinProductModel : public NSObject {
public:
    std::string appleProductId;  // product_id
    std::string payMoney;        // pay_money, yuan as it comes
    std::string coinMoney;       // coin_money
    bool hover = false;          // is_hover: preselected
    static Ref<VXPStudyCoinProductModel> fromJson(const Json& json);
};

class VXPStudyCoinWrapper {
public:
    using Result = std::function<void(const std::vector<Ref<VXPStudyCoinProductModel>>& products, const std::string& info,
                                      const Ref<VXPError>& error)>;
    static void getRechargeProductList(Result result);
};
