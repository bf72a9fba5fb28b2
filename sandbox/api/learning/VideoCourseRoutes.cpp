#include "sandbox/api/learning/VideoCourseRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

#include "sandbox/api/learning/LiveRoutes.h"

namespace {
using nlohmann::json;

// Sample addresses hold "{{base}}": the server's own address, known once it runs.
SandboxReply courseReply(const SandboxServer* server, int code, json result, const std::string& message = "") {
    std::string body = json{{"code", code}, {"result", std::move(result)}, {"message", message}}.dump();
    const std::string token = "{{base}}", base = server->baseURL();
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + base.size()))
        body.replace(at, token.size(), base);
    return SandboxReply::json(body);
}
// The evaluation summary of a course's page: its sample average, count and tags, and whether this
// student may evaluate it (a free course joined, or a bought one still valid).
json evaluationSummary(const json& course, const json& flags) {
    json summary = course.value("evaluation", json::object());
    const json& info = course.value("video_courses", json::object());
    const bool free = info.value("is_free", "0") == "1";
    const bool owned =
        free ? flags.value("has_add_course", false) : flags.value("has_buy_course", false) && flags.value("within_expire", false);
    summary["is_free"] = free;
    summary["can_comment"] = owned;
    summary["has_comment"] = false;
    if (!summary.contains("user_total_number")) summary["user_total_number"] = 0;
    return summary;
}

// The page of `all` the request's "next_cursor" names (1 = the first) as "video_course_list",
// with "has_more" (a flag, or 1/0) and the cursor of the next page (the bought list names one
// past its end, the teacher's list stays on its last).
json cursorPage(const json& all, long pageSize, const SandboxRequest& r, bool moreAsFlag) {
    const long size = std::max(1L, pageSize);
    const long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
    json page = json::array();
    for (long i = (cursor - 1) * size; i < cursor * size && i < long(all.size()); ++i) page.push_back(all[size_t(i)]);
    const bool more = cursor * size < long(all.size());
    return {{"video_course_list", page},
            {"has_more", moreAsFlag ? json(more) : json(more ? 1 : 0)},
            {"next_cursor", moreAsFlag && !more ? cursor : cursor + 1}};
}

// The play histories the server keeps, one list per signed-in user (by token), newest first.
struct PlayHistories {
    std::mutex lock;
    std::map<std::string, json> byUser;
};

std::string historyNumberText(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return {};
}

json::iterator historyEntryOf(json& list, const std::string& number) {
    return std::find_if(list.begin(), list.end(), [&](const json& e) {
        return e.is_object() && historyNumberText(e.value("video_course_number", json())) == number;
    });
}

// A change to the user's list: `change` gets the list and the array sent in "data".
SandboxHandler historyChange(const std::shared_ptr<PlayHistories>& state, const SandboxServer* host,
                             std::function<void(json& list, const json& sent)> change) {
    return [state, host, change](const SandboxRequest& r) {
        json sent = json::parse(r.field("data"), nullptr, false);
        if (!sent.is_array()) return courseReply(host, 0, json::object(), "参数错误");
        std::lock_guard<std::mutex> hold(state->lock);
        json& list = state->byUser[r.field("auth_token")];
        if (!list.is_array()) list = json::array();
        change(list, sent);
        return courseReply(host, 1, json::object());
    };
}

void installPlayHistoryRoutes(SandboxServer& server) {
    auto state = std::make_shared<PlayHistories>();
    const SandboxServer* host = &server;
    server.route("POST", "/video_history/getHistory", [state, host](const SandboxRequest& r) {
        std::lock_guard<std::mutex> hold(state->lock);
        auto it = state->byUser.find(r.field("auth_token"));
        return courseReply(host, 1, it == state->byUser.end() ? json::array() : it->second);
    });
    server.route("POST", "/video_history/setHistory", historyChange(state, host, [](json& list, const json& sent) {
                     // Per course the record written last (by its update_time) is kept; the list is newest first.
                     auto written = [](const json& rec) {
                         return std::atoll(historyNumberText(rec.value("update_time", json())).c_str());
                     };
                     for (auto& rec : sent) {
                         if (!rec.is_object()) continue;
                         const std::string number = historyNumberText(rec.value("video_course_number", json()));
                         if (number.empty()) continue;
                         auto old = historyEntryOf(list, number);
                         if (old == list.end()) list.push_back(rec);
                         else if (written(*old) <= written(rec)) *old = rec;
                     }
                     std::stable_sort(list.begin(), list.end(),
                                      [&](const json& a, const json& b) { return written(a) > written(b); });
                 }));
    server.route("POST", "/video_history/delHistory", historyChange(state, host, [](json& list, const json& sent) {
                     for (auto& n : sent)
                         if (auto old = historyEntryOf(list, historyNumberText(n)); old != list.end()) list.erase(old);
                 }));
}
}  // namespace

