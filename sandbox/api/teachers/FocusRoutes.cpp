/*
 * Keeps a directed graph of who follows whom in memory and serves the two follow lists and the two
 * changes to it. The four handlers share one FocusGraph and lock its mutex around their use of the
 * edges. Each first asks AccountRoutes which student the token belongs to; the lists also work
 * without a student, the changes refuse. The lists are found by scanning the edges, and relation
 * works out from the same edges how the student stands to each person listed.
 */
#include "sandbox/api/teachers/FocusRoutes.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "sandbox/api/account/AccountRoutes.h"

namespace {

using nlohmann::json;

// The array has static storage, so the span returned by focusPeople() stays valid for the whole
// run.
constexpr FocusPerson kFocusPeople[] = {
    {"880001", "0", "王老师"}, {"880002", "0", "李老师"}, {"883203", "0", "陈建国"}, {"6001", "6", "启航教育"},
    {"3001", "2", "张同学"},   {"3002", "2", "刘同学"},   {"3003", "2", "赵同学"},
};
constexpr int kFocusPageSize = 10;

// A pair stands for one direction only, so mutual following takes two edges. The set rules out
// duplicates and keeps a fixed order, which the paging relies on.
struct FocusGraph {
    std::mutex mutex;
    std::set<std::pair<std::string, std::string>> edges;  // (follower, followee)
};

SandboxReply focusReply(int code, const json& result, const std::string& message) {
    return SandboxReply::json(json{{"code", code}, {"result", result}, {"message", message}}.dump());
}

// The relation between `student` and `other` as the student sees it.
std::string relation(const FocusGraph& graph, const std::string& student, const std::string& other) {
    // Needs the graph's mutex held. With the starting edges, student 1001 gets "3" for 880001
    // (both ways), "1" for 880002 (follows) and "2" for 3003 (is followed). An empty student has
    // no edges and gets "0".
    bool follows = graph.edges.count({student, other}), followed = graph.edges.count({other, student});
    return follows && followed ? "3" : follows ? "1" : followed ? "2" : "0";
}

// A number outside the table still gets an entry, with role "2" and a name built from it: 1001
// becomes "同学1001".
json person(const std::string& number) {
    for (const auto& p : kFocusPeople)
        if (number == p.number) return {{"user_number", p.number}, {"user_role", p.role}, {"user_name", p.name}, {"avatar", ""}};
    return {{"user_number", number}, {"user_role", "2"}, {"user_name", "同学" + number}, {"avatar", ""}};
}

}  // namespace

std::span<const FocusPerson> focusPeople() { return kFocusPeople; }

void installFocusRoutes(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts) {
    auto graph = std::make_shared<FocusGraph>();
    // 王老师's fans; the students follow one another a little; the demo student follows 王老师.
    for (auto [from, to] : {std::pair{"3001", "880001"},
                            {"3002", "880001"},
                            {"3003", "880001"},
                            {"6001", "880001"},
                            {"880001", "3001"},
                            {"3001", "3002"},
                            {"1001", "880001"},
                            {"880001", "1001"},
                            {"1001", "880002"},
                            {"3003", "1001"}})
        graph->edges.insert({from, to});
    // Held weakly so that the routes do not keep the account routes alive; once those are gone,
    // requests count as not signed in.
    std::weak_ptr<AccountRoutes> weakAccounts = accounts;

    // The outer call fixes which list is meant and returns the handler, so both routes share one
    // body.
    auto list = [graph, weakAccounts](bool fans) {
        return [graph, weakAccounts, fans](const SandboxRequest& r) {
            auto routes = weakAccounts.lock();
            std::string student = routes ? routes->userOfToken(r.field("auth_token")) : "";
            std::string user = r.field("user_number");
            // atol gives 0 for empty or non-numeric text, and max lifts that to page 1.
            long page = std::max(1L, std::atol(r.field("page").c_str()));
            std::lock_guard lock(graph->mutex);
            std::vector<std::string> numbers;
            // user is the person whose list is shown, not the asking student. Fans are the sources
            // of edges into user, followed people the targets of edges out of it.
            for (const auto& [from, to] : graph->edges) {
                if (fans && to == user) numbers.push_back(from);
                if (!fans && from == user) numbers.push_back(to);
            }
            json people = json::array();
            for (size_t i = size_t(page - 1) * kFocusPageSize; i < numbers.size() && people.size() < kFocusPageSize; ++i) {
                json entry = person(numbers[i]);
                entry["focus_type"] = relation(*graph, student, numbers[i]);
                people.push_back(entry);
            }
            bool more = numbers.size() > size_t(page) * kFocusPageSize;
            // my_focus_type goes out as a number, while focus_type in each entry is the same code
            // as text.
            return focusReply(1,
                              json{{fans ? "fans_list" : "focus_list", people},
                                   {"has_more", more ? 1 : 0},
                                   {"my_focus_type", std::stoi(relation(*graph, student, user))}},
                              "");
        };
    };
    server.route("POST", "/focus/getFocusList", list(false));
    server.route("POST", "/focus/getFansList", list(true));

    auto change = [graph, weakAccounts](bool add) {
        return [graph, weakAccounts, add](const SandboxRequest& r) {
            auto routes = weakAccounts.lock();
            std::string student = routes ? routes->userOfToken(r.field("auth_token")) : "";
            if (student.empty()) return focusReply(0, json::object(), "请先登录");
            std::string other = r.field("user_number");
            // Refusing the student's own number keeps self-edges out of the graph.
            if (other.empty() || other == student) return focusReply(0, json::object(), "无法关注该用户");
            std::lock_guard lock(graph->mutex);
            // Adding an edge that exists or erasing one that does not changes nothing and still
            // reports success. Only the student's own direction is touched: after an erase a
            // mutual "3" becomes "2".
            if (add) graph->edges.insert({student, other});
            else graph->edges.erase({student, other});
            return focusReply(1, json::object(), add ? "关注成功" : "已取消关注");
        };
    };
    server.route("POST", "/focus/addFocus", change(true));
    server.route("POST", "/focus/removeFocus", change(false));
}
