#pragma once
// The card being added: its bank, number and holder (name, national ID number, the phone kept at
// the bank), and for a credit card its expiry (four digits, month first) and check code. A new
// record starts with the pay account's owner name and ID number, so the form comes pre-filled.
// Nothing of it is stored on the device.

#include <optional>
#include <string>

#include "pay/sdk/models/VXPBankInfoModel.h"

class VXPCardInfoModel : public VXPModel<VXPCardInfoModel> {
public:
    VXPCardInfoModel();

    Ref<VXPBankInfoModel> bankInfo;
    std::optional<std::string> cardNum;
    std::optional<std::string> name;
    std::optional<std::string> idNum;
    std::optional<std::string> periodDate;
    std::optional<std::string> cardCode;
    std::optional<std::string> phone;

    // A bound card: its phone and its bank.
    static Ref<VXPCardInfoModel> cardInfoWithPayCard(const Ref<VXPPayCardModel>& card);

    static void describe(ModelSchema<VXPCardInfoModel>& s) {
        s.model("bankInfo", &VXPCardInfoModel::bankInfo, true, "bank_info")
            .text("cardNum", &VXPCardInfoModel::cardNum, true, "card_info.card_no")
            .text("name", &VXPCardInfoModel::name, true, "card_info.card_name")
            .text("idNum", &VXPCardInfoModel::idNum, true, "card_info.card_id_no")
            .text("phone", &VXPCardInfoModel::phone, true, "card_info.card_phone");
    }
};
