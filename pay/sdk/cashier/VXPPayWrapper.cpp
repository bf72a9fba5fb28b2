/*
 * Turns the cashier's steps into pay service requests. A call checks its input where it has any,
 * builds a JSON form, posts it through VXPAPIManager and translates the reply into a model, a
 * status or a pay result for its callback. Unusable input is answered through that callback before
 * the call returns, and nothing is sent. Nothing is kept between calls: paying a card by SMS takes
 * a verify call first, and the caller itself carries the third type and token from that answer
 * into the matching pay call. Helpers in the unnamed namespaces hold the checks, forms and error
 * texts that several calls share.
 */
#include "pay/sdk/cashier/VXPPayWrapper.h"

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/account/VXPAPIUrlDeploy.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/models/VXPVendorPayModels.h"
#include "pay/sdk/network/VXPAPIManager.h"
#include "pay/sdk/utils/NSString+vxpBankNum.h"
#include "pay/sdk/utils/NSString+vxpPhone.h"
#include "pay/sdk/utils/NSString+vxpPredicate.h"

namespace {
// A mapping failure as the library's error.
Ref<VXPError> vxpMappingError(const Ref<NSError>& error) {
    // A failed mapping may come without an NSError; the general code then stands in, so a null
    // model still reaches the caller with an error beside it.
    return error ? VXPError::errorWithError(error) : VXPError::errorWithCode(VXPErrorCodeGeneral, "未知错误");
}
}  // namespace

// The reply is handled in a fixed order: transport or service error, then the pay account, then
// the order model. The callback therefore runs after the account update and can read the refreshed
// account.
void VXPPayWrapper::getOrderWithOrderId(const std::string& orderId,
                                        std::function<void(const Ref<VXPPayInfoModel>&, const Ref<VXPError>&)> result) {
    // Without a callback nothing is sent at all, so the account refresh that rides on the reply
    // does not happen either. The payment calls below differ: they still post and merely drop the
    // answer.
    if (!result) return;
    if (orderId.empty()) {
        VXCFLog::error("错误订单不能为空：%s", orderId.c_str());
        return result(nullptr, VXPError::errorWithCode(VXPErrorCodeParameter, "参数错误 订单不能为空"));
    }
    // The pay account is refreshed only for the app login the request was sent for.
    const std::string appToken = VXPCustomData::shareInstance()->appAuthToken;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/order/orderInfo", Json{{"purchase_id", orderId}},
                             [result, appToken](const Ref<VXPHTTPResult>& reply) {
                                 if (reply->error) return result(nullptr, reply->error);
                                 const Json& additional = jsonValue(reply->data, "additional");
                                 // A reply whose "additional" is absent or not an object leaves
                                 // the pay account as it was, and the order is still mapped and
                                 // delivered. The account is updated even when the mapping below
                                 // then fails.
                                 if (additional.is_object())
                                     VXPAccountManager::shareInstance()->updateWithAddtional(additional, appToken);
                                 Ref<NSError> error;
                                 auto info = VXPPayInfoModel::initWithDictionary(reply->data, &error);
                                 // The model and the error exclude each other: a mapped order
                                 // comes with a null error, a null order with the mapping error.
                                 result(info, info ? nullptr : vxpMappingError(error));
                             });
}

// Takes no input to check, so an empty object is posted. The reply is mapped and answered by the
// same model-or-error rule as the order's.
void VXPPayWrapper::getSystemNotice(std::function<void(const Ref<VXPSystemNoticeModel>&, const Ref<VXPError>&)> result) {
    if (!result) return;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/system/notice", Json::object(),
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (reply->error) return result(nullptr, reply->error);
                                 Ref<NSError> error;
                                 auto notice = VXPSystemNoticeModel::initWithDictionary(reply->data, &error);
                                 result(notice, notice ? nullptr : vxpMappingError(error));
                             });
}

