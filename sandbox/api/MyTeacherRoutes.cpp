/*
 * Answers a signed-in student's teacher list and the details of one teacher from sample data
 * loaded at install. Both handlers first turn the request's token into a user through the account
 * routes and refuse when that gives an empty name. They share a locked state with clearTeachers,
 * which affects later list requests.
 */
#include "sandbox/api/MyTeacherRoutes.h"

#include <fstream>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "sandbox/api/AccountRoutes.h"

using json = nlohmann::json;

struct MyTeacherRoutes::State {
    std::mutex lock;
    json teachers = json::array();
    // Holds users whose list is answered empty; the shared teachers stay, so myTeacherInfo still
    // finds them for such a user.
    std::set<std::string> withoutTeachers;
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
    // An unreadable file gives a discarded value instead of an exception, and the teacher list
    // stays empty.
    auto data = json::parse(file, nullptr, false);
    if (data.is_object()) state->teachers = data.value("teachers", json::array());
    // Held weakly so that the handlers don't keep the account routes alive. Once those are gone,
    // the user is empty and requests are refused as not signed in.
    std::weak_ptr<AccountRoutes> weakAccounts = accounts;
    auto userOf = [weakAccounts](const SandboxRequest& r) {
        auto a = weakAccounts.lock();
        return a ? a->userOfToken(r.field("auth_token")) : std::string();
    };
    server.route("POST", "/order/myTeacherList", [state, userOf](const SandboxRequest& r) {
        const std::string user = userOf(r);
        // Checked before the lock is taken, so the account lookup doesn't run under this state's
        // mutex.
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
    return routes;
}

void MyTeacherRoutes::clearTeachers(const std::string& userNumber) {
    std::lock_guard guard(state_->lock);
    state_->withoutTeachers.insert(userNumber);
}
