#include "sandbox/api/money/PayRoutes.h"
#include "sandbox/api/money/StoreServiceRoutes.h"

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
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/store/StoreReceipt.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayBarcode.h"
#include "sandbox/api/money/PayCashierRoutes.h"

struct PayRoutes::State {
    mutable std::mutex mutex;
    long expireSeconds = 7200;
    std::map<std::string, std::string> payTokens;  // pay token → app token
    std::map<std::string, std::string> credits;    // transaction → user
    std::map<std::string, long> balances;
    long openingCoins = 0;
    // The app's account service: the user an app token was issued to ("" for none).
    std::function<std::string(const std::string&)> userOfAppToken;
    // Vendor trades handed out by "pay/thirdPay": trade → the app token and the order it pays.
    struct Trade {
        std::string appToken, purchase;
    };
    std::map<std::string, Trade> trades;
    long nextTrade = 1;
    // Signatures of requests that move money or a login, with their time stamps: each is taken once.
    std::map<std::string, long> seenSignatures;
    // The coins the pay service holds for a user besides what the cashier granted or spent.
    long storeCoins(const std::string& appToken) { return openingCoins + balances[appToken]; }
    std::optional<OrderRoutes> orders;
    std::shared_ptr<PayCashierRoutes> cashier;
    std::vector<std::string> unionReturns;
    std::string notice = "银行系统维护期间（每日23:30-00:30）银行卡支付可能失败，请选择其他支付方式。";
};

namespace {
SandboxReply payAnswer(long code, const nlohmann::json& data, const std::string& msg = "") {
    nlohmann::json reply{{"code", code}, {"msg", msg}, {"data", data}, {"rid", "sandbox"}};
    return SandboxReply::json(reply.dump());
}

std::string percentEncoded(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
            continue;
        }
        out += '%';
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
    if (!file.is_object() || !file["products"].is_array()) return list;
    for (const auto& p : file["products"]) {
        auto text = [](const nlohmann::json& v) { return v.is_number() ? NSNumberText(v.get<double>()) : std::string(); };
        list.push_back({{"product_id", p.value("product_id", "")},
                        {"pay_money", text(p.value("price", nlohmann::json()))},
                        {"coin_money", text(p.value("coins", nlohmann::json()))},
                        {"is_hover", list.size() == 3}});
    }
    return list;
}
// The cards bound for an order's payment: its own list, else the user's one card.
nlohmann::json boundCards(const nlohmann::json& order, const std::string& pictures) {
    if (order.contains("bank_list")) return order["bank_list"];
    return nlohmann::json::array({{{"card_id", 17},
                                   {"card_no", "6225 **** **** 6789"},
                                   {"card_name", "招商银行"},
                                   {"card_type", "D"},
                                   {"owner_mobile", "138****8000"},
                                   {"unique_id", "u-cmb-6789"},
                                   {"pay_each", -1},
                                   {"pay_flag", 1},
                                   {"use_passwd", 1},
                                   {"icon_url", pictures + "pay/bank.png"},
                                   {"title", "招商银行储蓄卡(6789)"}}});
}