namespace {
// Maps the reply to one vendor's model and hands it back as the common base type, so the three
// vendor branches can share one variable. `error` is written on failure alone; the caller must
// pass it in null, since a null left there means success.
template <class M> Ref<VXPDataModel> vxpVendorOrder(const Json& data, Ref<VXPError>& error) {
    Ref<NSError> mapping;
    auto order = M::initWithDictionary(data, &mapping);
    if (!order) error = vxpMappingError(mapping);
    return order;
}

// Logs as well as builds the error, so call it just when the empty id is being refused.
Ref<VXPError> vxpEmptyOrderError(const std::string& orderId) {
    VXCFLog::error("错误订单不能为空：%s", orderId.c_str());
    return VXPError::errorWithCode(VXPErrorCodeParameter, "参数错误 订单不能为空");
}
}  // namespace

// Passes no password on. With "coinpay" the request then carries an empty pay_password rather than
// leaving the field out.
void VXPPayWrapper::thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice, const std::string& payMethod,
                                      VendorOrderResult result) {
    thirdPayByOrderId(orderId, orderPrice, payMethod, std::nullopt, std::move(result));
}

// Posts the order and picks the model for the reply by the method string that was sent, which is
// why the closure captures payMethod. The reply itself is not asked which vendor it belongs to.
void VXPPayWrapper::thirdPayByOrderId(const std::string& orderId, const std::string& orderPrice, const std::string& payMethod,
                                      const std::optional<std::string>& pwd, VendorOrderResult result) {
    if (orderId.empty()) {
        if (result) result(nullptr, vxpEmptyOrderError(orderId));
        return;
    }
    Json fields{{"purchase_id", orderId}, {"money", orderPrice}, {"pay_method", payMethod}};
    // The field is added for this one method, so a password passed along with any other method
    // never enters the form.
    if (payMethod == "coinpay") fields["pay_password"] = pwd.value_or("");
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/thirdPay", fields,
                             [result, payMethod](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(nullptr, reply->error);
                                 Ref<VXPError> error;
                                 Ref<VXPDataModel> order;
                                 // A method that matches no branch, "coinpay" among them, leaves
                                 // both order and error null. Callers must therefore judge failure
                                 // by the error and not by a missing order. A new vendor needs its
                                 // own branch here, or its order data is dropped.
                                 if (payMethod == "weixinpay") order = vxpVendorOrder<VXPVendorPayWXModel>(reply->data, error);
                                 else if (payMethod == "alipay") order = vxpVendorOrder<VXPVendorPayAliModel>(reply->data, error);
                                 else if (payMethod == "unionpay")
                                     order = vxpVendorOrder<VXPVendorPayUPModel>(reply->data, error);
                                 result(order, error);
                             });
}

void VXPPayWrapper::getOrderPayStatusWithOrderId(const std::string& orderId,
                                                 std::function<void(long, const Ref<VXPError>&)> result) {
    if (orderId.empty()) {
        // The 0 given with an error is a filler, here and on a failed reply, so the error has to
        // be looked at before the status.
        if (result) result(0, vxpEmptyOrderError(orderId));
        return;
    }
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/order/getPurchase", Json{{"purchase_id", orderId}},
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(0, reply->error);
                                 result(jsonLong(reply->data, "status"), nullptr);
                             });
}

// The model's type decides, not a method name: an order that is not a VXPVendorPayUPModel ends
// here without a request. The report has a null callback, so its outcome reaches nobody and the
// caller cannot wait for it.
void VXPPayWrapper::reportVendorPayStatus(const Ref<VXPDataModel>& vendorOrder) {
    auto union_ = cast<VXPVendorPayUPModel>(vendorOrder);
    if (!union_) return;
    VXPAPIManager::POSTHttps(
        VXPAPIUrlDeploy::hostApiStr() + "/pay/unionReturn",
        Json{{"orderNumber", union_->orderNumber.value_or("")}, {"orderTime", union_->orderTime.value_or("")}}, nullptr);
}

