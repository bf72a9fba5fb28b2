/*
 * Sends two queries to the pay service and maps the JSON replies to bank models. Each request
 * keeps a copy of the caller's callback for the reply; the handler passes on a reply error first
 * and only then looks at the data. The supported banks come as two lists mapped separately through
 * bankListOf, so a fault in one does not discard the other.
 */
#include "pay/sdk/card/VXPBankWrapper.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/network/VXPAPIManager.h"

void VXPBankWrapper::getBankSuggestWithBankNum(const std::string& bankNum,
                                               std::function<void(const Ref<VXPBankInfoModel>&, const Ref<VXPError>&)> result) {
    if (bankNum.empty()) {
        VXCFLog::error("错误%s", "银行卡号不能为空！");
        return;
    }
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/suggestBank", Json{{"bank_num", bankNum}},
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(nullptr, reply->error);
                                 // A reply without an error but with other data than an object is
                                 // no failure: a caller has to test the bank as well as the error.
                                 if (!reply->data.is_object()) return result(nullptr, nullptr);
                                 Ref<NSError> mapping;
                                 auto bank = VXPBankInfoModel::initWithDictionary(reply->data, &mapping);
                                 if (!bank) return result(nullptr, VXPError::errorWithError(mapping));
                                 result(bank, nullptr);
                             });
}

namespace {
// One list of the reply, every bank of it of the list's card type.
VXPBankWrapper::BankLists bankListOf(const Json& data, const char* key, const char* cardType, Ref<VXPError>& error) {
    const Json& list = jsonValue(data, key);
    // Returns none with error left unset, which keeps an absent list apart from one that failed to
    // map.
    if (!list.is_array()) return std::nullopt;
    Ref<NSError> mapping;
    auto banks = VXPBankInfoModel::arrayOfModelsFromDictionaries(list, &mapping);
    if (!banks) {
        error = VXPError::errorWithError(mapping);
        return std::nullopt;
    }
    for (auto& bank : *banks) bank->cardType = std::string(cardType);
    return banks;
}
}  // namespace

void VXPBankWrapper::getBankListWithResul(std::function<void(const BankLists&, const BankLists&, const Ref<VXPError>&)> result) {
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/supportBankList", Json::object(),
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(std::nullopt, std::nullopt, reply->error);
                                 Ref<VXPError> creditError, depositError;
                                 auto credit = bankListOf(reply->data, "credit", "C", creditError);
                                 auto deposit = bankListOf(reply->data, "deposit", "D", depositError);
                                 // The callback has room for one error, and the deposit one wins
                                 // when both lists fail. If just the credit list is broken, the
                                 // caller gets none, the deposit banks and the credit error
                                 // together.
                                 result(credit, deposit, depositError ? depositError : creditError);
                             });
}
