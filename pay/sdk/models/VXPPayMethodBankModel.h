#pragma once
// One pay method, one row of the pay page, and the pay-action codes the whole library uses:
// 1 "alipay", 2 "weixinpay", 3 "unionpay", 4 "bankpay" (a bound card), 5 "addandpay" (add a card
// and pay), 6 "pospay"; any other string is 0, not supported.

#include <optional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"

enum : long {
    VXPPayActionUnsupported = 0,
    VXPPayActionAlipay = 1,
    VXPPayActionWeixin = 2,
    VXPPayActionUnion = 3,
    VXPPayActionBank = 4,
    VXPPayActionAddBank = 5,
    VXPPayActionPos = 6,
};

class VXPPayMethodBankModel : public VXPModel<VXPPayMethodBankModel> {
public:
    static long actionType(const std::string& action);
    // Nothing outside 1…6.
    static std::optional<std::string> actionString(long action);

    long action = VXPPayActionUnsupported;
    std::optional<std::string> icon;
    std::optional<std::string> name;
    int64_t cardId = 0;

    static void describe(ModelSchema<VXPPayMethodBankModel>& s) {
        s.text("actionText", &VXPPayMethodBankModel::actionText_, true, "action")
            .text("icon", &VXPPayMethodBankModel::icon, true)
            .text("name", &VXPPayMethodBankModel::name, true)
            .integer("cardId", &VXPPayMethodBankModel::cardId, true, "id");
    }
    // The action code follows the server's action text once the mapper has read it.
    static Ref<VXPPayMethodBankModel> initWithDictionary(const Json& dictionary, Ref<NSError>* error = nullptr);

private:
    std::optional<std::string> actionText_;
};