// The pay information of a waiting order: the order, the user's bound card, the vendor apps
// first and the cards second, each method's icon one of the sandbox's pictures.
nlohmann::json payInformation(const nlohmann::json& order, const std::string& pictures, const nlohmann::json& additional) {
    const nlohmann::json& user = order.contains("user") && order["user"].is_object() ? order["user"] : nlohmann::json::object();
    auto method = [&](const char* action, const char* name, const char* icon, long id = 0) {
        nlohmann::json m{{"action", action}, {"name", name}, {"icon", pictures + icon}};
        if (id) m["id"] = id;
        return m;
    };
    nlohmann::json cards = boundCards(order, pictures);
    // One row per bound card, then the row that adds a card.
    nlohmann::json cardMethods = nlohmann::json::array();
    for (const auto& card : cards)
        cardMethods.push_back(method("bankpay", card.value("title", "").c_str(), "pay/bank.png", card.value("card_id", 0L)));
    cardMethods.push_back(method("addandpay", "添加银行卡支付", "pay/bank.png"));
    // Orders an institution takes at its POS terminal offer it last.
    if (order.value("pos_pay", false)) cardMethods.push_back(method("pospay", "POS刷卡支付", "pay/bank.png"));
    return {
        {"order",
         {{"purchase_id", order.value("purchase_id", "")},
          {"course_name", order.value("course_name", "")},
          {"need_pay_money", order.value("pay_money", "")},
          {"teacher_name", user.value("name", "")},
          {"notice", order.value("pay_notice", "")},
          {"product_id", ""},
          {"is_xb_pay_course", order.value("is_xb_pay_course", false)},
          {"coin_money", order.value("coin_money", "")}}},
        {"bank_list", cards},
        {"master",
         {{"title", "第三方支付"},
          {"list",
           {method("weixinpay", "微信支付", "pay/wechat.png"), method("alipay", "支付宝支付", "pay/alipay.png"),
            method("unionpay", "银联支付", "pay/unionpay.png")}}}},
        {"other",
         {{"title", "银行卡支付"},
          {"help", {{"title", "什么是一键支付"}, {"content", "绑定银行卡并设置支付密码后，再次支付只需输入支付密码即可完成。"}}},
          {"list", cardMethods}}},
        {"additional", additional}};
}
}  // namespace

std::string PayRoutes::expectedSignature(const SandboxRequest& r, const std::string& appKey) {
    std::vector<std::pair<std::string, std::string>> items;
    for (const auto& [name, value] : r.fields)
        if (name != "pay_url") items.push_back({name, percentEncoded(value)});
    items.push_back({"pay_url", percentEncoded(r.path.substr(1))});
    std::sort(items.begin(), items.end());
    std::string joined;
    for (const auto& [name, value] : items) joined += (joined.empty() ? "" : ",") + name + "#" + value;
    return md5Hex(md5Hex("token=" + r.header("qvltoken") + ",values=" + joined) + "," + appKey);
}

// The pay service's routes, one handler a route. A signed route's handler is given the app token
// its pay token stands for (none for the login, which comes before one).
struct PayRoutes::Handlers {
    using Signed = SandboxReply (*)(State& state, const SandboxServer* host, const SandboxRequest& r,
                                    const std::string& appToken);

    // Every pay request is signed; the ones past the login carry a pay token the service issued.
    static auto checked(const std::shared_ptr<State>& state, bool needsLogin,
                        std::function<SandboxReply(const SandboxRequest&, const std::string&)> handler) {
        return [state, needsLogin, handler](const SandboxRequest& r) {
            if (r.header("qvlsign") != expectedSignature(r, Settings::shared()->string("pay.appKey")))
                return payAnswer(kSignatureError, nullptr, "签名错误");
            // The time stamp is signed: a request far from now, or one taken before, is a replay.
            char* end = nullptr;
            const std::string stamp = r.field("qvltime");
            const long sent = std::strtol(stamp.c_str(), &end, 10);
            const long now = long(NSDate::date().timeIntervalSince1970());
            if (stamp.empty() || *end != '\0' || std::labs(now - sent) > kRequestWindow)
                return payAnswer(kStaleRequest, nullptr, "请求已过期，请重试");
            if (takenOnce(r.path.substr(std::string(kPrefix).size() + 1))) {
                std::lock_guard lock(state->mutex);
                std::erase_if(state->seenSignatures,
                              [now](const auto& seen) { return std::labs(now - seen.second) > kRequestWindow; });
                if (!state->seenSignatures.emplace(r.header("qvlsign"), sent).second)
                    return payAnswer(kReplayedRequest, nullptr, "重复的请求");
            }
            std::string appToken;
            if (needsLogin) {
                std::lock_guard lock(state->mutex);
                auto found = state->payTokens.find(r.header("qvltoken"));
                if (found == state->payTokens.end()) return payAnswer(2003000004, nullptr, "登录已失效");
                appToken = found->second;
            }
            return handler(r, appToken);
        };
    }

