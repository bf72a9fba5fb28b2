/*
 * Assembles the whole sandbox API on one server. The constructor registers catch-all success
 * routes, then the specific ones, a signature check, and the route objects with state, which it
 * keeps as members. It also connects them: account lookups, orders, schedule, marketplace and
 * payments reach each other through callbacks. The order of construction matters, because later
 * routes take earlier objects as arguments and later registrations win over earlier ones.
 */
#include "sandbox/api/SandboxAPI.h"

#include "sandbox/api/SandboxMarketplace.h"

#include "sandbox/api/social/ChatRoutes.h"
#include "sandbox/api/social/ContactsRoutes.h"
#include "sandbox/api/teachers/FindTeacherRoutes.h"
#include "sandbox/api/teachers/LocationRoutes.h"

#include "sandbox/api/account/ShellRoutes.h"
#include "sandbox/api/teachers/FocusRoutes.h"
#include "sandbox/api/social/ForumPersonalRoutes.h"
#include "sandbox/api/teachers/MyTeacherRoutes.h"
#include "sandbox/api/social/ForumCommunityRoutes.h"

#include <nlohmann/json.hpp>

#include "platform/foundation/Crypto.h"
#include "sandbox/api/account/MediaRoutes.h"
#include "sandbox/api/learning/VideoRoutes.h"
#include "sandbox/api/learning/VideoCourseRoutes.h"
#include "sandbox/api/account/AccountRoutes.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/WalletRoutes.h"
#include "sandbox/api/learning/ScheduleRoutes.h"
#include "sandbox/api/learning/QaRoutes.h"
#include "sandbox/api/teachers/HomeRoutes.h"
#include "sandbox/api/learning/EvaluationRoutes.h"
#include "sandbox/api/teachers/SearchRoutes.h"
#include "sandbox/api/social/ForumRoutes.h"
#include "sandbox/api/learning/LiveRoutes.h"
#include "sandbox/api/account/PersonalCentreRoutes.h"

