/*
 * Fetches the coin products from the server and turns the JSON reply into models for the recharge
 * page. The result callback gets either an error with an empty list, or the products with the
 * explanation text.
 */
#include "pay/sdk/coin/VXPStudyCoinWrapper.h"

#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "pay/sdk/utils/NSDictionary+VXPJsonUtils.h"

// Missing fields do not reject a product: strings fall back to empty and hover to false.
Ref<VXPStudyCoinProductModel> VXPStudyCoinProductModel::fromJson(const Json& json) {
    using namespace NSDictionary_VXPJsonUtils;
    auto product = make<VXPStudyCoinProductModel>();
    product->appleProductId = vxp_stringValueForKey(json, "product_id", "");
    product->payMoney = vxp_stringValueForKey(json, "pay_money", "");
    product->coinMoney = vxp_stringValueForKey(json, "coin_money", "");
    product->hover = vxp_boolValueForKey(json, "is_hover", false);
    return product;
}

void VXPStudyCoinWrapper::getRechargeProductList(Result result) {
    // Without a receiver no request is sent.
    if (!result) return;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/order/studyCoin", Json::object(),
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 using namespace NSDictionary_VXPJsonUtils;
                                 if (reply->error) return result({}, "", reply->error);
                                 std::vector<Ref<VXPStudyCoinProductModel>> products;
                                 Json list = vxp_arrayValueForKey(reply->data, "list");
                                 // A missing list gives an empty result without an error, and
                                 // entries that are not objects are skipped.
                                 if (list.is_array())
                                     for (const Json& entry : list)
                                         if (entry.is_object()) products.push_back(VXPStudyCoinProductModel::fromJson(entry));
                                 result(products, vxp_stringValueForKey(reply->data, "info", ""), nullptr);
                             });
}