    // The marketplace's orders (a copy sharing their state), read under the lock.
    static std::optional<OrderRoutes> ordersOf(State& state) {
        std::lock_guard lock(state.mutex);
        return state.orders;
    }

    // The order of the request's purchase id, for the app user behind its pay token.
    static std::optional<nlohmann::json> orderOf(State& state, const SandboxRequest& r, const std::string& appToken) {
        const std::optional<OrderRoutes> orders = ordersOf(state);
        if (!orders || r.field("purchase_id").empty()) return std::nullopt;
        for (const auto& order : orders->orders(appToken))
            if (order.value("purchase_id", "") == r.field("purchase_id")) return order;
        return std::nullopt;
    }

    static SandboxReply login(State& state, const SandboxServer*, const SandboxRequest& r, const std::string&) {
        const std::string appToken = r.field("third_token");
        if (appToken.empty() || r.header("qvlthird") != md5Hex(appToken)) return payAnswer(2003000002, nullptr, "用户未登录");
        std::lock_guard lock(state.mutex);
        // The pay service asks the app's account service whose token it is.
        if (!state.userOfAppToken || state.userOfAppToken(appToken).empty()) return payAnswer(2003000002, nullptr, "用户未登录");
        std::string token = "pay-" + md5Hex(appToken + std::to_string(state.payTokens.size())).substr(0, 16);
        state.payTokens[token] = appToken;
        return payAnswer(0, {{"token", token}, {"mobile", "13800138000"}, {"expire_time", state.expireSeconds}});
    }

    static SandboxReply studyCoin(State&, const SandboxServer*, const SandboxRequest&, const std::string&) {
        return payAnswer(0, {{"list", coinProducts()},
                             {"info", "1. 学币可用于购买平台上的课程。\n2. 充值成功后不可退款，如有疑问请联系客服。"}});
    }

    static SandboxReply orderInfo(State& state, const SandboxServer* host, const SandboxRequest& r, const std::string& appToken) {
        auto order = orderOf(state, r, appToken);
        if (!order) return payAnswer(2003000005, nullptr, "订单不存在");
        if (order->value("status", "") != "wait_for_pay") return payAnswer(2003000006, nullptr, "订单已支付或已关闭");
        long coins = 0;
        {
            std::lock_guard lock(state.mutex);
            coins = state.storeCoins(appToken);
        }
        return payAnswer(0, payInformation(*order, host->baseURL() + "/pictures/", state.cashier->additional(appToken, coins)));
    }

    static SandboxReply thirdPay(State& state, const SandboxServer*, const SandboxRequest& r, const std::string& appToken) {
        auto order = orderOf(state, r, appToken);
        if (!order) return payAnswer(2003000005, nullptr, "订单不存在");
        if (order->value("status", "") != "wait_for_pay") return payAnswer(2003000006, nullptr, "订单已支付或已关闭");
        const std::string method = r.field("pay_method"), purchase = r.field("purchase_id");
        if (method != "coinpay" && method != "weixinpay" && method != "alipay" && method != "unionpay")
            return payAnswer(2003000009, nullptr, "不支持的支付方式");
        if (method == "coinpay") {
            std::optional<OrderRoutes> orders;
            long coins = 0;
            {
                std::lock_guard lock(state.mutex);
                orders = state.orders;
                coins = state.storeCoins(appToken);
            }
            return state.cashier->coinPay(r, appToken, *order, *orders, coins);
        }
        // Each attempt is a trade of its own at the vendor, settled when the vendor says it was paid.
        std::string trade;
        {
            std::lock_guard lock(state.mutex);
            trade = purchase + "-" + std::to_string(state.nextTrade++);
            state.trades[trade] = {appToken, purchase};
        }
        nlohmann::json data;
        if (method == "weixinpay")
            data = {{"pay_type", method},
                    {"query_weixin",
                     {{"appid", "wx-sandbox"},
                      {"noncestr", md5Hex(trade).substr(0, 16)},
                      {"packageValue", "Sign=WXPay"},
                      {"partnerid", "1900000109"},
                      {"prepayid", "wx" + trade},
                      {"timestamp", "1766131200"},
                      {"sign", md5Hex("wx" + trade)}}}};
        else if (method == "alipay")
            data = {{"pay_type", method},
                    {"query", "partner=\"2088\"&out_trade_no=\"" + trade + "\"&total_fee=\"" + r.field("money") + "\""}};
        else
            data = {{"pay_type", method},
                    {"query_unionpay", "tn=" + trade},
                    {"query_unionpays", {{"tn", "tn" + trade}, {"orderTime", "20261219080000"}, {"orderNumber", purchase}}}};
        return payAnswer(0, data);
    }

