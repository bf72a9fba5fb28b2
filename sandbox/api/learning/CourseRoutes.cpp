#include "sandbox/api/learning/CourseRoutes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

struct CourseRoutes::State {
    mutable std::mutex mutex;
    nlohmann::json data;
    std::set<std::pair<std::string, std::string>> favourites;  // (auth token, course)
    std::vector<nlohmann::json> advisories;
    std::vector<std::string> devices;
};

namespace {

SandboxReply courseAnswer(long code, const nlohmann::json& result, const std::string& message, const SandboxRequest& r) {
    nlohmann::json reply{{"code", code}, {"result", result}, {"message", message}};
    return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
}

bool asked(const std::vector<nlohmann::json>& advisories, const std::string& user, const std::string& number) {
    for (const auto& a : advisories)
        if (a.value("user", "") == user && a.value("object_number", "") == number) return true;
    return false;
}

// The purchases of this teacher a signed-in caller may still evaluate; none for a visitor.
nlohmann::json canCommentOf(const nlohmann::json& comments, const SandboxRequest& r, const std::string& teacher) {
    const std::string token = r.field("auth_token");
    if (token.empty() || token.rfind("visitor-", 0) == 0) return nlohmann::json::array();
    return comments.value("can_comment", nlohmann::json::object()).value(teacher, nlohmann::json::array());
}

}  // namespace

