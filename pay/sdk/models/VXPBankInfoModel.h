#pragma once
// One bank as the pay service knows it: its code (sent as "card_name"), icon, shown name, limits
// (per day, per payment: −1 none) with their text, and the kind of card held there ("C" credit,
// "D" debit).

#include <optional>
#include <string>

#include "pay/sdk/models/VXPPayCardModel.h"

class VXPBankInfoModel : public VXPModel<VXPBankInfoModel> {
public:
    std::optional<std::string> code;
    std::optional<std::string> iconUrl;
    std::optional<std::string> name;
    std::optional<double> payDay;
    std::optional<double> payEach;
    bool payFast = false;
    std::optional<std::string> payInfo;
    std::optional<std::string> cardType;

    bool isCredit() const { return cardType && *cardType == "C"; }
    // "信用卡", "储蓄卡", or none for another type.
    std::optional<std::string> cardTypeName() const;
    // A bound card's bank: code, icon, type and limits; name and limits text stay empty.
    static Ref<VXPBankInfoModel> bankInfoWithPayCardModel(const Ref<VXPPayCardModel>& card);

    static void describe(ModelSchema<VXPBankInfoModel>& s) {
        s.text("code", &VXPBankInfoModel::code, true)
            .text("iconUrl", &VXPBankInfoModel::iconUrl, true, "icon_url")
            .text("name", &VXPBankInfoModel::name, true)
            .number("payDay", &VXPBankInfoModel::payDay, true, "pay_day")
            .number("payEach", &VXPBankInfoModel::payEach, true, "pay_each")
            .boolean("payFast", &VXPBankInfoModel::payFast, true, "pay_fast")
            .text("payInfo", &VXPBankInfoModel::payInfo, true, "pay_info")
            .text("cardType", &VXPBankInfoModel::cardType, true, "card_type");
    }
};