namespace {
// Gives refused input one shared code, so callers can tell the cases apart by the message alone.
Ref<VXPError> cardInputError(const char* reason) { return VXPError::errorWithCode(VXPErrorCodeParameter, reason); }

// The SMS pay's checks in their order; none when the inputs are there.
Ref<VXPError> smsPayInputError(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order,
                               const std::optional<std::string>& thirdType, const std::optional<std::string>& token,
                               const std::string& smsCode) {
    // The first failure wins: with both order and card missing, the message is the order's. A null
    // answer also guarantees that card, order and both optionals are set, and the pay calls
    // dereference them on the strength of that.
    if (!order) return cardInputError("订单不能为空");
    if (!card) return cardInputError("银行卡不能为空");
    // Unset and empty count alike as no verification done yet, because an answer's value may be
    // present but blank.
    if (!thirdType || thirdType->empty() || !token || token->empty()) return cardInputError("请先获取手机验证码");
    if (smsCode.empty()) return cardInputError("请填写手机验证码");
    return nullptr;
}

// The result rests on the reply's error alone, null meaning no failure; the reply's data is not
// read. Debit and credit payments both end here.
void postFastPay(Json fields, VXPPayWrapper::PayResult result) {
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/fastPay", fields, [result](const Ref<VXPHTTPResult>& reply) {
        if (result) result(VXPPayResultModel::payResultWithVXPError(reply->error));
    });
}

// Dereferences card and order without a check, so smsPayInputError must have passed first. The
// amount goes out as the price string unchanged, while the new card's form converts it to a
// number.
Json fastPayFields(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order, const char* cardType,
                   const std::string& thirdType, const std::string& token, const std::string& smsCode) {
    return Json{{"purchase_id", order->orderId.value_or("")},
                {"unique_id", card->uniqueId.value_or("")},
                {"card_type", cardType},
                {"money", order->productPrice.value_or("")},
                {"sms_code", smsCode},
                {"token", token},
                {"third_type", thirdType}};
}
}  // namespace

// First step for a bound card. Choose isCredit to fit the second step: smsPayWithCardInfo sends
// "D" and cvsAndSmsPayWithCardInfo sends "C", so a credit card verified with true is then paid
// through the latter.
void VXPPayWrapper::verifyPaySmsWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order, bool isCredit,
                                             SmsVerifyResult result) {
    if (!order || !card) {
        if (result) result(std::nullopt, std::nullopt, cardInputError(!order ? "订单不能为空" : "银行卡不能为空"));
        return;
    }
    Json fields{{"purchase_id", order->orderId.value_or("")},
                {"unique_id", card->uniqueId.value_or("")},
                {"card_type", isCredit ? "C" : "D"},
                {"money", order->productPrice.value_or("")}};
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/fastPayVerify", fields,
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(std::nullopt, std::nullopt, reply->error);
                                 // Hand both values unchanged to the pay call; they are not stored
                                 // here, and an empty one is refused there.
                                 result(jsonString(reply->data, "third_type"), jsonString(reply->data, "token"), nullptr);
                             });
}

void VXPPayWrapper::smsPayWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order,
                                       const std::optional<std::string>& thirdType, const std::optional<std::string>& token,
                                       const std::string& smsCode, PayResult result) {
    // Must stay ahead of the form: the `*thirdType` and `*token` below are undefined behaviour on
    // an unset optional.
    if (auto error = smsPayInputError(card, order, thirdType, token, smsCode)) {
        if (result) result(VXPPayResultModel::payResultWithVXPError(error));
        return;
    }
    postFastPay(fastPayFields(card, order, "D", *thirdType, *token, smsCode), result);
}