CourseRoutes::CourseRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    std::ifstream file(QUORVEL_SANDBOX_COURSE_DATA);
    state_->data = nlohmann::json::parse(file, nullptr, false);
    if (!state_->data.is_object()) state_->data = nlohmann::json::object();
    // The list outlives the loop: items() only refers to it.
    const auto courses = state_->data.value("courses", nlohmann::json::object());
    for (const auto& [number, course] : courses.items())
        if (course.contains("favorite_status") && course["favorite_status"] == 1) state_->favourites.insert({"*", number});

    auto state = state_;
    server.route("POST", "/student/classCourseDetail", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        const auto& courses = state->data.value("courses", nlohmann::json::object());
        auto found = courses.find(r.field("course_id"));
        if (found == courses.end()) return courseAnswer(0, nlohmann::json::object(), "课程不存在", r);
        nlohmann::json result = *found;
        std::string token = r.field("auth_token");
        bool kept = state->favourites.count({token, r.field("course_id")}) > 0 ||
                    state->favourites.count({"*", r.field("course_id")}) > 0;
        result["favorite_status"] = kept ? 1 : 0;
        return courseAnswer(1, result, "", r);
    });
    for (bool adding : {true, false}) {
        server.route("POST", adding ? "/student/addFavouriteCourse" : "/student/delFavouriteCourse",
                     [state, adding](const SandboxRequest& r) {
                         std::lock_guard lock(state->mutex);
                         std::string number = r.field("course_number");
                         for (const auto& refused : state->data.value("refusedFavourites", nlohmann::json::array()))
                             if (refused == number) return courseAnswer(0, nlohmann::json::object(), "该课程暂不支持收藏", r);
                         std::pair key{r.field("auth_token"), number};
                         if (adding) state->favourites.insert(key);
                         else {
                             state->favourites.erase(key);
                             state->favourites.erase({"*", number});
                         }
                         return courseAnswer(1, nlohmann::json::object(), adding ? "收藏成功" : "已取消收藏", r);
                     });
    }
    server.route("POST", "/student_advisory/check", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        bool already = asked(state->advisories, r.field("auth_token"), r.field("object_number"));
        nlohmann::json result{{"flag", already}};
        if (already) {
            result["title"] = "您已预约过";
            result["message"] = "您已咨询过，机构会尽快与您联系";
        }
        return courseAnswer(1, result, "", r);
    });
    server.route("POST", "/student_advisory/create", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        nlohmann::json record{{"user", r.field("auth_token")},
                              {"object_number", r.field("object_number")},
                              {"content_type", r.field("content_type")}};
        for (const auto& [k, v] : r.fields)
            if (k == "words") record["words"] = v;
        state->advisories.push_back(record);
        return courseAnswer(1, nlohmann::json::object(), "提交成功", r);
    });
    // A teacher's class courses of kind 1 (open) or 2 (history), a page of kPageSize per cursor.
    server.route("POST", "/teacher/getClassCourseList", [state](const SandboxRequest& r) {
        constexpr long kPageSize = 3;
        std::lock_guard lock(state->mutex);
        const auto lists = state->data.value("classCourses", nlohmann::json::object());
        const auto teacher = lists.value(r.field("number"), nlohmann::json::object());
        const auto all = teacher.value(r.field("type"), nlohmann::json::array());
        long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        nlohmann::json page = nlohmann::json::array();
        long first = (cursor - 1) * kPageSize;
        for (long i = first; i < first + kPageSize && i < static_cast<long>(all.size()); ++i) page.push_back(all[i]);
        bool more = first + kPageSize < static_cast<long>(all.size());
        return courseAnswer(1, {{"class_course_list", page}, {"next_cursor", cursor + 1}, {"has_more", more}}, "", r);
    });
    // Evaluations of a teacher or of a course, narrowed by course type ("0" = all) and tag, ten
    // a page; the tag counts and the course's teachers come with every page.
    server.route("POST", "/comment/teacherComment2", [state](const SandboxRequest& r) {
        constexpr long kPageSize = 10;
        std::lock_guard lock(state->mutex);
        const auto all = state->data.value("teacherComments", nlohmann::json::object());
        const std::string teacher = r.field("teacher_number"), course = r.field("course_number"), type = r.field("comment_type"),
                          tag = r.field("comment_tag");
        std::vector<nlohmann::json> kept;
        std::map<std::string, long> tagCounts;
        for (const auto& c : all.value("comments", nlohmann::json::array())) {
            if (!teacher.empty() && c.value("teacher_number", "") != teacher) continue;
            if (!course.empty() && c.value("course_number", "") != course) continue;
            if (!type.empty() && type != "0" && c.value("course_type", "") != type) continue;
            const auto tags = c.value("tags", nlohmann::json::array());
            for (const auto& t : tags) ++tagCounts[t.get<std::string>()];
            if (!tag.empty() && std::find(tags.begin(), tags.end(), tag) == tags.end()) continue;
            kept.push_back(c);
        }
        long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        nlohmann::json page = nlohmann::json::array();
        long first = (cursor - 1) * kPageSize;
        for (long i = first; i < first + kPageSize && i < static_cast<long>(kept.size()); ++i) page.push_back(kept[i]);
        nlohmann::json tags = nlohmann::json::array();
        for (const auto& t : all.value("tags", nlohmann::json::array()))
            tags.push_back({{"name", t.value("name", "") + "(" + std::to_string(tagCounts[t.value("value", "")]) + ")"},
                            {"value", t.value("value", "")},
                            {"selected", !tag.empty() && t.value("value", "") == tag},
                            {"type", t.value("type", 1)},
                            {"count", std::to_string(tagCounts[t.value("value", "")])}});
        nlohmann::json teachers = nlohmann::json::array();
        const auto courses = state->data.value("courses", nlohmann::json::object());
        if (auto found = courses.find(course); found != courses.end())
            for (const auto& t : found->value("teachers_info", nlohmann::json::array()))
                teachers.push_back({{"number", t.value("number", "")}, {"name", t.value("name", "")}});
        // The score header: the evaluations per star level and their shares.
        static const char* const kLevels[] = {"one", "two", "three", "four", "five"};
        long levels[5] = {0, 0, 0, 0, 0};
        double sum = 0;
        for (const auto& c : kept) {
            const long stars = std::clamp(std::atol(c.value("comprehensive_score", "0").c_str()), 0L, 5L);
            if (stars > 0) ++levels[stars - 1];
            sum += double(stars);
        }
        nlohmann::json totalScore{{"total", std::to_string(kept.size())}};
        for (int i = 0; i < 5; ++i) {
            totalScore[kLevels[i]] = std::to_string(levels[i]);
            totalScore[std::string(kLevels[i]) + "_rate"] = kept.empty() ? 0.0 : double(levels[i]) / double(kept.size());
        }
        char average[16];
        std::snprintf(average, sizeof average, "%.1f", kept.empty() ? 0.0 : sum / double(kept.size()));
        nlohmann::json result{{"comment_list", page},
                              {"next_cursor", cursor + 1},
                              {"has_more", first + kPageSize < static_cast<long>(kept.size()) ? 1 : 0},
                              {"can_comment_list", canCommentOf(all, r, teacher)},
                              {"teacher_list", teachers},
                              {"additional",
                               {{"comment_tag", tags},
                                {"comment_type", all.value("types", nlohmann::json::array())},
                                {"average", average},
                                {"total", std::to_string(kept.size())},
                                {"user_total_number", std::to_string(kept.size())},
                                {"total_score", totalScore}}}};
        return courseAnswer(1, result, "", r);
    });
    server.route("POST", "/device_account/bind", [state](const SandboxRequest& r) {
        std::lock_guard lock(state->mutex);
        std::string device = r.field("device_account_uuid");
        if (device.empty()) return courseAnswer(0, nlohmann::json::object(), "缺少设备标识", r);
        state->devices.push_back(device);
        std::string n = std::to_string(state->devices.size());
        nlohmann::json result{{"auth_token", "visitor-" + n},
                              {"im_token", "visitor-im-" + n},
                              {"user", {{"number", "V" + n}, {"name", "游客" + n}, {"usertype", "2"}}}};
        return courseAnswer(1, result, "", r);
    });
}

std::vector<nlohmann::json> CourseRoutes::advisories() const {
    std::lock_guard lock(state_->mutex);
    return state_->advisories;
}

std::vector<std::string> CourseRoutes::visitorDevices() const {
    std::lock_guard lock(state_->mutex);
    return state_->devices;
}
