#pragma once
// The bank of a card number ("pay/suggestBank") and the banks the pay service takes for credit
// and debit cards ("pay/supportBankList").

#include <functional>
#include <string>
#include <vector>

#include "pay/sdk/models/VXPBankInfoModel.h"
#include "pay/sdk/network/VXPError.h"

class VXPBankWrapper {
public:
    // An empty number is refused (logged, nothing sent, no answer); a reply without data answers
    // (none, none).
    static void getBankSuggestWithBankNum(const std::string& bankNum,
                                          std::function<void(const Ref<VXPBankInfoModel>&, const Ref<VXPError>&)> result);
    // The lists as the service orders them, each bank's type taken from the list it stands in;
    // a list the reply lacks is none.
    using BankLists = std::optional<std::vector<Ref<VXPBankInfoModel>>>;
    static void getBankListWithResul(
        std::function<void(const BankLists& creditBanks, const BankLists& depositBanks, const Ref<VXPError>& error)> result);
};
