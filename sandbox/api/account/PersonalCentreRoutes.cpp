/*
 * Collects feedback and keeps a credit history per student, both in memory, behind the feedback,
 * credit list and sign-in routes. A history is filled with the starting records the first time a
 * route or the creditsOf callback asks for it. AccountRoutes turns tokens into student numbers and
 * calls creditsOf with its own lock held, so the lock order is accounts first, ledger second. The
 * handlers therefore resolve the token before they lock the ledger.
 */
#include "sandbox/api/account/PersonalCentreRoutes.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "sandbox/api/account/AccountRoutes.h"

namespace {

using nlohmann::json;

// The amount stays signed text because it is sent that way; totalOf parses it when summing.
struct CreditRecord {
    const char* type;
    const char* amount;
    const char* info;
    const char* time;
};
// Every student's history at the start, oldest first.
constexpr CreditRecord kStartingHistory[] = {
    {"200", "+20", "完善个人资料", "2026-11-02 09:12"},  {"201", "+5", "每日签到", "2026-11-03 08:01"},
    {"202", "+10", "提问被采纳", "2026-11-05 20:33"},    {"301", "-10", "悬赏提问", "2026-11-06 19:20"},
    {"201", "+5", "每日签到", "2026-11-08 07:45"},       {"203", "+15", "完成一次课程评价", "2026-11-10 21:02"},
    {"204", "+8", "分享课程给好友", "2026-11-12 12:18"}, {"201", "+5", "每日签到", "2026-11-15 08:30"},
    {"302", "-5", "兑换学习资料", "2026-11-18 16:40"},   {"205", "+10", "回答问题被点赞", "2026-11-20 18:05"},
    {"201", "+5", "每日签到", "2026-11-25 07:59"},       {"210", "+30", "首次预约成功", "2026-12-01 10:10"},
};
constexpr long kCreditPageSize = 10;
constexpr int kSigninCredits = 5;

// The mutex covers all the other members. record, historyOf and totalOf do not lock, so their
// callers must already hold it.
struct CreditLedger {
    std::mutex mutex;
    std::map<std::string, std::vector<json>> histories;  // student → records, oldest first
    // Nothing clears this, so a student's one sign-in lasts for the ledger's lifetime.
    std::set<std::string> signedIn;
    // One counter serves all students, so record ids do not repeat between histories: the first
    // student asked for gets 50001 to 50012 for the starting records.
    long nextId = 50001;
};

SandboxReply centreReply(int code, const json& result, const std::string& message) {
    return SandboxReply::json(json{{"code", code}, {"result", result}, {"message", message}}.dump());
}

json record(CreditLedger& ledger, const char* type, const std::string& amount, const char* info, const char* time) {
    return {{"id", std::to_string(ledger.nextId++)},
            {"op_type", type},
            {"op_integral", amount},
            {"op_info", info},
            {"display_time", time},
            {"create_time", time}};
}

// Creates the history on first request, for whatever string it is given, so a caller that wants
// nothing for an empty student must check beforehand. The reference stays valid when other
// students are added, because std::map does not move its elements.
std::vector<json>& historyOf(CreditLedger& ledger, const std::string& student) {
    auto found = ledger.histories.find(student);
    if (found != ledger.histories.end()) return found->second;
    std::vector<json>& history = ledger.histories[student];
    for (const auto& r : kStartingHistory) history.push_back(record(ledger, r.type, r.amount, r.info, r.time));
    return history;
}

// atol accepts the leading sign, so "+20" adds 20 and "-10" subtracts 10. The starting history
// sums to 98.
long totalOf(const std::vector<json>& history) {
    long total = 0;
    for (const auto& r : history) total += std::atol(r.value("op_integral", "0").c_str());
    return total;
}

}  // namespace

struct PersonalCentreRoutes::State {
    mutable std::mutex mutex;
    std::vector<Feedback> feedback;
};

// Returns a copy made under the lock. It needs an object from install, which is where state_ is
// set.
std::vector<PersonalCentreRoutes::Feedback> PersonalCentreRoutes::feedback() const {
    std::lock_guard lock(state_->mutex);
    return state_->feedback;
}

