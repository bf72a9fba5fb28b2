#include "sandbox/api/SandboxAPI.h"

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
    size_t second = path.find('/', first + 1);
    return {path.substr(1, first - 1),
            path.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

bool hasField(const SandboxRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.fields)
        if (k == name) return true;
    return false;
}

}  // namespace

std::string SandboxAPI::expectedSignature(const SandboxRequest& r, const std::string& signingKey) {
    auto [group, action] = groupAndAction(r.path);
    return md5Hex(r.field("auth_token") + group + action + r.field("timestamp") + signingKey);
}

SandboxAPI::SandboxAPI(SandboxServer& server, std::string signingKey) {
    server.route("POST", "/*", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"result":{},"message":""})");
    });
    server.route("GET", "/*", [](const SandboxRequest&) {
        return SandboxReply::json(R"({"code":1,"result":{},"message":""})");
    });
    installSearchRoutes(server);
    installHomeRoutes(server);
    installShellRoutes(server);
    installLocationRoutes(server);
    installFindTeacherRoutes(server);
    installChatRoutes(server);
    installContactsRoutes(server);
    auto tokens = tokens_;
    server.route("POST", "/auth/anonymous", [tokens](const SandboxRequest& r) {
        if (r.field("uuid").empty())
            return SandboxReply::json(R"({"code":0,"result":{},"message":"缺少设备标识"})");
        int n = ++*tokens;
        nlohmann::json reply{{"code", 1}, {"result", {{"auth_token", "anon-" + std::to_string(n)}}}, {"message", ""}};
        return SandboxReply::json(reply.dump());
    });
    server.route("POST", kOfflinePath, [](const SandboxRequest& r) {
        std::string code = r.field("code").empty() ? "1003" : r.field("code");
        nlohmann::json reply{{"code", std::stoi(code)}, {"result", nlohmann::json::object()},
                             {"message", "您的账号已在其他设备登录"}};
        return SandboxReply::json(reply.dump());
    });
    installMediaRoutes(server);
    installVideoRoutes(server);
    installVideoCourseRoutes(server);
    accounts_ = AccountRoutes::install(server);
    installFocusRoutes(server, accounts_);
    live_ = LiveRoutes::install(server, accounts_);
    myTeachers_ = MyTeacherRoutes::install(server, accounts_);
    server.use([signingKey](const SandboxRequest& r) -> std::optional<SandboxReply> {
        if (r.method != "POST" || !hasField(r, "signature")) return std::nullopt;
        if (r.field("signature") == expectedSignature(r, signingKey)) return std::nullopt;
        nlohmann::json reply{{"code", kSignatureErrorCode}, {"result", nlohmann::json::object()},
                             {"message", "签名错误"}};
        return SandboxReply::json(reply.dump());
    });
    web_ = std::make_shared<WebRoutes>(server);
    teacher_ = std::make_shared<TeacherRoutes>(server);
    course_ = std::make_shared<CourseRoutes>(server);
    forum_ = ForumRoutes::install(server, [accounts = accounts_](const std::string& token) {
        return accounts->userOfToken(token);
    });
    forumPersonal_ = ForumPersonalRoutes::install(server);
    forumCommunity_ = ForumCommunityRoutes::install(
        server, [accounts = accounts_](const std::string& token) { return accounts->userOfToken(token); },
        forum_->collectThreadHandler());
    OrderRoutes orders(server);  // its state lives in its routes
    myTeachers_->setLightningOf([orders](const std::string& token, const std::string& teacher) {
        return orders.lightning(token, teacher);
    });
    pay_ = std::make_shared<PayRoutes>(server);
    pay_->setOrders(orders);
    pay_->setAppAccounts([accounts = accounts_](const std::string& token) { return accounts->userOfToken(token); });
    pay_->setOpeningCoins(WalletRoutes::openingCoins());
    WalletRoutes::install(server, orders, [pay = pay_](const std::string& token) { return pay->coins(token); });
    (void)ScheduleRoutes(server);
    qa_ = QaRoutes::install(server);
    (void)EvaluationRoutes(server);  // so does this one's
    personalCentre_ = PersonalCentreRoutes::install(server, accounts_);
}
