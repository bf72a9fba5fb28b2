/*
 * Keeps a sandbox pay service's passwords, codes and coin amounts per app token, and answers
 * password, coin, bound-card and new-card requests from them. The constructor registers the
 * password and bank-list routes behind the caller's `checked` wrapper; coinPay, cardPay and
 * newCardPay are called directly and settle the order through OrderRoutes. All of them share one
 * State behind a mutex. Order matters: a mobile code is sent, checked and then used to set a
 * password, and a card payment by SMS needs its verify path first. A refusal is a reply with a
 * non-zero code.
 */
#include "sandbox/api/money/PayCashierRoutes.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>
#include <set>

#include "sandbox/api/money/OrderRoutes.h"

// Held through shared_ptr by both the object and the route handlers. The mutex guards every member
// and is not recursive, so code holding it must not call a method that locks it again.
struct PayCashierRoutes::State {
    mutable std::mutex mutex;
    std::map<std::string, std::string> passwords;                        // app token → pay password
    // One inbox for mobile, fast-pay and new-card codes alike; auth/mobileVerify compares with its
    // last entry.
    std::map<std::string, std::vector<std::string>> sms;                 // app token → codes sent
    std::map<std::string, std::string> verified;                         // app token → the code checked last
    // Goes negative when store credits are spent: with 100 store coins, none granted and 30 spent
    // it holds -30, and coinBalance gives 70.
    std::map<std::string, double> coins;                                 // app token → coins granted less coins spent
    // One pending verification per app token; a new request replaces the earlier one.
    std::map<std::string, std::pair<std::string, std::string>> fastPay;  // app token → token, SMS code
    struct NewCardVerify {
        std::string token, code, cardNum;
    };
    std::map<std::string, NewCardVerify> bankPay;  // app token → the new card's verification
    std::set<std::string> noPassword;              // app tokens paying coins without a password
    // Shared by all code senders and raised after each use, so codes differ: 246810, then 246811.
    long nextCode = 246810;
};