void VXPPayWrapper::cvsAndSmsPayWithCardInfo(const Ref<VXPPayCardModel>& card, const Ref<VXPOrderInfoModel>& order,
                                             const std::optional<std::string>& thirdType, const std::optional<std::string>& token,
                                             const std::string& smsCode, const std::string& cvv, PayResult result) {
    auto error = smsPayInputError(card, order, thirdType, token, smsCode);
    // Looked at after the shared checks have passed, so a missing SMS code is reported before a
    // missing check code.
    if (!error && cvv.empty()) error = cardInputError("请输入卡校验码");
    if (error) {
        if (result) result(VXPPayResultModel::payResultWithVXPError(error));
        return;
    }
    Json fields = fastPayFields(card, order, "C", *thirdType, *token, smsCode);
    // Added on top of the shared form, so the debit request has no such field.
    fields["cvv"] = cvv;
    postFastPay(fields, result);
}

// Unlike the SMS calls, the callback takes a result and an error. Refused input gives a null
// result with the error; a failed reply gives both a result built from the error and the error
// itself; success gives a result and a null error.
void VXPPayWrapper::passwordPayWithOrderInfo(const Ref<VXPOrderInfoModel>& order, const Ref<VXPPayCardModel>& card,
                                             const std::string& pwd,
                                             std::function<void(const Ref<VXPPayResultModel>&, const Ref<VXPError>&)> result) {
    Ref<VXPError> error;
    // The order must have a non-empty id here, which lets the form below dereference orderId. An
    // empty password is reported before a missing card.
    if (!order || !order->orderId || order->orderId->empty()) error = cardInputError("订单不能为空");
    else if (pwd.empty()) error = cardInputError("支付密码不能为空");
    else if (!card) error = cardInputError("银行卡不能为空");
    if (error) {
        if (result) result(nullptr, error);
        return;
    }
    Json fields{{"purchase_id", *order->orderId},
                {"unique_id", card->uniqueId.value_or("")},
                {"card_type", card->cardType.value_or("")},
                {"pay_password", pwd},
                {"money", order->productPrice.value_or("")},
                {"card_id", card->cardId}};
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/keyPay", fields, [result](const Ref<VXPHTTPResult>& reply) {
        if (result) result(VXPPayResultModel::payResultWithVXPError(reply->error), reply->error);
    });
}

// Validates in two rounds: the fields every card needs, then the two extra ones of a credit card.
// A null card gets the same message as an empty id number.
Ref<VXPError> VXPPayWrapper::checkCardInfo(const Ref<VXPCardInfoModel>& card) {
    using namespace NSString_vxpPredicate;
    // Folds an unset field into an empty string, so one emptiness test covers both cases.
    auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
    if (!card) return cardInputError("身份证号不能为空");
    const std::string idNum = text(card->idNum), name = text(card->name), phone = text(card->phone);
    const std::string type = card->bankInfo ? text(card->bankInfo->cardType) : "";
    const std::string bankName = card->bankInfo ? text(card->bankInfo->name) : "";
    const std::string number = text(card->cardNum);
    // Each check in its order, with its message; the first that fails is the answer.
    const std::pair<bool, const char*> checks[] = {
        {idNum.empty(), "身份证号不能为空"},
        {!vxp_isLegalOwnerId(idNum), "身份证号不合法"},
        {name.empty(), "姓名不能为空"},
        {!vxp_isLegalOwnerName(name), "姓名不合法"},
        {phone.empty(), "手机号不能为空"},
        {!NSString_vxpPhone::vxp_isLegalPhone(phone), "手机号不合法"},
        {type.empty(), "请选择是信用卡还是储蓄卡"},
        {bankName.empty(), "请选择银行卡名称"},
        {number.empty(), "请输入银行卡号"},
        {!NSString_vxpBankNum::vxp_isLegalBankNum(number), "请输入合法的银行卡号"},
    };
    // The whole table is evaluated before this loop starts, so the format checks also run on empty
    // strings and must accept them. Table order alone picks the message: with id number and name
    // both empty, the id number's is returned. Keep each emptiness row ahead of its format row, or
    // an empty field would be called illegal.
    for (const auto& [failed, message] : checks)
        if (failed) return cardInputError(message);
    // Any non-empty type other than "C" is finished here. A "D" card passes even with no check
    // code or expiry.
    if (type != "C") return nullptr;
    const std::string code = text(card->cardCode), period = text(card->periodDate);
    const std::pair<bool, const char*> creditChecks[] = {
        {code.empty(), "请输入信用卡校验码"},
        {!vxp_isLegalCardCode(code), "请输入合法的信用卡校验码"},
        {period.empty(), "请输入信用卡有效期"},
        {!vxp_isLegalCardPeriod(period), "请输入合法的信用卡有效期"},
    };
    for (const auto& [failed, message] : creditChecks)
        if (failed) return cardInputError(message);
    return nullptr;
}

