/*
 * Plays the payment service: login, the coin product list and the crediting of store receipts.
 * Each route runs behind a wrapper that checks the request's signature and, past the login,
 * exchanges the pay token for the app token it was issued for. Login therefore has to come first,
 * since it fills the token table the other routes look in. A valid receipt is credited once by its
 * transaction id, and tests read the balances and credits from the same locked state.
 */
#include "sandbox/api/PayRoutes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <mutex>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/Settings.h"
#include "platform/store/StoreReceipt.h"

struct PayRoutes::State {
    mutable std::mutex mutex;
    // Reported to the client at login; the token table itself stores no age.
    long expireSeconds = 7200;
    std::map<std::string, std::string> payTokens;  // pay token → app token
    // The transaction id as key is what makes a repeated receipt recognisable.
    std::map<std::string, std::string> credits;    // transaction → user
    std::map<std::string, long> balances;
};

namespace {
SandboxReply payAnswer(long code, const nlohmann::json& data, const std::string& msg = "") {
    nlohmann::json reply{{"code", code}, {"msg", msg}, {"data", data}, {"rid", "sandbox"}};
    return SandboxReply::json(reply.dump());
}

// Keeps letters, digits and - . _ ~ and writes each other byte as % and two upper-case hex digits.
// The case matters, as the result goes into a hash. The bytes are unsigned because isalnum and the
// table index below need non-negative values.
std::string percentEncoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
            continue;
        }
        out += '%';
        // The high four bits, then the low four: '/' is 0x2F, so it gives 2 and F, "%2F".
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// The store catalogue's coin products, as the study-coin list shows them.
nlohmann::json coinProducts() {
    std::ifstream in(Settings::resourcesPath() + "/" + Settings::shared()->string("store.catalogue"));
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    nlohmann::json list = nlohmann::json::array();
    // Indexing a missing "products" adds a null entry, which is no array, so that case also ends
    // in the empty list.
    if (!file.is_object() || !file["products"].is_array()) return list;
    for (const auto& p : file["products"]) {
        // A missing or non-numeric price or coin amount becomes empty text.
        auto text = [](const nlohmann::json& v) { return v.is_number() ? NSNumberText(v.get<double>()) : std::string(); };
        list.push_back({{"product_id", p.value("product_id", "")},
                        {"pay_money", text(p.value("price", nlohmann::json()))},
                        {"coin_money", text(p.value("coins", nlohmann::json()))},
                        {"is_hover", list.size() == 3}});
    }
    return list;
}
}  // namespace

// Path "/a/b" with a field x=1 joins to "pay_url#a%2Fb,x#1". That text, prefixed with the token,
// is hashed, and the hash is hashed again with the app key behind a comma.
std::string PayRoutes::expectedSignature(const SandboxRequest& r, const std::string& appKey) {
    std::vector<std::pair<std::string, std::string>> items;
    // A pay_url sent as a field is left out; the value signed is the path really requested.
    for (const auto& [name, value] : r.fields)
        if (name != "pay_url") items.push_back({name, percentEncoded(value)});
    items.push_back({"pay_url", percentEncoded(r.path.substr(1))});
    // Sorting makes the result independent of the order in which the fields arrive.
    std::sort(items.begin(), items.end());
    std::string joined;
    for (const auto& [name, value] : items) joined += (joined.empty() ? "" : ",") + name + "#" + value;
    return md5Hex(md5Hex("token=" + r.header("qvltoken") + ",values=" + joined) + "," + appKey);
}

