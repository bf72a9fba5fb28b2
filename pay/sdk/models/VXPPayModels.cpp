/*
 * Translates pay actions between the server's texts and the library's codes, and completes two
 * models after the generic mapping. Each initWithDictionary first lets the base class fill a
 * private field, then derives the public one from it.
 */
#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/models/VXPPayMethodBankModel.h"

namespace {
struct VXPActionRow {
    long code;
    const char* text;
};
// Both directions read this table, so a new action needs one row here.
constexpr VXPActionRow kVXPActions[] = {{VXPPayActionAlipay, "alipay"},     {VXPPayActionWeixin, "weixinpay"},
                                        {VXPPayActionUnion, "unionpay"},    {VXPPayActionBank, "bankpay"},
                                        {VXPPayActionAddBank, "addandpay"}, {VXPPayActionPos, "pospay"}};
}  // namespace

// The match is exact: "alipay" gives 1, "Alipay" gives 0.
long VXPPayMethodBankModel::actionType(const std::string& action) {
    for (const auto& row : kVXPActions)
        if (action == row.text) return row.code;
    return VXPPayActionUnsupported;
}

std::optional<std::string> VXPPayMethodBankModel::actionString(long action) {
    for (const auto& row : kVXPActions)
        if (action == row.code) return std::string(row.text);
    return std::nullopt;
}

Ref<VXPPayMethodBankModel> VXPPayMethodBankModel::initWithDictionary(const Json& dictionary, Ref<NSError>* error) {
    auto model = ServerModel<VXPPayMethodBankModel, VXPDataModel>::initWithDictionary(dictionary, error);
    if (model) model->action = actionType(model->actionText_.value_or(""));
    return model;
}

Ref<VXPPayCardModel> VXPPayCardModel::initWithDictionary(const Json& dictionary, Ref<NSError>* error) {
    auto model = ServerModel<VXPPayCardModel, VXPDataModel>::initWithDictionary(dictionary, error);
    // A failed mapping returns null and is passed on as it is.
    if (model) model->payFlag = model->payFlagValue_ ? 1 : 0;
    return model;
}
