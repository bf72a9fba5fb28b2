/*
 * Serves a signed-in student's teachers from a sample file that is read once, at install. The
 * handlers and the returned MyTeacherRoutes share one State, so a later clearTeachers or
 * setLightningOf changes what the running routes answer. Each handler first turns the "auth_token"
 * into a user and refuses with code 0 if there is none, then takes the state's lock and builds its
 * reply.
 */
#include "sandbox/api/teachers/MyTeacherRoutes.h"

#include <fstream>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "sandbox/api/account/AccountRoutes.h"

using json = nlohmann::json;

// Owned jointly by the route handlers and the MyTeacherRoutes object, so the handlers keep working
// if that object goes away. Requests and setters take the lock before touching the other fields.
struct MyTeacherRoutes::State {
    std::mutex lock;
    json teachers = json::array();
    std::set<std::string> withoutTeachers;
    json details = json::object();  // by teacher number
    MyTeacherRoutes::LightningOf lightningOf;
};

namespace {
SandboxReply teacherAnswer(const SandboxRequest& r, long code, const std::string& message, const json& result) {
    return SandboxReply::json(SandboxServer::withBase(json{{"code", code}, {"message", message}, {"result", result}}.dump(), r));
}
}  // namespace

std::shared_ptr<MyTeacherRoutes> MyTeacherRoutes::install(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts) {
    auto routes = std::make_shared<MyTeacherRoutes>();
    auto state = std::make_shared<State>();
    routes->state_ = state;
    std::ifstream file(QUORVEL_SANDBOX_MY_TEACHERS);
    // With exceptions off, a missing or malformed file gives a discarded value, not an object, so
    // both fields keep their empty defaults and install still succeeds.
    auto data = json::parse(file, nullptr, false);
    if (data.is_object()) state->teachers = data.value("teachers", json::array());
    if (data.is_object()) state->details = data.value("details", json::object());
    // The handlers hold the accounts weakly and don't prolong their life. Once the accounts are
    // gone, userOf returns an empty user and requests are refused as signed out.
    std::weak_ptr<AccountRoutes> weakAccounts = accounts;
    auto userOf = [weakAccounts](const SandboxRequest& r) {
        auto a = weakAccounts.lock();
        return a ? a->userOfToken(r.field("auth_token")) : std::string();
    };
    server.route("POST", "/order/myTeacherList", [state, userOf](const SandboxRequest& r) {
        const std::string user = userOf(r);
        if (user.empty()) return teacherAnswer(r, 0, "请先登录", json::object());
        std::lock_guard guard(state->lock);
        json list = state->withoutTeachers.count(user) ? json::array() : state->teachers;
        return teacherAnswer(r, 1, "", {{"order_teacher_list", list}});
    });
    server.route("POST", "/order/myTeacherInfo", [state, userOf](const SandboxRequest& r) {
        if (userOf(r).empty()) return teacherAnswer(r, 0, "请先登录", json::object());
        std::lock_guard guard(state->lock);
        for (const auto& teacher : state->teachers)
            if (teacher.value("teacher_id", "") == r.field("teacher_id"))
                return teacherAnswer(r, 1, "", {{"order_teacher_info", teacher}});
        return teacherAnswer(r, 0, "没有这位老师", json::object());
    });
    server.route("POST", "/order/myTeacherDetail", [state, userOf](const SandboxRequest& r) {
        if (userOf(r).empty()) return teacherAnswer(r, 0, "请先登录", json::object());
        const std::string number = r.field("teacher_number");
        const std::string cursorText = r.field("next_cursor");
        char* end = nullptr;
        const long cursor = std::strtol(cursorText.c_str(), &end, 10);
        // Text after the number, as in "2x", leaves *end non-zero. An empty field parses as 0 and
        // fails the lower bound, so the first page must be asked for as 1.
        if (*end || cursor < 1) return teacherAnswer(r, 0, "参数错误", json::object());
        std::lock_guard guard(state->lock);
        const json* teacher = nullptr;
        for (const auto& t : state->teachers)
            if (t.contains("user") && t["user"].value("number", "") == number) teacher = &t;
        if (!teacher || !state->details.contains(number)) return teacherAnswer(r, 0, "没有这位老师", json::object());
        const json& detail = state->details[number];
        // A copy, because the detail's fields are merged into it and the shared sample data must
        // stay unchanged.
        json user = (*teacher)["user"];
        for (const char* key : {"sex", "mobile", "usertype", "detail_url"})
            if (detail.contains(key)) user[key] = detail[key];
        // The callback runs with the lock held, so it must not call clearTeachers or
        // setLightningOf: std::mutex isn't recursive. No callback or no answer gives false.
        const auto sign = state->lightningOf ? state->lightningOf(r.field("auth_token"), number) : std::nullopt;
        user["qreserve_sign"] = sign.value_or(false);
        const json orders = detail.value("orders", json::array());
        // Cursor 2 starts at index 4; with six orders it returns the last two and "has_more" 0. A
        // cursor past the end gives an empty list.
        const size_t from = static_cast<size_t>(cursor - 1) * kDetailPageSize;
        json list = json::array();
        for (size_t i = from; i < orders.size() && i < from + kDetailPageSize; ++i) list.push_back(orders[i]);
        const bool more = from + kDetailPageSize < orders.size();
        return teacherAnswer(
            r, 1, "", {{"user", user}, {"order_detail_list", list}, {"has_more", more ? 1 : 0}, {"next_cursor", cursor + 1}});
    });
    return routes;
}

void MyTeacherRoutes::setLightningOf(LightningOf lightningOf) {
    std::lock_guard guard(state_->lock);
    state_->lightningOf = std::move(lightningOf);
}

// Only the list route consults this set; the info and detail routes still find the teachers.
// Adding a user twice changes nothing.
void MyTeacherRoutes::clearTeachers(const std::string& userNumber) {
    std::lock_guard guard(state_->lock);
    state_->withoutTeachers.insert(userNumber);
}
