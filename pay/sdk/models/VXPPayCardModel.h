#pragma once
// One bound bank card of the pay information: its id and number as the server shows them, bank,
// type ("D" debit, "C" credit), holder's phone, per-payment limit (−1 none) and how it pays
// (pay flag 1: with the pay password, 0: with an SMS code).

#include <optional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"

class VXPPayCardModel : public VXPModel<VXPPayCardModel> {
public:
    int64_t cardId = 0;
    std::optional<std::string> cardNo;
    std::optional<std::string> code;
    std::optional<std::string> cardType;
    std::optional<std::string> mobile;
    bool isExp = false;
    std::optional<std::string> uniqueId;
    int64_t payDay = 0;
    int64_t payEach = 0;
    int64_t payFlag = 0;
    bool usePasswd = false;
    std::optional<std::string> iconUrl;
    std::optional<std::string> title;

    static void describe(ModelSchema<VXPPayCardModel>& s) {
        s.integer("cardId", &VXPPayCardModel::cardId, true, "card_id")
            .text("cardNo", &VXPPayCardModel::cardNo, true, "card_no")
            .text("code", &VXPPayCardModel::code, true, "card_name")
            .text("cardType", &VXPPayCardModel::cardType, true, "card_type")
            .text("mobile", &VXPPayCardModel::mobile, true, "owner_mobile")
            .boolean("isExp", &VXPPayCardModel::isExp, true, "card_exp")
            .text("uniqueId", &VXPPayCardModel::uniqueId, true, "unique_id")
            .integer("payDay", &VXPPayCardModel::payDay, true, "pay_day")
            .integer("payEach", &VXPPayCardModel::payEach, true, "pay_each")
            .boolean("payFlagValue", &VXPPayCardModel::payFlagValue_, true, "pay_flag")
            .boolean("usePasswd", &VXPPayCardModel::usePasswd, true, "use_passwd")
            .text("iconUrl", &VXPPayCardModel::iconUrl, true, "icon_url")
            .text("title", &VXPPayCardModel::title, true);
    }
    // The pay flag holds the truth value of "pay_flag" as 1 or 0.
    static Ref<VXPPayCardModel> initWithDictionary(const Json& dictionary, Ref<NSError>* error = nullptr);

private:
    bool payFlagValue_ = false;
};
