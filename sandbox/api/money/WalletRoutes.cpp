#include "sandbox/api/money/WalletRoutes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/foundation/coding/Json.h"
#include "sandbox/api/money/OrderRoutes.h"

namespace {

nlohmann::json walletSample() {
    std::ifstream file(QUORVEL_SANDBOX_WALLET_DATA);
    const auto routes = nlohmann::json::parse(file, nullptr, false);
    if (routes.is_array())
        for (const auto& route : routes)
            if (route.value("path", "") == WalletRoutes::kSamplePath && route.contains("body")) return route["body"];
    return nlohmann::json::object();
}

SandboxReply walletAnswer(long code, const nlohmann::json& result, const std::string& message, const SandboxRequest& r) {
    nlohmann::json reply{{"code", code}, {"result", result}, {"message", message}};
    return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
}

struct Wallet {
    nlohmann::json reply;
    std::string payPassword;
    std::map<std::string, std::string> recharges;         // purchase id → amount
    nlohmann::json addedCards = nlohmann::json::array();  // quick-pay cards first paid with here
    std::map<std::string, nlohmann::json> newCards;       // purchase id → the new card its SMS check was for
    std::map<std::string, nlohmann::json> bankChecks;     // SMS verification id → the withdrawal card it was for
};
struct Accounts {
    std::mutex mutex;
    std::map<std::string, Wallet> byUser;
    long nextRecharge = 1;
    long nextBankCheck = 1;
    long nextBankCard = 1;
    Wallet& of(const nlohmann::json& sample, const std::string& token) {
        auto found = byUser.find(token);
        if (found == byUser.end())
            found =
                byUser.emplace(token, Wallet{sample.value("account_reply", nlohmann::json::object()), "", {}, {}, {}, {}}).first;
        return found->second;
    }
};

std::string walletMoney(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double walletNumber(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return 0;
    const std::string text = v.get<std::string>();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

bool sixDigits(const std::string& text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool digitsOnly(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A new quick-pay card of a verify request: a number of 16 to 19 digits, a bank of the list of
// its type, a holder with a name, an identity-card number and an 11-digit phone, and for a
// credit card its expiry and three-digit check code. The card as it is saved, with its number.
std::optional<nlohmann::json> newCard(const nlohmann::json& sample, const SandboxRequest& r) {
    const std::string number = r.field("unique_id"), type = r.field("card_type");
    if (!digitsOnly(number) || number.size() < 16 || number.size() > 19) return std::nullopt;
    if (r.field("owner_name").empty() || r.field("owner_id").empty() || r.field("owner_mobile").size() != 11 ||
        !digitsOnly(r.field("owner_mobile")))
        return std::nullopt;
    if (type == "C" && (r.field("exp").size() != 5 || r.field("cvv").size() != 3)) return std::nullopt;
    const auto banks = sample.value("moto_banks", nlohmann::json::object());
    for (const auto& bank : banks.value(type == "C" ? "credit_list" : "deposit_list", nlohmann::json::array())) {
        if (bank.value("code", "") != r.field("card_name")) continue;
        const std::string name = bank.value("name", "");
        return nlohmann::json{{"number", number},
                              {"card_name", name + (type == "C" ? "信用卡" : "储蓄卡")},
                              {"card_type", type.empty() ? "D" : type},
                              {"title", name},
                              {"card_no", "**" + number.substr(number.size() - 4)},
                              {"icon_url", bank.value("icon_url", "")},
                              {"owner_mobile", r.field("owner_mobile")},
                              {"pay_info", bank.value("pay_info", "")},
                              {"pay_each", bank.value("pay_each", "")},
                              {"pay_day", bank.value("pay_day", "")}};
    }
    return std::nullopt;
}

// Withdrawal, unbinding, the pay password, the SMS codes and the recharge by quick-pay card,
// each answering by the user's wallet and the request's fields. The SMS code the bank or the
// marketplace "sends" is the sample's, so a test or the tour types it.
void installMoneyRoutes(SandboxServer& server, const std::shared_ptr<const nlohmann::json>& sample,
                        const std::shared_ptr<Accounts>& accounts) {
    const std::string sms = sample->value("sms_code", "");
    for (const char* path : {"/user/sendPassWordSMSCode", "/auth/sendResetPayPwdSMSCode"})
        server.route("POST", path,
                     [](const SandboxRequest& r) { return walletAnswer(1, nlohmann::json::object(), "验证码已发送", r); });
    server.route("POST", "/account/checkSMSCode", [sms](const SandboxRequest& r) {
        if (r.field("smscode") != sms) return walletAnswer(0, nlohmann::json::object(), "验证码错误", r);
        return walletAnswer(1, nlohmann::json::object(), "", r);
    });
    server.route("POST", "/account/setPayPwd", [sample, accounts, sms](const SandboxRequest& r) {
        if (r.field("code") != sms) return walletAnswer(0, nlohmann::json::object(), "验证码错误或已过期", r);
        if (!sixDigits(r.field("pay_password"))) return walletAnswer(0, nlohmann::json::object(), "支付密码须为6位数字", r);
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        wallet.payPassword = r.field("pay_password");
        if (wallet.reply.contains("account")) wallet.reply["account"]["has_password"] = true;
        return walletAnswer(1, nlohmann::json::object(), "支付密码设置成功", r);
    });
    server.route("POST", "/user/setPassword", [sms](const SandboxRequest& r) {
        if (r.field("verify_code") != sms) return walletAnswer(0, nlohmann::json::object(), "验证码错误", r);
        const auto length = r.field("password").size();
        if (length < 6 || length > 20) return walletAnswer(0, nlohmann::json::object(), "密码由6-20位字符组成", r);
        return walletAnswer(1, nlohmann::json::object(), "登录密码修改成功", r);
    });
    server.route("POST", "/account/createDrawCash", [sample, accounts](const SandboxRequest& r) {
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        const auto none = nlohmann::json::object();
        if (wallet.payPassword.empty() || r.field("pay_password") != wallet.payPassword)
            return walletAnswer(0, none, "支付密码错误，请重新输入", r);
        const auto card = wallet.reply.value("bank_card", nlohmann::json());
        const auto id = card.is_object() ? card.value("id", nlohmann::json()) : nlohmann::json();
        const std::string idText = id.is_string()           ? id.get<std::string>()
                                   : id.is_number_integer() ? std::to_string(id.get<long>())
                                                            : "";
        if (idText.empty() || idText != r.field("card_id")) return walletAnswer(0, none, "提现银行卡不存在", r);
        auto& account = wallet.reply["account"];
        const double money = walletNumber(r.field("money")), balance = walletNumber(account.value("balance", nlohmann::json()));
        if (money <= 0 || money > balance) return walletAnswer(0, none, "账户余额不足提现", r);
        if (money < walletNumber(account.value("min_money", nlohmann::json())) ||
            money > walletNumber(account.value("max_money", nlohmann::json())))
            return walletAnswer(0, none, "提现金额超出单笔限额", r);
        const long left = account.value("available_withdraw_count", 0L);
        if (left <= 0) return walletAnswer(0, none, "本周提现次数已用完", r);
        account["balance"] = walletMoney(balance - money);
        account["freeze_money"] = walletMoney(walletNumber(account.value("freeze_money", nlohmann::json())) + money);
        account["available_withdraw_count"] = left - 1;
        return walletAnswer(1, none, "提现申请已提交", r);
    });
    server.route("POST", "/account/unbindBank", [sample, accounts](const SandboxRequest& r) {
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        if (wallet.payPassword.empty() || r.field("pay_password") != wallet.payPassword)
            return walletAnswer(0, nlohmann::json::object(), "支付密码错误，请重新输入", r);
        if (!wallet.reply.value("bank_card", nlohmann::json()).is_object())
            return walletAnswer(0, nlohmann::json::object(), "未绑定银行卡", r);
        // An empty list, as the server sends for "no card" (the client's reader drops a null).
        wallet.reply["bank_card"] = nlohmann::json::array();
        return walletAnswer(1, nlohmann::json::object(), "解绑成功", r);
    });
    // Recharge: an order for a positive amount of at most two decimals, the saved debit cards,
    // the bank's SMS check and the payment, which credits the balance.
    server.route("POST", "/recharge_pay/createRecharge", [sample, accounts](const SandboxRequest& r) {
        const std::string money = r.field("money");
        const auto point = money.find('.');
        if (walletNumber(money) <= 0 || (point != std::string::npos && money.size() - point > 3))
            return walletAnswer(0, nlohmann::json::object(), "充值金额不正确", r);
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        const std::string id = "R" + std::to_string(20261200 + accounts->nextRecharge++);
        wallet.recharges[id] = money;
        return walletAnswer(1, {{"recharge_info", {{"purchase_id", id}, {"money", money}}}}, "", r);
    });
    // The saved cards: the sample's and those the user first paid with.
    const auto savedCards = [sample](const Wallet& wallet) {
        nlohmann::json cards = sample->value("moto_cards", nlohmann::json::array());
        for (const auto& card : wallet.addedCards) cards.push_back(card);
        return cards;
    };
    server.route("POST", "/pay/getMotoCardList", [accounts, sample, savedCards](const SandboxRequest& r) {
        std::lock_guard lock(accounts->mutex);
        nlohmann::json cards = nlohmann::json::array();
        for (const auto& card : savedCards(accounts->of(*sample, r.field("auth_token"))))
            if (r.field("card_type").empty() || card.value("card_type", "") == r.field("card_type")) cards.push_back(card);
        return walletAnswer(1, {{"card_info", cards}}, "", r);
    });
    // The banks a new quick-pay card may be of.
    server.route("POST", "/pay/getMotoPayBankList", [sample](const SandboxRequest& r) {
        return walletAnswer(1, sample->value("moto_banks", nlohmann::json::object()), "", r);
    });
    // The SMS check before a quick payment: a saved card by its id, or a new card by its number,
    // its bank (by the list of its type) and its holder.
    server.route("POST", "/pay/cardVerify", [sample, accounts, savedCards](const SandboxRequest& r) {
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        const std::string purchase = r.field("purchase_id");
        const auto order = wallet.recharges.find(purchase);
        if (order == wallet.recharges.end()) return walletAnswer(0, nlohmann::json::object(), "订单不存在", r);
        const nlohmann::json sent{{"third_type", "moto"}, {"token", "tk-" + purchase}};
        for (const auto& card : savedCards(wallet))
            if (card.value("unique_id", "") == r.field("unique_id")) {
                wallet.newCards.erase(purchase);
                return walletAnswer(1, sent, "验证码已发送", r);
            }
        const auto card = newCard(*sample, r);
        if (!card) return walletAnswer(0, nlohmann::json::object(), "银行卡信息有误，请核对后重试", r);
        wallet.newCards[purchase] = *card;
        return walletAnswer(1, sent, "验证码已发送", r);
    });
    server.route("POST", "/recharge_pay/rechargeMotoPay", [sample, accounts, sms](const SandboxRequest& r) {
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        const auto order = wallet.recharges.find(r.field("purchase_id"));
        if (order == wallet.recharges.end()) return walletAnswer(0, nlohmann::json::object(), "订单不存在", r);
        if (r.field("trade_code") != sms) return walletAnswer(0, nlohmann::json::object(), "短信验证码错误", r);
        if (r.field("token") != "tk-" + r.field("purchase_id"))
            return walletAnswer(0, nlohmann::json::object(), "请先获取短信验证码", r);
        // A new card pays only as the card its SMS check was for, and is saved by the payment.
        const auto pending = wallet.newCards.find(order->first);
        if (pending != wallet.newCards.end()) {
            if (pending->second.value("number", "") != r.field("unique_id") ||
                pending->second.value("owner_mobile", "") != r.field("owner_mobile"))
                return walletAnswer(0, nlohmann::json::object(), "银行卡信息与验证时不一致", r);
            nlohmann::json saved = pending->second;
            saved.erase("number");
            saved["unique_id"] = "Q" + std::to_string(8001 + wallet.addedCards.size());
            wallet.addedCards.push_back(saved);
            wallet.newCards.erase(pending);
        }
        auto& account = wallet.reply["account"];
        account["balance"] = walletMoney(walletNumber(account.value("balance", nlohmann::json())) + walletNumber(order->second));
        wallet.recharges.erase(order);
        return walletAnswer(1, nlohmann::json::object(), "充值成功", r);
    });
}

// The city of a region "province id_city id" from the sample's provinces, or nothing.
std::optional<std::string> regionCity(const nlohmann::json& sample, const std::string& region) {
    const auto cut = region.find('_');
    if (cut == std::string::npos) return std::nullopt;
    for (const auto& province : sample.value("provinces", nlohmann::json::array())) {
        if (province.value("id", "") != region.substr(0, cut)) continue;
        for (const auto& city : province.value("childs", nlohmann::json::array()))
            if (city.contains("id") && city["id"].dump() == region.substr(cut + 1)) return city.value("name", "");
    }
    return std::nullopt;
}

// A withdrawal card's fields as the bank checks them: a number of 16 to 19 digits, a bank of the
// withdrawal list, a holder with a name and an id number, a branch city, and where the bank
// checks by SMS an 11-digit phone. The refusal, or nothing when they hold.
std::optional<std::string> withdrawalCardRefusal(const nlohmann::json& sample, const SandboxRequest& r, bool bySms) {
    const std::string number = r.field("card_num");
    if (!digitsOnly(number) || number.size() < 16 || number.size() > 19) return "银行卡号有误，请核对后重试";
    bool known = false;
    for (const auto& bank : sample.value("withdraw_banks", nlohmann::json::array()))
        known = known || bank.value("code", "") == r.field("bank_no");
    if (!known) return "暂不支持该银行";
    if (r.field("owner_name").empty() || r.field("id_number").empty()) return "持卡人信息不完整";
    if (!regionCity(sample, r.field("region"))) return "请选择开户行所在城市";
    if (bySms && (r.field("mobile").size() != 11 || !digitsOnly(r.field("mobile")))) return "手机号码格式不正确";
    return std::nullopt;
}

// Whether binding a card of the bank takes the bank's SMS check: always for a student whose
// identity is not verified, else for a quick-pay bank unless the identity is a passport's.
bool bindsBySms(const nlohmann::json& sample, const std::string& code) {
    const auto identity = sample.value("bank_additional", nlohmann::json::object());
    if (!identity.value("is_pass_verify", false)) return true;
    if (identity.value("is_passport", false)) return false;
    for (const auto& bank : sample.value("withdraw_banks", nlohmann::json::array()))
        if (bank.value("code", "") == code) return bank.value("pay_fast", "") == "1";
    return false;
}

// Binding a withdrawal card: the banks with what the marketplace knows of the student's identity,
// the provinces and cities of the branch, the bank's SMS check and the binding, which makes the
// card the wallet's (one card at a time).
void installBankRoutes(SandboxServer& server, const std::shared_ptr<const nlohmann::json>& sample,
                       const std::shared_ptr<Accounts>& accounts) {
    server.route("POST", "/account/bankList", [sample](const SandboxRequest& r) {
        return walletAnswer(1,
                            {{"account_bank_list", sample->value("withdraw_banks", nlohmann::json::array())},
                             {"account_bank_additional", sample->value("bank_additional", nlohmann::json::object())}},
                            "", r);
    });
    // The bank list "选择银行" asks for: the banks a card is bound at.
    server.route("POST", "/account/getBankList", [sample](const SandboxRequest& r) {
        return walletAnswer(1, {{"bank_list", sample->value("withdraw_banks", nlohmann::json::array())}}, "", r);
    });
    server.route("POST", "/area/getProvinceList", [sample](const SandboxRequest& r) {
        return walletAnswer(1, {{"area_list", sample->value("provinces", nlohmann::json::array())}}, "", r);
    });
    server.route("POST", "/account/sendBankSmsVerify", [sample, accounts](const SandboxRequest& r) {
        if (auto refused = withdrawalCardRefusal(*sample, r, true)) return walletAnswer(0, nlohmann::json::object(), *refused, r);
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        const std::string id = "BV" + std::to_string(7000 + accounts->nextBankCheck++);
        wallet.bankChecks[id] = {{"card_num", r.field("card_num")}, {"mobile", r.field("mobile")}};
        return walletAnswer(1, {{"bank_verify_additional", {{"id", id}}}}, "验证码已发送", r);
    });
    server.route("POST", "/account/addBank", [sample, accounts](const SandboxRequest& r) {
        const bool bySms = bindsBySms(*sample, r.field("bank_no"));
        if (auto refused = withdrawalCardRefusal(*sample, r, bySms))
            return walletAnswer(0, nlohmann::json::object(), *refused, r);
        std::lock_guard lock(accounts->mutex);
        auto& wallet = accounts->of(*sample, r.field("auth_token"));
        if (wallet.reply.value("bank_card", nlohmann::json()).is_object())
            return walletAnswer(0, nlohmann::json::object(), "已绑定银行卡，请先解除绑定", r);
        if (bySms) {
            const auto check = wallet.bankChecks.find(r.field("id"));
            if (check == wallet.bankChecks.end() || check->second.value("card_num", "") != r.field("card_num") ||
                check->second.value("mobile", "") != r.field("mobile"))
                return walletAnswer(0, nlohmann::json::object(), "请先获取短信验证码", r);
            if (r.field("sms_code") != sample->value("sms_code", ""))
                return walletAnswer(0, nlohmann::json::object(), "短信验证码错误", r);
            wallet.bankChecks.erase(check);
        }
        std::string bank;
        for (const auto& entry : sample->value("withdraw_banks", nlohmann::json::array()))
            if (entry.value("code", "") == r.field("bank_no")) bank = entry.value("name", "");
        const std::string id = std::to_string(3400 + accounts->nextBankCard++);
        wallet.reply["bank_card"] = {{"id", id},
                                     {"card_owner_name", r.field("owner_name")},
                                     {"bank_name", bank},
                                     {"card_open_location", regionCity(*sample, r.field("region")).value_or("")},
                                     {"card_num", r.field("card_num")},
                                     {"bank_no", r.field("bank_no")},
                                     {"region", r.field("region")}};
        return walletAnswer(1, {{"data_bank_id", id}}, "绑定成功", r);
    });
}

}  // namespace

long WalletRoutes::openingCoins() {
    const auto account =
        walletSample().value("account_reply", nlohmann::json::object()).value("account", nlohmann::json::object());
    return long(walletNumber(account.value("coin_money", nlohmann::json())));
}

void WalletRoutes::install(SandboxServer& server, const OrderRoutes& orders, std::function<double(const std::string&)> coinsOf) {
    const auto sample = std::make_shared<const nlohmann::json>(walletSample());
    server.route("POST", "/resource/iosReviewVersion", [sample](const SandboxRequest& r) {
        return walletAnswer(1, {{"ios_review_version", sample->value("ios_review_version", "")}}, "", r);
    });
    server.route("POST", "/pay/paySuccessDetail", [sample, orders](const SandboxRequest& r) {
        const std::string token = r.field("auth_token"), purchase = r.field("purchase_id");
        const auto status = orders.payStatus(token, purchase);
        if (!status) return walletAnswer(0, nlohmann::json::object(), "订单不存在", r);
        nlohmann::json detail = sample->value("pay_success_detail", nlohmann::json::object());
        detail["success"] = *status == 1;
        // The tip and the next step speak of hours that arrived: an unpaid order has none.
        if (*status != 1) {
            detail.erase("warm_tips");
            detail.erase("learn_flow");
        }
        for (const auto& order : orders.orders(token)) {
            if (order.value("purchase_id", "") != purchase) continue;
            detail["price"] = order.value("pay_money", order.value("total_prices", ""));
            detail["order_detail_url"] = order.value("order_detail_url", "");
        }
        return walletAnswer(1, detail, "", r);
    });
    // The wallet per user (a user's first request gives them the sample account): the account
    // reply, the pay password once set, the recharge orders made.
    auto accounts = std::make_shared<Accounts>();
    server.route("POST", "/account/student", [sample, accounts, coinsOf](const SandboxRequest& r) {
        const std::string token = r.field("auth_token");
        std::lock_guard lock(accounts->mutex);
        nlohmann::json reply = accounts->of(*sample, token).reply;
        // The coins are the pay service's: what the store credited and the orders spent.
        if (coinsOf && reply["account"].is_object()) reply["account"]["coin_money"] = NSNumberText(coinsOf(token));
        return walletAnswer(1, reply, "", r);
    });
    installMoneyRoutes(server, sample, accounts);
    installBankRoutes(server, sample, accounts);
    // The wallet's history, as the server serves it: a page of the sample's trades.
    server.route("GET", "/m/wallet/history", [sample](const SandboxRequest&) {
        std::string rows;
        for (const auto& trade : sample->value("trades", nlohmann::json::array()))
            rows += "<li><b>" + trade.value("op_type_name", "") + "</b><span>" + trade.value("op_money", "") + "</span><p>" +
                    trade.value("op_info", "") + " · " + trade.value("create_time", "") + "</p></li>";
        const std::string html =
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
            "<style>body{margin:0;font-family:sans-serif;background:#f5f5f5}h3{margin:0;padding:10px 15px;font-size:14px;"
            "color:#666}ul{list-style:none;margin:0;padding:0;background:#fff}li{padding:10px 15px;border-bottom:1px solid "
            "#e5e5e5}b{font-size:14px;color:#333;font-weight:normal}span{float:right;color:#ff6c00}p{margin:4px 0 0;"
            "font-size:12px;color:#9c9c9c}</style></head><body><h3>收支明细</h3><ul>" +
            rows + "</ul></body></html>";
        return SandboxReply{200, "text/html; charset=utf-8", html, {}};
    });
    // The coupons of one kind (0 all, 1 not yet used, 2 used, 3 expired), five a page by cursor,
    // with the counts of the last three kinds.
    server.route("POST", "/account/coupon", [sample](const SandboxRequest& r) {
        constexpr long kCouponPage = 5;
        const auto all = sample->value("coupons", nlohmann::json::array());
        long kind = 0, cursor = 1;
        try {
            kind = r.field("status").empty() ? 0 : std::stol(r.field("status"));
            cursor = r.field("next_cursor").empty() ? 1 : std::max(1L, std::stol(r.field("next_cursor")));
        } catch (...) {
            return walletAnswer(0, nlohmann::json::object(), "参数错误", r);
        }
        nlohmann::json listed = nlohmann::json::array();
        std::map<std::string, long> counts;
        long matching = 0;
        for (const auto& coupon : all) {
            const std::string status = coupon.value("status", "");
            ++counts[status];
            if (kind != 0 && status != std::to_string(kind)) continue;
            if (matching >= (cursor - 1) * kCouponPage && matching < cursor * kCouponPage) listed.push_back(coupon);
            ++matching;
        }
        nlohmann::json result{{"coupon_list", listed},
                              {"has_more", matching > cursor * kCouponPage ? 1 : 0},
                              {"next_cursor", cursor + 1},
                              {"count", {{"ing", counts["1"]}, {"succ", counts["2"]}, {"expired", counts["3"]}}}};
        return walletAnswer(1, result, "", r);
    });
    // The next step's "reservation notice": the teacher is told to arrange the lessons.
    server.route("POST", "/lesson/qreserveNotice", [orders](const SandboxRequest& r) {
        const auto status = orders.payStatus(r.field("auth_token"), r.field("purchase_id"));
        if (!status || *status != 1) return walletAnswer(0, nlohmann::json::object(), "订单未支付，无法提醒老师", r);
        return walletAnswer(1, nlohmann::json::object(), "已提醒老师为您排课", r);
    });
}