namespace {
// Passing nullptr as `data` sends a JSON null, which the refusals and the plain successes use.
SandboxReply cashierAnswer(long code, const nlohmann::json& data, const std::string& msg = "") {
    nlohmann::json reply{{"code", code}, {"msg", msg}, {"data", data}, {"rid", "sandbox"}};
    return SandboxReply::json(reply.dump());
}

// The banks the pay service takes: code, name, per-payment and per-day limits (−1: none), the
// first digits of their card numbers by type.
struct SandboxBank {
    const char* code;
    const char* name;
    long payEach, payDay;
    const char* creditPrefix;
    const char* debitPrefix;
};
// The prefixes all have four digits and differ from each other, so a number matches at most one
// bank and type whatever the row order. Keep that when adding a row.
constexpr SandboxBank kSandboxBanks[] = {
    {"CMB", "招商银行", 5000, 20000, "6225", "6214"},
    {"ICBC", "工商银行", -1, -1, "4270", "6222"},
    {"CCB", "建设银行", 1000, 5000, "4367", "6217"},
    {"ABC", "农业银行", 20000, 50000, "5187", "6228"},
};

// Only `payEach` decides the unlimited text; a row with -1 there has its day limit ignored. 5000
// and 20000 give "单笔限额5000元，单日限额20000元".
std::string limitText(long payEach, long payDay) {
    if (payEach == -1) return "单笔不限额，单日不限额";
    return "单笔限额" + std::to_string(payEach) + "元，单日限额" + std::to_string(payDay) + "元";
}

nlohmann::json bankJson(const SandboxBank& bank, const char* cardType, const std::string& pictures) {
    return {{"code", bank.code},
            {"name", bank.name},
            {"icon_url", pictures + "pay/bank.png"},
            {"pay_each", bank.payEach},
            {"pay_day", bank.payDay},
            {"pay_fast", 1},
            {"pay_info", limitText(bank.payEach, bank.payDay)},
            {"card_type", cardType}};
}

// Both bounds are inclusive, and only ASCII digits pass.
bool isDigits(const std::string& text, size_t least, size_t most) {
    if (text.size() < least || text.size() > most) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isSixDigits(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

PayCashierRoutes::PayCashierRoutes(SandboxServer& server, const std::string& prefix, const Checked& checked)
    : state_(std::make_shared<State>()),
      server_(&server) {
    // The handlers capture this local copy, not `this`, so they keep the state alive without
    // depending on the object.
    auto state = state_;
    server.route("POST", prefix + "/auth/sendMobileVerify", checked([state](const SandboxRequest&, const std::string& token) {
                     std::lock_guard lock(state->mutex);
                     state->sms[token].push_back(std::to_string(state->nextCode++));
                     return cashierAnswer(0, nullptr);
                 }));
    server.route("POST", prefix + "/auth/mobileVerify", checked([state](const SandboxRequest& r, const std::string& token) {
                     std::lock_guard lock(state->mutex);
                     // Indexing creates an empty inbox for a new token, so the empty test must
                     // come before back(). Only the newest code passes: after 246810 and 246811
                     // were sent, 246810 is refused.
                     const auto& sent = state->sms[token];
                     if (sent.empty() || r.field("sms_code") != sent.back())
                         return cashierAnswer(kWrongCode, nullptr, "验证码错误");
                     // Remembered for pay/setPayPassword, which asks for the same code again.
                     state->verified[token] = sent.back();
                     return cashierAnswer(0, nullptr);
                 }));
    // A raw pointer, so the server must outlive these handlers. Its base URL is read at each
    // request, not at registration.
    SandboxServer* host = &server;
    server.route("POST", prefix + "/pay/suggestBank", checked([host](const SandboxRequest& r, const std::string&) {
                     return cashierAnswer(0, bankOfNumber(r.field("bank_num"), host->baseURL() + "/pictures/"));
                 }));
    server.route("POST", prefix + "/pay/supportBankList", checked([host](const SandboxRequest&, const std::string&) {
                     nlohmann::json credit = nlohmann::json::array(), deposit = nlohmann::json::array();
                     for (const auto& bank : kSandboxBanks) {
                         credit.push_back(bankJson(bank, "C", host->baseURL() + "/pictures/"));
                         deposit.push_back(bankJson(bank, "D", host->baseURL() + "/pictures/"));
                     }
                     return cashierAnswer(0, {{"credit", credit}, {"deposit", deposit}});
                 }));
    server.route("POST", prefix + "/pay/setPayPassword", checked([state](const SandboxRequest& r, const std::string& token) {
                     std::lock_guard lock(state->mutex);
                     auto verified = state->verified.find(token);
                     // A code that was sent but not yet checked by auth/mobileVerify is refused
                     // here.
                     if (verified == state->verified.end() || r.field("sms_code") != verified->second)
                         return cashierAnswer(kWrongCode, nullptr, "验证码错误");
                     if (!isSixDigits(r.field("pay_password")))
                         return cashierAnswer(kParameterError, nullptr, "支付密码须为6位数字");
                     state->passwords[token] = r.field("pay_password");
                     // The check is used up only by a successful change. A malformed password has
                     // returned above, so the user can retry with the same code.
                     state->verified.erase(verified);
                     return cashierAnswer(0, nullptr);
                 }));
}

nlohmann::json PayCashierRoutes::additional(const std::string& appToken, long storeCoins) const {
    bool needsPassword = true;
    {
        // The lock ends with this block because hasPayPassword and coinBalance below take the same
        // mutex; holding it across them would deadlock.
        std::lock_guard lock(state_->mutex);
        needsPassword = !state_->noPassword.count(appToken);
    }
    return {{"has_pay_password", hasPayPassword(appToken)},
            {"need_pay_passwd", needsPassword},
            {"user_info", {{"name", "王小明"}, {"owner_id", "110101200801011234"}}},
            {"agreement_web_url", server_->baseURL() + "/pages/pay-agreement.html"},
            {"pay_key_web_url", server_->baseURL() + "/pages/pay-keypay-help.html"},
            {"coin_balance", coinBalance(appToken, storeCoins)}};
}

SandboxReply PayCashierRoutes::coinPay(const SandboxRequest& r, const std::string& appToken, const nlohmann::json& order,
                                       OrderRoutes& orders, long storeCoins) {
    // The price travels as a decimal string; a missing one counts as "0".
    const double price = std::strtod(order.value("coin_money", "0").c_str(), nullptr);
    {
        std::lock_guard lock(state_->mutex);
        // Tokens in `noPassword` skip both tests. The two refusals share a code and differ only in
        // their text.
        if (!state_->noPassword.count(appToken)) {
            auto password = state_->passwords.find(appToken);
            if (password == state_->passwords.end()) return cashierAnswer(kWrongPassword, nullptr, "请先设置支付密码");
            if (r.field("pay_password") != password->second) return cashierAnswer(kWrongPassword, nullptr, "支付密码错误");
        }
        // Balance test and deduction happen under one hold of the lock, so two payments cannot
        // spend the same coins. With 100 store coins and -30 recorded the balance is 70: a price
        // of 70 passes and leaves 0, 71 is refused.
        const double balance = double(storeCoins) + state_->coins[appToken];
        if (balance < price) return cashierAnswer(kShortBalance, nullptr, "学币余额不足");
        state_->coins[appToken] -= price;
    }
    orders.settlePay(appToken, r.field("purchase_id"), true);
    return cashierAnswer(0, {{"pay_type", "coinpay"}});
}

SandboxReply PayCashierRoutes::cardPay(const std::string& path, const SandboxRequest& r, const std::string& appToken,
                                       const nlohmann::json& info, OrderRoutes& orders) {
    // Points into `info`, which must stay unchanged while the card is used. pay/keyPay may name
    // the card by `card_id` or `unique_id`, the other paths only by `unique_id`; if several match,
    // the last one wins.
    const nlohmann::json* card = nullptr;
    if (info.contains("bank_list") && info["bank_list"].is_array())
        for (const auto& c : info["bank_list"]) {
            const bool byId = path == "pay/keyPay" && c.value("card_id", 0L) == std::atol(r.field("card_id").c_str());
            if (byId || c.value("unique_id", "") == r.field("unique_id")) card = &c;
        }
    if (!card) return cashierAnswer(kParameterError, nullptr, "银行卡不存在");
    const double money = std::strtod(r.field("money").c_str(), nullptr);
    const long limit = card->value("pay_each", -1L);
    // An amount equal to the limit passes: with 5000, 5000 is accepted and 5000.01 refused. This
    // and the rebind test precede the path branches, so a refused card is sent no SMS code.
    if (limit != -1 && money > double(limit)) return cashierAnswer(kOverLimit, nullptr, "超出该卡单笔支付限额");
    if (card->value("rebind", false)) return cashierAnswer(kMustRebind, nullptr, "请重新绑定银行卡");
    std::lock_guard lock(state_->mutex);
    if (path == "pay/fastPayVerify") {
        const std::string code = std::to_string(state_->nextCode++);
        state_->sms[appToken].push_back(code);
        // The token is built from the code, so 246810 gives "fp-246810".
        const std::string token = "fp-" + code;
        state_->fastPay[appToken] = {token, code};
        return cashierAnswer(0, {{"third_type", "fastpay"}, {"token", token}});
    }
    if (path == "pay/fastPay") {
        auto sent = state_->fastPay.find(appToken);
        // A missing or mismatched verification asks for a new code. A wrong SMS code or check code
        // below leaves the entry in place, so the user can correct it and retry.
        if (sent == state_->fastPay.end() || r.field("token") != sent->second.first || r.field("third_type") != "fastpay")
            return cashierAnswer(kWrongCode, nullptr, "请重新获取验证码");
        if (r.field("sms_code") != sent->second.second) return cashierAnswer(kWrongCode, nullptr, "验证码错误");
        if (r.field("card_type") == "C" && r.field("cvv").size() != 3)
            return cashierAnswer(kParameterError, nullptr, "卡校验码错误");
        // Removed before settling, so one verification pays once.
        state_->fastPay.erase(sent);
    } else {
        // Reached by pay/keyPay. `noPassword` is not consulted here: it exempts coin payments
        // only.
        auto password = state_->passwords.find(appToken);
        if (password == state_->passwords.end() || r.field("pay_password") != password->second)
            return cashierAnswer(kWrongPassword, nullptr, "支付密码错误");
    }
    // The mutex is still held here, so nothing that settlePay sets off may call back into a
    // locking method of this class.
    orders.settlePay(appToken, r.field("purchase_id"), true);
    return cashierAnswer(0, {{"pay_flag", card->value("pay_flag", 0L)}});
}

void PayCashierRoutes::grantCoins(const std::string& appToken, double coins) {
    std::lock_guard lock(state_->mutex);
    state_->coins[appToken] += coins;
}

// Looks up with find, since indexing would insert and the method is const. A token without an
// entry has just the store's coins.
double PayCashierRoutes::coinBalance(const std::string& appToken, long storeCoins) const {
    std::lock_guard lock(state_->mutex);
    auto coins = state_->coins.find(appToken);
    return double(storeCoins) + (coins == state_->coins.end() ? 0 : coins->second);
}

// Stores the password directly, without the SMS check and six-digit rule of pay/setPayPassword.
void PayCashierRoutes::setPayPassword(const std::string& appToken, const std::string& password) {
    std::lock_guard lock(state_->mutex);
    state_->passwords[appToken] = password;
}

bool PayCashierRoutes::hasPayPassword(const std::string& appToken) const {
    std::lock_guard lock(state_->mutex);
    return state_->passwords.count(appToken) > 0;
}

// Returns a copy, so the caller can read it without the lock.
std::vector<std::string> PayCashierRoutes::smsCodes(const std::string& appToken) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->sms.find(appToken);
    return found == state_->sms.end() ? std::vector<std::string>{} : found->second;
}

nlohmann::json PayCashierRoutes::bankOfNumber(const std::string& number, const std::string& pictures) {
    for (const auto& bank : kSandboxBanks) {
        // rfind at position 0 is a starts-with test, so the first four digits are enough: "6214"
        // gives CMB with type D.
        if (number.rfind(bank.creditPrefix, 0) == 0) return bankJson(bank, "C", pictures);
        if (number.rfind(bank.debitPrefix, 0) == 0) return bankJson(bank, "D", pictures);
    }
    return nullptr;
}

// Both paths run the whole form check, so pay/bankPay must send the holder and card fields again,
// not just the code and token.
SandboxReply PayCashierRoutes::newCardPay(const std::string& path, const SandboxRequest& r, const std::string& appToken,
                                          OrderRoutes& orders) {
    // The pay service checks again what the client checked: a form it would refuse is refused.
    static const std::regex ownerId("^[0-9]{14,17}[A-Za-z0-9]$"), phone("^1[0-9]{10}$");
    const std::string cardNum = r.field("card_num"), type = r.field("card_type");
    // The holder's number is 15 to 18 characters: 14 to 17 digits, then one digit or letter, so a
    // final X passes.
    if (!std::regex_match(r.field("owner_id"), ownerId) || r.field("owner_name").empty())
        return cashierAnswer(kParameterError, nullptr, "持卡人信息有误");
    if (!std::regex_match(r.field("owner_mobile"), phone)) return cashierAnswer(kParameterError, nullptr, "手机号有误");
    if (!isDigits(cardNum, 14, 20) || (type != "C" && type != "D"))
        return cashierAnswer(kParameterError, nullptr, "银行卡号有误");
    // Only the shape is tested: a check code of three or four digits and a four-digit `exp`. Debit
    // cards skip this.
    if (type == "C" && (!isDigits(r.field("cvv"), 3, 4) || !isDigits(r.field("exp"), 4, 4)))
        return cashierAnswer(kParameterError, nullptr, "信用卡信息有误");
    // The bank is chosen by its code in `card_name`, such as "CMB", not by the card number's
    // prefix.
    const SandboxBank* bank = nullptr;
    for (const auto& b : kSandboxBanks)
        if (r.field("card_name") == b.code) bank = &b;
    if (!bank) return cashierAnswer(kParameterError, nullptr, "不支持该银行");
    const double money = std::strtod(r.field("money").c_str(), nullptr);
    if (bank->payEach != -1 && money > double(bank->payEach)) return cashierAnswer(kOverLimit, nullptr, "超出该卡单笔支付限额");
    // Locked only from here, since the checks above read just the request and the constant table.
    std::lock_guard lock(state_->mutex);
    if (path == "pay/bankPayVerify") {
        const std::string code = std::to_string(state_->nextCode++);
        state_->sms[appToken].push_back(code);
        // The card number is kept so that pay/bankPay can refuse a different card under this
        // token.
        state_->bankPay[appToken] = {"bp-" + code, code, cardNum};
        return cashierAnswer(0, {{"third_type", "bankpay"}, {"token", "bp-" + code}});
    }
    auto sent = state_->bankPay.find(appToken);
    if (sent == state_->bankPay.end() || r.field("token") != sent->second.token || r.field("third_type") != "bankpay" ||
        cardNum != sent->second.cardNum)
        return cashierAnswer(kWrongCode, nullptr, "请重新获取验证码");
    // A wrong code keeps the pending entry, so the right one can still be sent with the same
    // token.
    if (r.field("sms_code") != sent->second.code) return cashierAnswer(kWrongCode, nullptr, "验证码错误");
    // `sent` is invalid after this, so every comparison with the entry has to come before it.
    state_->bankPay.erase(sent);
    orders.settlePay(appToken, r.field("purchase_id"), true);
    // A new card pays in one step next time, once a pay password is set.
    return cashierAnswer(0, {{"pay_flag", 1}});
}

// Affects coinPay and the `need_pay_passwd` flag from additional; nothing here takes a token out
// again.
void PayCashierRoutes::setNeedsNoPayPassword(const std::string& appToken) {
    std::lock_guard lock(state_->mutex);
    state_->noPassword.insert(appToken);
}