namespace {
// Treats a missing order, an unset id and an empty id alike. The price is not looked at.
bool vxpNoOrderId(const Ref<VXPOrderInfoModel>& order) { return !order || !order->orderId || order->orderId->empty(); }

// The new card's fields of "pay/bankPayVerify" and "pay/bankPay"; the amount as a number.
Json newCardFields(const Ref<VXPCardInfoModel>& card, const Ref<VXPOrderInfoModel>& order) {
    // A reference into the card, which must outlive this function's use of it. The bank may be
    // null, in which case type and name are sent empty.
    const auto& bank = card->bankInfo;
    // "card_name" carries the bank's code, not its name. The price string "12.50" is sent as the
    // number 12.5, and an unset price as 0.
    Json fields{{"purchase_id", order->orderId.value_or("")},
                {"owner_name", card->name.value_or("")},
                {"owner_id", card->idNum.value_or("")},
                {"owner_mobile", card->phone.value_or("")},
                {"card_type", bank ? bank->cardType.value_or("") : ""},
                {"card_name", bank ? bank->code.value_or("") : ""},
                {"money", std::strtod(order->productPrice.value_or("0").c_str(), nullptr)},
                {"card_num", card->cardNum.value_or("")}};
    // The check code and expiry are left out for other cards, even if the form still holds values
    // for them.
    if (bank && bank->isCredit()) {
        fields["cvv"] = card->cardCode.value_or("");
        fields["exp"] = card->periodDate.value_or("");
    }
    return fields;
}
}  // namespace

// First step for a new card. The order is tested before the card, so checkCardInfo does not run
// without an order id, and a passed check is what allows newCardFields to dereference both.
void VXPPayWrapper::getBankPayVerify(const Ref<VXPOrderInfoModel>& order, const Ref<VXPCardInfoModel>& cardInfo,
                                     SmsVerifyResult result) {
    Ref<VXPError> error = vxpNoOrderId(order) ? cardInputError("订单不能为空") : checkCardInfo(cardInfo);
    if (error) {
        if (result) result(std::nullopt, std::nullopt, error);
        return;
    }
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/bankPayVerify", newCardFields(cardInfo, order),
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(std::nullopt, std::nullopt, reply->error);
                                 result(jsonString(reply->data, "third_type"), jsonString(reply->data, "token"), nullptr);
                             });
}