    // The vendors' own services: the user's decision in the vendor's app reaches its server, which
    // tells the pay service (never through the client). Only a paid trade settles its order.
    static SandboxReply vendorAnswer(State& state, const std::string& prefix, const SandboxRequest& r) {
        const std::string id = r.field("trade"), result = r.field("result");
        if (id.rfind(prefix, 0) != 0 || (result != "paid" && result != "cancel" && result != "fail"))
            return SandboxReply{400, "text/plain", "bad answer", {}};
        std::optional<OrderRoutes> orders;
        State::Trade trade;
        {
            std::lock_guard lock(state.mutex);
            auto found = state.trades.find(id.substr(prefix.size()));
            if (found == state.trades.end()) return SandboxReply{404, "text/plain", "no such trade", {}};
            trade = found->second;
            state.trades.erase(found);  // a trade is answered once
            orders = state.orders;
        }
        if (result == "paid" && orders) orders->settleVendorPay(trade.appToken, trade.purchase);
        return SandboxReply{200, "text/plain", "ok", {}};
    }

    static SandboxReply getPurchase(State& state, const SandboxServer*, const SandboxRequest& r, const std::string& appToken) {
        const std::optional<OrderRoutes> orders = ordersOf(state);
        auto status = orders ? orders->payStatus(appToken, r.field("purchase_id")) : std::nullopt;
        if (!status) return payAnswer(2003000005, nullptr, "订单不存在");
        return payAnswer(0, {{"status", *status}});
    }

    static SandboxReply unionReturn(State& state, const SandboxServer*, const SandboxRequest& r, const std::string&) {
        std::lock_guard lock(state.mutex);
        state.unionReturns.push_back(r.field("orderNumber"));
        return payAnswer(0, nullptr);
    }

    static SandboxReply notice(State& state, const SandboxServer*, const SandboxRequest&, const std::string&) {
        std::lock_guard lock(state.mutex);
        if (state.notice.empty()) return payAnswer(2003000007, nullptr, "暂无公告");
        return payAnswer(0,
                         {{"title", "支付公告"}, {"content", state.notice}, {"create_time", "2026-12-19 08:00:00"}, {"url", ""}});
    }

    static SandboxReply cardPay(State& state, const SandboxServer* host, const SandboxRequest& r, const std::string& appToken,
                                const char* cardPath) {
        auto order = orderOf(state, r, appToken);
        if (!order) return payAnswer(2003000005, nullptr, "订单不存在");
        if (order->value("status", "") != "wait_for_pay") return payAnswer(2003000006, nullptr, "订单已支付或已关闭");
        auto orders = ordersOf(state);
        return state.cashier->cardPay(cardPath, r, appToken, payInformation(*order, host->baseURL() + "/pictures/", {}), *orders);
    }

    static SandboxReply newCardPay(State& state, const SandboxRequest& r, const std::string& appToken, const char* cardPath) {
        auto order = orderOf(state, r, appToken);
        if (!order) return payAnswer(2003000005, nullptr, "订单不存在");
        if (order->value("status", "") != "wait_for_pay") return payAnswer(2003000006, nullptr, "订单已支付或已关闭");
        auto orders = ordersOf(state);
        return state.cashier->newCardPay(cardPath, r, appToken, *orders);
    }

