/*
 * Builds the bank and card records of the add-card form, either from a bound card or from the pay
 * account's owner. A bound card's record is filled in two steps: its constructor takes the owner
 * from the shared account, then the phone and bank are copied from the card.
 */
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/models/VXPBankInfoModel.h"
#include "pay/sdk/models/VXPCardInfoModel.h"

std::optional<std::string> VXPBankInfoModel::cardTypeName() const {
    if (!cardType) return std::nullopt;
    if (*cardType == "C") return std::string("信用卡");
    if (*cardType == "D") return std::string("储蓄卡");
    return std::nullopt;
}

Ref<VXPBankInfoModel> VXPBankInfoModel::bankInfoWithPayCardModel(const Ref<VXPPayCardModel>& card) {
    if (!card) return nullptr;
    auto bank = make<VXPBankInfoModel>();
    bank->code = card->code;
    bank->iconUrl = card->iconUrl;
    bank->cardType = card->cardType;
    // The card's limits are plain integers, so the bank's optional limits are set even at 0; −1
    // becomes −1.0.
    bank->payDay = double(card->payDay);
    bank->payEach = double(card->payEach);
    return bank;
}

VXPCardInfoModel::VXPCardInfoModel() {
    auto account = VXPAccountManager::shareInstance();
    name = account->name();
    idNum = account->ownerId();
}

Ref<VXPCardInfoModel> VXPCardInfoModel::cardInfoWithPayCard(const Ref<VXPPayCardModel>& card) {
    if (!card) return nullptr;
    auto info = make<VXPCardInfoModel>();
    info->phone = card->mobile;
    info->bankInfo = VXPBankInfoModel::bankInfoWithPayCardModel(card);
    return info;
}