void VXPPayWrapper::payWithCardInfo(const Ref<VXPCardInfoModel>& cardInfo, const Ref<VXPOrderInfoModel>& order,
                                    const std::string& smsCode, const std::optional<std::string>& thirdType,
                                    const std::optional<std::string>& bankToken, PayResult result) {
    // The full form is checked again and rebuilt from the card passed now, not from the one
    // verified earlier. Pass the same details in both steps, so that the token and the payment
    // concern the same card.
    Ref<VXPError> error = vxpNoOrderId(order) ? cardInputError("订单不能为空") : checkCardInfo(cardInfo);
    if (!error && smsCode.empty()) error = cardInputError("请输入手机验证码");
    // These come from getBankPayVerify and not from the user's typing, hence the general parameter
    // message. This check also covers the two dereferences below.
    if (!error && (!thirdType || thirdType->empty() || !bankToken || bankToken->empty())) error = cardInputError("参数错误");
    if (error) {
        if (result) result(VXPPayResultModel::payResultWithVXPError(error));
        return;
    }
    Json fields = newCardFields(cardInfo, order);
    fields["sms_code"] = smsCode;
    fields["third_type"] = *thirdType;
    fields["token"] = *bankToken;
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/bankPay", fields, [result](const Ref<VXPHTTPResult>& reply) {
        if (!result) return;
        if (reply->error) return result(VXPPayResultModel::payResultWithVXPError(reply->error));
        // Here a reply without an error is not yet the answer: its pay_flag decides the result,
        // unlike the bound card's payments.
        result(VXPPayResultModel::payResultWithPayFlag(jsonLong(reply->data, "pay_flag")));
    });
}

// Three things can fail after sending, and each gives a null order with an error: the request, the
// mapping, and a mapped order that lacks its purchase id.
void VXPPayWrapper::posPayByOrderId(const std::string& orderId,
                                    std::function<void(const Ref<VXPVendorPayPosModel>&, const Ref<VXPError>&)> result) {
    if (orderId.empty()) {
        if (result) result(nullptr, vxpEmptyOrderError(orderId));
        return;
    }
    VXPAPIManager::POSTHttps(
        VXPAPIUrlDeploy::hostApiStr() + "/pay/posPay", Json{{"purchase_id", orderId}}, [result](const Ref<VXPHTTPResult>& reply) {
            if (!result) return;
            if (reply->error) return result(nullptr, reply->error);
            Ref<NSError> mapping;
            auto pos = VXPVendorPayPosModel::initWithDictionary(reply->data, &mapping);
            if (!pos) return result(nullptr, vxpMappingError(mapping));
            // Mapping can succeed without a purchase id, so it is tested separately; a caller that
            // receives a model can count on a non-empty id.
            if (!pos->purchaseId || pos->purchaseId->empty())
                return result(nullptr, VXPError::errorWithCode(VXPErrorCodePosOrderFailed, "请求POS支付第三方订单失败"));
            result(pos, nullptr);
        });
}

void VXPPayWrapper::getPayCardInfo(int64_t cardId,
                                   std::function<void(const Ref<VXPCardInfoModel>&, const Ref<VXPError>&)> result) {
    // Zero and negative ids are refused, so an id left at 0 does not cause a request.
    if (cardId <= 0) {
        if (result) result(nullptr, cardInputError("银行卡id不能为空"));
        return;
    }
    VXPAPIManager::POSTHttps(VXPAPIUrlDeploy::hostApiStr() + "/pay/cardInfo", Json{{"card_id", cardId}},
                             [result](const Ref<VXPHTTPResult>& reply) {
                                 if (!result) return;
                                 if (reply->error) return result(nullptr, reply->error);
                                 Ref<NSError> mapping;
                                 auto card = VXPCardInfoModel::initWithDictionary(reply->data, &mapping);
                                 if (!card) return result(nullptr, vxpMappingError(mapping));
                                 // The type is written into bankInfo next, so a reply mapped
                                 // without a bank needs an empty one first.
                                 if (!card->bankInfo) card->bankInfo = make<VXPBankInfoModel>();
                                 // Read from the raw reply's nested "card_info" and written over
                                 // whatever type the mapping had set. A "C" there is kept and an
                                 // empty value becomes "D", so the delivered card has a non-empty
                                 // type and gets past that row of checkCardInfo.
                                 std::string type = jsonString(jsonValue(reply->data, "card_info"), "card_type");
                                 card->bankInfo->cardType = type.empty() ? std::string("D") : type;
                                 result(card, nullptr);
                             });
}