    static SandboxReply posPay(State& state, const SandboxServer*, const SandboxRequest& r, const std::string& appToken) {
        auto order = orderOf(state, r, appToken);
        if (!order) return payAnswer(2003000005, nullptr, "订单不存在");
        if (order->value("status", "") != "wait_for_pay") return payAnswer(2003000006, nullptr, "订单已支付或已关闭");
        const nlohmann::json& user =
            order->contains("user") && (*order)["user"].is_object() ? (*order)["user"] : nlohmann::json::object();
        return payAnswer(0, {{"purchase_id", order->value("purchase_id", "")},
                             {"org_name", order->value("org_name", "")},
                             {"course_type", order->value("course_type", "")},
                             {"teacher_number", user.value("number", "")}});
    }

    // The barcode is a plain picture download: no signature, no login.
    static SandboxReply posCode(const SandboxRequest& r) {
        auto png = PayBarcode::png(r.field("purchase_id"), std::atoi(r.field("w").c_str()), std::atoi(r.field("h").c_str()));
        if (!png) return SandboxReply{400, "text/plain", "bad barcode request", {}};
        return SandboxReply{200, "image/png", *png, {}};
    }

    // A bound card's holder and bank, for binding it again: the user's cards as the orders list them.
    static SandboxReply cardInfo(State& state, const SandboxServer* host, const SandboxRequest& r, const std::string& appToken) {
        const std::optional<OrderRoutes> orders = ordersOf(state);
        const long id = std::atol(r.field("card_id").c_str());
        std::vector<nlohmann::json> waiting = orders ? orders->orders(appToken) : std::vector<nlohmann::json>{};
        waiting.push_back(nlohmann::json::object());  // the user's one card when no order lists its own
        for (const auto& order : waiting)
            for (const auto& card : boundCards(order, host->baseURL() + "/pictures/")) {
                if (card.value("card_id", 0L) != id) continue;
                const std::string type = card.value("card_type", "D");
                nlohmann::json bank = PayCashierRoutes::bankOfNumber(card.value("card_full_no", "6214830112346789"),
                                                                     host->baseURL() + "/pictures/");
                if (bank.is_object()) bank["card_type"] = type;
                return payAnswer(0, {{"bank_info", bank},
                                     {"card_info",
                                      {{"card_no", card.value("card_full_no", "6214830112346789")},
                                       {"card_name", "王小明"},
                                       {"card_id_no", "110101200801011234"},
                                       {"card_phone", "13800138000"},
                                       {"card_type", type}}}});
            }
        return payAnswer(PayCashierRoutes::kParameterError, nullptr, "银行卡不存在");
    }

    static SandboxReply iosPayPurchaseReturn(State& state, const SandboxServer*, const SandboxRequest& r,
                                             const std::string& appToken) {
        auto receipt = NSData_initWithBase64EncodedString(r.field("receipt"));
        auto contents = receipt ? StoreReceipt::verify(*receipt, StoreServiceRoutes::receiptKey(),
                                                       Settings::shared()->string("bundle.identifier"))
                                : std::nullopt;
        if (!contents || contents->productId != r.field("product_id")) return payAnswer(2003000003, nullptr, "收据无效");
        long coins = 0;
        for (const auto& p : coinProducts())
            if (p["product_id"] == contents->productId) coins = std::atol(p["coin_money"].get<std::string>().c_str());
        std::lock_guard lock(state.mutex);
        if (state.credits.count(contents->transactionId)) return payAnswer(kAlreadyCredited, nullptr, "该订单已充值");
        std::string user = r.field("user_id") + "-" + r.field("user_role");
        state.credits[contents->transactionId] = user;
        state.balances[user] += coins;
        // The order pages read the balance by the app login the purchase came with.
        if (!appToken.empty()) state.balances[appToken] += coins;
        return payAnswer(0, {{"coin_balance", state.balances[user]}});
    }
};