PayRoutes::PayRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    // Every pay request is signed; the ones past the login carry a pay token the service issued.
    auto checked = [state](bool needsLogin, std::function<SandboxReply(const SandboxRequest&, const std::string&)> handler) {
        return [state, needsLogin, handler](const SandboxRequest& r) {
            if (r.header("qvlsign") != expectedSignature(r, Settings::shared()->string("pay.appKey")))
                return payAnswer(kSignatureError, nullptr, "签名错误");
            std::string appToken;
            if (needsLogin) {
                // The guard ends with this block, before the handler runs. The handlers lock the
                // same mutex, which isn't recursive, so holding it longer would deadlock.
                std::lock_guard lock(state->mutex);
                auto found = state->payTokens.find(r.header("qvltoken"));
                if (found == state->payTokens.end()) return payAnswer(2003000004, nullptr, "登录已失效");
                appToken = found->second;
            }
            return handler(r, appToken);
        };
    };
    server.route("POST", std::string(kPrefix) + "/auth/login", checked(false, [state](const SandboxRequest& r, const std::string&) {
        const std::string appToken = r.field("third_token");
        if (appToken.empty() || r.header("qvlthird") != md5Hex(appToken))
            return payAnswer(2003000002, nullptr, "用户未登录");
        std::lock_guard lock(state->mutex);
        // The number of tokens issued so far goes into the hash, so a second login with the same
        // app token gets another pay token while the first stays in the table. The lock covers
        // both the count and the insertion.
        std::string token = "pay-" + md5Hex(appToken + std::to_string(state->payTokens.size())).substr(0, 16);
        state->payTokens[token] = appToken;
        return payAnswer(0, {{"token", token}, {"mobile", "13800138000"}, {"expire_time", state->expireSeconds}});
    }));
    server.route("POST", std::string(kPrefix) + "/order/studyCoin", checked(true, [](const SandboxRequest&, const std::string&) {
        return payAnswer(0, {{"list", coinProducts()},
                             {"info", "1. 学币可用于购买平台上的课程。\n2. 充值成功后不可退款，如有疑问请联系客服。"}});
    }));
    server.route("POST", std::string(kPrefix) + "/pay/iosPayPurchaseReturn",
                 checked(true, [state](const SandboxRequest& r, const std::string&) {
        auto receipt = NSData_initWithBase64EncodedString(r.field("receipt"));
        auto settings = Settings::shared();
        auto contents = receipt ? StoreReceipt::verify(*receipt, settings->string("store.receiptKey"),
                                                       settings->string("bundle.identifier"))
                                : std::nullopt;
        // A receipt that can't be decoded or verified leaves contents empty. One for another
        // product is refused as well, so the request can't name a different product than was
        // bought.
        if (!contents || contents->productId != r.field("product_id")) return payAnswer(2003000003, nullptr, "收据无效");
        // The amount comes from the catalogue, not from the request; a product without a coin
        // amount adds 0.
        long coins = 0;
        for (const auto& p : coinProducts())
            if (p["product_id"] == contents->productId) coins = std::atol(p["coin_money"].get<std::string>().c_str());
        // Held from the duplicate check to the new balance, so the same receipt sent twice at once
        // is credited once.
        std::lock_guard lock(state->mutex);
        if (state->credits.count(contents->transactionId)) return payAnswer(kAlreadyCredited, nullptr, "该订单已充值");
        // Id and role together form the key, for example "12-2", so one id has a separate balance
        // for each role.
        std::string user = r.field("user_id") + "-" + r.field("user_role");
        state->credits[contents->transactionId] = user;
        state->balances[user] += coins;
        return payAnswer(0, {{"coin_balance", state->balances[user]}});
    }));
}

void PayRoutes::setExpireSeconds(long seconds) {
    std::lock_guard lock(state_->mutex);
    state_->expireSeconds = seconds;
}

// Expects the "id-role" key used when crediting; an unknown user has 0, and asking creates no
// entry.
long PayRoutes::coinBalance(const std::string& user) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->balances.find(user);
    return found == state_->balances.end() ? 0 : found->second;
}

// Returns a copy, which the caller can read after the lock is released.
std::map<std::string, std::string> PayRoutes::credits() const {
    std::lock_guard lock(state_->mutex);
    return state_->credits;
}