namespace {

// "/group/action" → {group, action}; other paths give two empty parts.
std::pair<std::string, std::string> groupAndAction(const std::string& path) {
    size_t first = path.find('/', 1);
    if (path.empty() || path[0] != '/' || first == std::string::npos) return {};
    // For "/forum/addThread" there is no further slash, so the action runs to the end. A third
    // part is dropped: "/a/b/c" gives a and b.
    size_t second = path.find('/', first + 1);
    return {path.substr(1, first - 1),
            path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

// Tells a field that is absent from one that is empty, which the signature check relies on: an
// empty signature must still be refused.
bool hasField(const SandboxRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.fields)
        if (k == name) return true;
    return false;
}

// The purchase the sample timetable's lessons are booked against, as the order routes know it.
nlohmann::json timetablePurchase() {
    // The figures have to agree with each other: 3 used and 7 available make 10 hours, and 10
    // hours at 150 make 1500.
    return {{"purchase_id", "S-P1"},
            {"status", "pay_success"},
            {"course_id", "C101"},
            {"course_name", "初二数学同步提高"},
            {"course_type", "1"},
            {"course_type_name", "一对一"},
            {"lesson_way", "1"},
            {"hours", "10"},
            {"use_hours", "3"},
            {"available_hours", "7"},
            {"price", "150"},
            {"total_prices", "1500"},
            {"pay_money", "1500"},
            {"course_tips", "购买后可随时约课"},
            {"user", {{"number", "880001"}, {"name", "张老师"}, {"avatar_url", "{{base}}/pictures/avatar/teacher-03.png"}}}};
}

// One world for a token across the order and schedule routes, and a lesson's booking and time
// change reaching both.
void linkLessons(const std::shared_ptr<SandboxMarketplace>& marketplace, OrderRoutes orders,
                 const std::shared_ptr<ScheduleRoutes>& schedule) {
    // The order routes hold the others weakly: they hold the order routes.
    std::weak_ptr<SandboxMarketplace> weakMarketplace = marketplace;
    std::weak_ptr<ScheduleRoutes> weakSchedule = schedule;
    // With the marketplace gone, a token counts as its own owner.
    auto ownerOf = [weakMarketplace](const std::string& token) {
        auto m = weakMarketplace.lock();
        return m ? m->ownerOf(token) : token;
    };
    orders.addSample(timetablePurchase());
    // Passes three callbacks: the owner of a token, the booking of a lesson in the schedule, which
    // gives empty text when the schedule is gone, and the report of a purchase to the marketplace
    // with the order's "user" entry.
    orders.link({ownerOf,
                 [weakSchedule](const std::string& token, const nlohmann::json& order, const nlohmann::json& lesson) {
                     auto s = weakSchedule.lock();
                     return s ? s->book(token, order, lesson) : std::string();
                 },
                 [weakMarketplace](const std::string& token, const nlohmann::json& order) {
                     if (auto m = weakMarketplace.lock()) m->bought(token, order.value("user", nlohmann::json::object()));
                 }});
    // The way back: a time change in the schedule moves the lesson in the orders. The lambda owns
    // a copy of orders, and mutable lets it call a changing method on that copy.
    schedule->link({ownerOf, [orders](const std::string& purchase, const std::string& serial, const std::string& start,
                                      const std::string& end) mutable { orders.moveLesson(purchase, serial, start, end); }});
    marketplace->ordersOf = [orders](const std::string& token) { return orders.orders(token); };
}

}  // namespace

// Joins the parts without separators, so their order is part of the rule. For "/forum/addThread"
// with token "anon-1" and timestamp 100, the hashed text is "anon-1forumaddThread100" followed by
// the key.
std::string SandboxAPI::expectedSignature(const SandboxRequest& r, const std::string& signingKey) {
    auto [group, action] = groupAndAction(r.path);
    return md5Hex(r.field("auth_token") + group + action + r.field("timestamp") + signingKey);
}

SandboxAPI::SandboxAPI(SandboxServer& server, std::string signingKey) {
    // Registered first because later routes win; placed further down, the catch-alls would hide
    // the routes before them.
    server.route("POST", "/*",
                 [](const SandboxRequest&) { return SandboxReply::json(R"({"code":1,"result":{},"message":""})"); });
    server.route("GET", "/*", [](const SandboxRequest&) { return SandboxReply::json(R"({"code":1,"result":{},"message":""})"); });
    installSearchRoutes(server);
    installHomeRoutes(server);
    installShellRoutes(server);
    installLocationRoutes(server);
    installFindTeacherRoutes(server);
    installChatRoutes(server);
    installContactsRoutes(server);
    // The handler shares the counter itself and not this object, so it doesn't depend on the
    // object's lifetime.
    auto tokens = tokens_;
    server.route("POST", "/auth/anonymous", [tokens](const SandboxRequest& r) {
        if (r.field("uuid").empty()) return SandboxReply::json(R"({"code":0,"result":{},"message":"缺少设备标识"})");
        // The atomic increment gives concurrent requests different numbers; the first token is
        // "anon-1". A request refused above for its missing uuid isn't counted.
        int n = ++*tokens;
        nlohmann::json reply{{"code", 1}, {"result", {{"auth_token", "anon-" + std::to_string(n)}}}, {"message", ""}};
        return SandboxReply::json(reply.dump());
    });
    server.route("POST", kOfflinePath, [](const SandboxRequest& r) {
        // The code must be numeric text, since stoi throws on anything else.
        std::string code = r.field("code").empty() ? "1003" : r.field("code");
        nlohmann::json reply{
            {"code", std::stoi(code)}, {"result", nlohmann::json::object()}, {"message", "您的账号已在其他设备登录"}};
        return SandboxReply::json(reply.dump());
    });
    installMediaRoutes(server);
    installVideoRoutes(server);
    installVideoCourseRoutes(server);
    // Has to precede the marketplace, which takes the object by reference, and the focus, live,
    // teacher, payment and personal routes, which are given the pointer or a lookup through it.
    accounts_ = AccountRoutes::install(server);
    marketplace_ = SandboxMarketplace::install(server, *accounts_);
    installFocusRoutes(server, accounts_);
    live_ = LiveRoutes::install(server, accounts_);
    myTeachers_ = MyTeacherRoutes::install(server, accounts_);
    server.use([signingKey](const SandboxRequest& r) -> std::optional<SandboxReply> {
        // An empty result lets the request go on to its route. GET requests and POSTs without a
        // signature field pass unchecked here; the pay routes check their own signature header.
        if (r.method != "POST" || !hasField(r, "signature")) return std::nullopt;
        if (r.field("signature") == expectedSignature(r, signingKey)) return std::nullopt;
        nlohmann::json reply{{"code", kSignatureErrorCode}, {"result", nlohmann::json::object()}, {"message", "签名错误"}};
        return SandboxReply::json(reply.dump());
    });
    web_ = std::make_shared<WebRoutes>(server);
    teacher_ = std::make_shared<TeacherRoutes>(server);
    course_ = std::make_shared<CourseRoutes>(server);
    forum_ =
        ForumRoutes::install(server, [accounts = accounts_](const std::string& token) { return accounts->userOfToken(token); });
    forumPersonal_ = ForumPersonalRoutes::install(server);
    // Needs forum_ to exist already, as it takes over a handler from it.
    forumCommunity_ = ForumCommunityRoutes::install(
        server, [accounts = accounts_](const std::string& token) { return accounts->userOfToken(token); },
        forum_->collectThreadHandler());
    OrderRoutes orders(server);  // its state lives in its routes
    schedule_ = std::make_shared<ScheduleRoutes>(server);
    // Comes after the marketplace, the orders and the schedule, as it connects all three.
    linkLessons(marketplace_, orders, schedule_);
    // The lambda keeps its own copy of orders, so the lookup still works after the local variable
    // is gone.
    myTeachers_->setLightningOf(
        [orders](const std::string& token, const std::string& teacher) { return orders.lightning(token, teacher); });
    pay_ = std::make_shared<PayRoutes>(server);
    pay_->setOrders(orders);
    pay_->setAppAccounts([accounts = accounts_](const std::string& token) { return accounts->userOfToken(token); });
    pay_->setOpeningCoins(WalletRoutes::openingCoins());
    // The wallet asks the pay routes for a token's coins instead of keeping a count of its own,
    // which is why pay_ is set up first.
    WalletRoutes::install(server, orders, [pay = pay_](const std::string& token) { return pay->coins(token); });
    qa_ = QaRoutes::install(server);
    (void)EvaluationRoutes(server);  // so does this one's
    personalCentre_ = PersonalCentreRoutes::install(server, accounts_);
}