PayRoutes::PayRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    const SandboxServer* host = &server;
    // The store's receipt service, whose receipts the purchase returns below carry.
    StoreServiceRoutes::install(server);
    auto on = [&server, state, host](const char* path, bool needsLogin, Handlers::Signed handle) {
        server.route(
            "POST", std::string(kPrefix) + path,
            Handlers::checked(state, needsLogin, [state, host, handle](const SandboxRequest& r, const std::string& appToken) {
                return handle(*state, host, r, appToken);
            }));
    };
    on("/auth/login", false, &Handlers::login);
    on("/order/studyCoin", true, &Handlers::studyCoin);
    on("/order/orderInfo", true, &Handlers::orderInfo);
    on("/pay/thirdPay", true, &Handlers::thirdPay);
    for (const auto& [vendor, tradePrefix] : {std::pair{"wechat", "wx"}, std::pair{"alipay", ""}, std::pair{"unionpay", "tn"}})
        server.route("POST", std::string(kVendorPrefix) + "/" + vendor + "/answer",
                     [state, prefix = std::string(tradePrefix)](const SandboxRequest& r) {
                         return Handlers::vendorAnswer(*state, prefix, r);
                     });
    on("/order/getPurchase", true, &Handlers::getPurchase);
    on("/pay/unionReturn", true, &Handlers::unionReturn);
    on("/system/notice", true, &Handlers::notice);
    for (const char* cardPath : PayCashierRoutes::kCardPaths)
        server.route(
            "POST", std::string(kPrefix) + "/" + cardPath,
            Handlers::checked(state, true, [state, host, cardPath](const SandboxRequest& r, const std::string& appToken) {
                return Handlers::cardPay(*state, host, r, appToken, cardPath);
            }));
    for (const char* cardPath : PayCashierRoutes::kNewCardPaths)
        server.route("POST", std::string(kPrefix) + "/" + cardPath,
                     Handlers::checked(state, true, [state, cardPath](const SandboxRequest& r, const std::string& appToken) {
                         return Handlers::newCardPay(*state, r, appToken, cardPath);
                     }));
    on("/pay/posPay", true, &Handlers::posPay);
    server.route("GET", std::string(kPrefix) + "/pay/posCode", &Handlers::posCode);
    on("/pay/cardInfo", true, &Handlers::cardInfo);
    state->cashier = std::make_shared<PayCashierRoutes>(server, kPrefix, [state](PayCashierRoutes::Handler handler) {
        return SandboxHandler(Handlers::checked(state, true, handler));
    });
    on("/pay/iosPayPurchaseReturn", true, &Handlers::iosPayPurchaseReturn);
}

PayCashierRoutes& PayRoutes::cashier() const { return *state_->cashier; }

void PayRoutes::setOrders(const OrderRoutes& orders) {
    std::lock_guard lock(state_->mutex);
    state_->orders = orders;
}

void PayRoutes::setNotice(const std::string& content) {
    std::lock_guard lock(state_->mutex);
    state_->notice = content;
}

void PayRoutes::setAppAccounts(std::function<std::string(const std::string&)> userOfAppToken) {
    std::lock_guard lock(state_->mutex);
    state_->userOfAppToken = std::move(userOfAppToken);
}

void PayRoutes::setOpeningCoins(long coins) {
    std::lock_guard lock(state_->mutex);
    state_->openingCoins = coins;
}

double PayRoutes::coins(const std::string& appToken) const {
    long store = 0;
    {
        std::lock_guard lock(state_->mutex);
        store = state_->storeCoins(appToken);
    }
    return state_->cashier->coinBalance(appToken, store);
}

bool PayRoutes::takenOnce(const std::string& endpoint) {
    static const std::set<std::string> kOnce{"auth/login", "pay/thirdPay", "pay/fastPay",
                                             "pay/keyPay", "pay/bankPay",  "pay/setPayPassword"};
    return kOnce.count(endpoint) > 0;
}

void PayRoutes::setExpireSeconds(long seconds) {
    std::lock_guard lock(state_->mutex);
    state_->expireSeconds = seconds;
}

long PayRoutes::coinBalance(const std::string& user) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->balances.find(user);
    return found == state_->balances.end() ? 0 : found->second;
}

std::map<std::string, std::string> PayRoutes::credits() const {
    std::lock_guard lock(state_->mutex);
    return state_->credits;
}