void installVideoCourseRoutes(SandboxServer& server) {
    auto data = std::make_shared<json>();
    std::ifstream file(QUORVEL_SANDBOX_VIDEO_COURSE_DATA);
    *data = json::parse(file, nullptr, false);
    if (!data->is_object()) *data = json::object();
    const SandboxServer* host = &server;
    installPlayHistoryRoutes(server);

    // The channel's six blocks; a city without video courses gets them all empty.
    server.route("POST", "/student_center/videoClass", [data, host](const SandboxRequest& r) {
        const json empty = data->value("channel_empty_cities", json::array());
        const std::string city = r.field("city_id");
        for (auto& c : empty)
            if (c.is_string() && c.get<std::string>() == city) return courseReply(host, 1, json::object());
        return courseReply(host, 1, data->value("channel", json::object()));
    });

    // The free courses each signed-in user joined (by token).
    struct Joined {
        std::mutex lock;
        std::map<std::string, std::set<std::string>> byUser;
    };
    auto joined = std::make_shared<Joined>();
    server.route("POST", "/video_course/addFree", [data, host, joined](const SandboxRequest& r) {
        const std::string token = r.field("auth_token"), number = r.field("number");
        // Anonymous tokens come from auth/anonymous: nobody to join the course for.
        if (token.empty() || token.rfind("anon-", 0) == 0) return courseReply(host, 0, json::object(), "请先登录");
        const json courses = data->value("courses", json::object());
        auto course = courses.find(number);
        if (course == courses.end()) return courseReply(host, 0, json::object(), "课程不存在");
        const json info = course->value("video_courses", json::object());
        if (info.value("price", "0") != "0") return courseReply(host, 0, json::object(), "该课程需要购买");
        std::lock_guard<std::mutex> hold(joined->lock);
        joined->byUser[token].insert(number);
        return courseReply(host, 1, json::object(), "加入成功");
    });

    // The free (type 1) and best-selling (type 2) rankings; another type has no list.
    server.route("POST", "/video/videorank", [data, host](const SandboxRequest& r) {
        const json ranks = data->value("rank", json::object());
        auto rank = ranks.find(r.field("type"));
        if (rank == ranks.end()) return courseReply(host, 0, json::object(), "排行类型错误");
        return courseReply(host, 1, *rank);
    });

    // The signed-in student's bought courses, a page per cursor (1 = the first).
    server.route("POST", "/order/studentVideoCourse", [data, host](const SandboxRequest& r) {
        const std::string token = r.field("auth_token");
        if (token.empty() || token.rfind("anon-", 0) == 0) return courseReply(host, 0, json::object(), "请先登录");
        const json bought = data->value("bought", json::object());
        const json all = bought.value("list", json::array());
        return courseReply(host, 1, cursorPage(all, bought.value("page_size", 5L), r, false));
    });

    // The category lists by page type: the video catalogue's (2) from its data, the live pages'
    // from the live routes.
    server.route("POST", "/live/category", [data, host](const SandboxRequest& r) {
        const std::string type = r.field("page_type");
        const json list = type == "2" ? data->value("video_categories", json::array()) : LiveRoutes::categories(type);
        return courseReply(host, 1, {{"common_category_list", list}});
    });

    // The video catalogue's recommendation page; a city without video courses gets it empty.
    server.route("POST", "/video/recommend", [data, host](const SandboxRequest& r) {
        const json recommend = data->value("recommend", json::object());
        for (auto& c : recommend.value("empty_cities", json::array()))
            if (c.is_string() && c.get<std::string>() == r.field("city_id")) return courseReply(host, 1, json::object());
        return courseReply(host, 1, recommend.value("default", json::object()));
    });

    // A teacher's video courses, a page per cursor (1 = the first); an unknown teacher has none.
    server.route("POST", "/teacher/videoCourseList", [data, host](const SandboxRequest& r) {
        const json teachers = data->value("teacher_courses", json::object());
        const json all = teachers.value(r.field("number"), json::array());
        return courseReply(host, 1, cursorPage(all, teachers.value("page_size", 3L), r, true));
    });

    // The courses each signed-in user paid for on the video pay page (by token).
    auto bought = std::make_shared<Joined>();
    server.route("POST", "/sandbox/video/pay", [data, host, bought](const SandboxRequest& r) {
        const std::string token = r.field("auth_token"), number = r.field("number");
        if (token.empty() || token.rfind("anon-", 0) == 0) return courseReply(host, 0, json::object(), "请先登录");
        const json courses = data->value("courses", json::object());
        if (!courses.contains(number)) return courseReply(host, 0, json::object(), "课程不存在");
        std::lock_guard<std::mutex> hold(bought->lock);
        bought->byUser[token].insert(number);
        return courseReply(host, 1, json::object(), "支付成功");
    });

    server.route("POST", "/video_course/detail", [data, host, joined, bought](const SandboxRequest& r) {
        const json courses = data->value("courses", json::object());
        auto course = courses.find(r.field("number"));
        if (course == courses.end()) return courseReply(host, 0, json::object(), "课程不存在");
        json result = course->value("flags", json::object());
        {
            std::lock_guard<std::mutex> hold(joined->lock);
            auto mine = joined->byUser.find(r.field("auth_token"));
            if (mine != joined->byUser.end() && mine->second.count(r.field("number"))) result["has_add_course"] = true;
        }
        {
            std::lock_guard<std::mutex> hold(bought->lock);
            auto mine = bought->byUser.find(r.field("auth_token"));
            if (mine != bought->byUser.end() && mine->second.count(r.field("number"))) {
                result["has_buy_course"] = true;
                result["within_expire"] = true;
            }
        }
        result["video_courses"] = course->value("video_courses", json::object());
        result["additional"] = evaluationSummary(*course, result);
        result["favorite_info"] = {{"favorite_status", false}};
        result["ads_info"] = course->value("ads_info", json::array());
        result["recommend_course"] = course->value("recommend_course", json::array());
        result["expire_time"] = "0";
        return courseReply(host, 1, result);
    });
}