std::shared_ptr<PersonalCentreRoutes> PersonalCentreRoutes::install(SandboxServer& server,
                                                                    const std::shared_ptr<AccountRoutes>& accounts) {
    auto routes = std::make_shared<PersonalCentreRoutes>();
    routes->state_ = std::make_shared<State>();
    // The handler captures the state and not the routes object, so feedback can still be stored
    // after the caller drops that object.
    auto state = routes->state_;
    server.route("POST", "/message/feedback", [state](const SandboxRequest& r) {
        if (r.field("content").empty()) return centreReply(0, json::object(), "请填写留言内容");
        if (r.field("contact_info").empty()) return centreReply(0, json::object(), "请填写联系方式");
        std::lock_guard lock(state->mutex);
        // The values follow the member order of Feedback, so the "operator" field ends up in
        // carrier.
        state->feedback.push_back({r.field("content"), r.field("contact_info"), r.field("net_type"), r.field("operator")});
        return centreReply(1, json::object(), "感谢您的反馈，我们会尽快处理");
    });
    auto ledger = std::make_shared<CreditLedger>();
    // Held weakly so the handlers do not keep the accounts alive. Once they are gone, studentOf
    // answers "", which the routes treat as not signed in.
    std::weak_ptr<AccountRoutes> weakAccounts = accounts;
    auto studentOf = [weakAccounts](const SandboxRequest& r) {
        auto routes = weakAccounts.lock();
        return routes ? routes->userOfToken(r.field("auth_token")) : std::string();
    };
    // The summary's 我的学分 is this ledger's total.
    accounts->creditsOf = [weakLedger = std::weak_ptr<CreditLedger>(ledger)](const std::string& number) {
        // The ledger is owned by the two credit handlers; this callback only borrows it. Without
        // them the total is 0, written 0L because both returns must deduce the same type.
        auto held = weakLedger.lock();
        if (!held) return 0L;
        std::lock_guard lock(held->mutex);
        return totalOf(historyOf(*held, number));
    };
    server.route("POST", "/wenda/integralList", [ledger, studentOf](const SandboxRequest& r) {
        const std::string student = studentOf(r);
        // A missing or non-numeric cursor parses as 0 and is raised to page 1, as are negative
        // ones.
        const long page = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        std::lock_guard lock(ledger->mutex);
        // A named empty vector lets both arms of the conditional be lvalues, so the history is
        // bound by reference and not copied.
        static const std::vector<json> kNone;
        const std::vector<json>& history = student.empty() ? kNone : historyOf(*ledger, student);
        json list = json::array();
        const long count = long(history.size());
        // Records are stored oldest first, so the index is mirrored to list the newest first. With
        // 12 records, page 1 takes indexes 11 down to 2 and page 2 takes 1 and 0; a later page is
        // empty.
        for (long i = (page - 1) * kCreditPageSize; i < count && i < page * kCreditPageSize; ++i)
            list.push_back(history[size_t(count - 1 - i)]);
        const bool more = count > page * kCreditPageSize;
        return centreReply(1,
                           json{{"student_integral_list", list},
                                {"has_more", more},
                                {"next_cursor", more ? page + 1 : page},
                                {"student_integral_additional", {{"total_integral", std::to_string(totalOf(history))}}}},
                           "");
    });
    server.route("POST", "/wenda/signin", [ledger, studentOf](const SandboxRequest& r) {
        const std::string student = studentOf(r);
        if (student.empty()) return centreReply(0, json::object(), "请先登录");
        std::lock_guard lock(ledger->mutex);
        // The insert both tests and marks the student under one lock, so two requests at once
        // cannot both earn credits.
        if (!ledger->signedIn.insert(student).second) return centreReply(0, json::object(), "今天已经签到过了，明天再来吧");
        // Going through historyOf puts the starting records in place first, even for a student who
        // never opened the list. The new record then comes last in storage and first in the list,
        // and an untouched total goes from 98 to 103.
        historyOf(*ledger, student)
            .push_back(record(*ledger, "201", "+" + std::to_string(kSigninCredits), "每日签到", "2026-12-19 08:00"));
        return centreReply(1,
                           json{{"data_signin",
                                 {{"integral", std::to_string(kSigninCredits)},
                                  {"info", "签到成功"},
                                  {"tips", "连续签到7天，可额外获得20学分"}}}},
                           "签到成功");
    });
    return routes;
}
