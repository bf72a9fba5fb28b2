#include "sandbox/api/learning/EvaluationRoutes.h"

#include "sandbox/SandboxRouteRow.h"
#include "sandbox/api/account/WebRoutes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

struct EvaluationRoutes::State {
    mutable std::mutex mutex;
    nlohmann::json data;
    std::map<std::string, std::vector<nlohmann::json>> written;      // by auth token
    std::set<std::pair<std::string, std::string>> likes;             // (auth token, comment id)
    std::map<std::string, std::vector<nlohmann::json>> sampleGiven;  // the sample's, per user
    std::set<std::string> givenLoaded;
    long serial = 0;
};

namespace {

SandboxReply evaluationAnswer(long code, const nlohmann::json& result, const std::string& message, const SandboxRequest& r) {
    nlohmann::json reply{{"code", code}, {"result", result}, {"message", message}};
    return SandboxReply::json(SandboxServer::withBase(reply.dump(), r));
}

// Characters, not bytes: a UTF-8 lead byte starts each one.
long characters(const std::string& text) {
    return static_cast<long>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool blankText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The ids of a photo_list field ("1,2"), each with the address its upload is served at.
nlohmann::json photoList(const std::string& list, const SandboxRequest& r) {
    nlohmann::json photos = nlohmann::json::array();
    for (size_t start = 0; start < list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (end > start) {
            const std::string id = list.substr(start, end - start);
            photos.push_back({{"id", id}, {"url", SandboxServer::withBase(WebRoutes::uploadAddress(id), r)}});
        }
        start = end + 1;
    }
    return photos;
}

// One page of `all` at the request's next_cursor.
nlohmann::json evaluationPage(const std::vector<nlohmann::json>& all, const SandboxRequest& r, long size) {
    const long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
    nlohmann::json page = nlohmann::json::array();
    const long first = (cursor - 1) * size, total = static_cast<long>(all.size());
    for (long i = first; i < first + size && i < total; ++i) page.push_back(all[static_cast<size_t>(i)]);
    return {{"comment_list", page}, {"next_cursor", cursor + 1}, {"has_more", first + size < total ? 1 : 0}};
}

// The score summary of a list: the evaluations per star level and their shares.
nlohmann::json scoreSummary(const std::vector<nlohmann::json>& all) {
    static const char* const kLevels[] = {"one", "two", "three", "four", "five"};
    long levels[5] = {0, 0, 0, 0, 0};
    double sum = 0;
    for (const auto& c : all) {
        const long stars = std::clamp(std::atol(c.value("comprehensive_score", "0").c_str()), 0L, 5L);
        if (stars > 0) ++levels[stars - 1];
        sum += double(stars);
    }
    nlohmann::json total{{"total", std::to_string(all.size())}};
    for (int i = 0; i < 5; ++i) {
        total[kLevels[i]] = std::to_string(levels[i]);
        total[std::string(kLevels[i]) + "_rate"] = all.empty() ? 0.0 : double(levels[i]) / double(all.size());
    }
    char average[16];
    std::snprintf(average, sizeof average, "%.1f", all.empty() ? 0.0 : sum / double(all.size()));
    return {{"user_total_number", std::to_string(all.size())}, {"average", average}, {"total_score", total}};
}

// The evaluation routes, one handler a route; each locks the state for what it reads and writes.
struct EvaluationRouteHandlers {
    using State = EvaluationRoutes::State;

    static SandboxReply getPurchaseInfo(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string purchase = r.field("purchase_id");
        if (purchase.empty()) return evaluationAnswer(0, nlohmann::json::object(), "缺少订单号", r);
        const auto purchases = state.data.value("purchases", nlohmann::json::object());
        nlohmann::json info = purchases.contains(purchase) ? purchases[purchase] : purchases.value("*", nlohmann::json::object());
        // A lesson this user has evaluated is evaluated.
        for (auto& lesson : info["lesson_list"])
            for (const auto& c : state.written[r.field("auth_token")])
                if (c.value("purchase_id", "") == purchase && c.value("serial_number", "") == lesson.value("serial_number", "")) {
                    lesson["can_comment"] = 0;
                    lesson["comment_status_name"] = "已评价";
                }
        return evaluationAnswer(1, info, "", r);
    }

    // The purchase's teachers, each reviewed once this user has evaluated a lesson of theirs in it.
    static SandboxReply addTeacherCommentList(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string purchase = r.field("purchase_id");
        if (purchase.empty()) return evaluationAnswer(0, nlohmann::json::object(), "缺少订单号", r);
        const auto purchases = state.data.value("purchases", nlohmann::json::object());
        const auto info = purchases.contains(purchase) ? purchases[purchase] : purchases.value("*", nlohmann::json::object());
        nlohmann::json teachers = nlohmann::json::array();
        for (const auto& t : info.value("teacher_list", nlohmann::json::array())) {
            const std::string number = t.value("number", "");
            bool reviewed = t.value("reviewed", "0") == "1";
            for (const auto& c : state.written[r.field("auth_token")])
                reviewed = reviewed || (c.value("purchase_id", "") == purchase && c.value("teacher_number", "") == number);
            teachers.push_back(
                {{"reviewed", reviewed ? "1" : "0"},
                 {"teacher_user_id", t.value("user_id", "")},
                 {"user", {{"name", t.value("name", "")}, {"number", number}, {"avatar_url", t.value("avatar_url", "")}}}});
        }
        return evaluationAnswer(1, {{"comment_teacher_list", teachers}}, "", r);
    }

    // The older direct evaluation of a teacher: every choice and score in range, a text.
    static SandboxReply postComment(State&, const SandboxRequest& r) {
        auto inRange = [&r](const char* field, long low, long high) {
            const long v = std::atol(r.field(field).c_str());
            return v >= low && v <= high;
        };
        if (r.field("teacher_number").empty() || r.field("teacher_course_id").empty())
            return evaluationAnswer(0, nlohmann::json::object(), "请选择教学科目", r);
        if (!inRange("teach_hours", 1, 5) || !inRange("face_type", 1, 3) || !inRange("lesson_way", 1, 8))
            return evaluationAnswer(0, nlohmann::json::object(), "参数错误", r);
        for (const char* score : {"desc_match", "teach_result", "service_attitude"})
            if (!inRange(score, 1, 5)) return evaluationAnswer(0, nlohmann::json::object(), "请填写评分", r);
        if (blankText(r.field("info"))) return evaluationAnswer(0, nlohmann::json::object(), "请输入评价信息", r);
        return evaluationAnswer(1, nlohmann::json::object(), "评价成功", r);
    }

    static SandboxReply addComment(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string purchase = r.field("purchase_id"), info = r.field("info"), serial = r.field("serial_number");
        const long score = std::atol(r.field("score").c_str());
        // A video course is evaluated by its number, without a purchase.
        if (purchase.empty() && r.field("course_number").empty())
            return evaluationAnswer(0, nlohmann::json::object(), "缺少订单号", r);
        if (blankText(info) || characters(info) < 15)
            return evaluationAnswer(0, nlohmann::json::object(), "评价内容不能少于15字", r);
        if (characters(info) > 200) return evaluationAnswer(0, nlohmann::json::object(), "评价内容不能超过200字", r);
        if (score < 1 || score > 5) return evaluationAnswer(0, nlohmann::json::object(), "请给老师打分", r);
        for (const auto& word : state.data.value("banned_words", nlohmann::json::array()))
            if (info.find(word.get<std::string>()) != std::string::npos)
                return evaluationAnswer(EvaluationRoutes::kBannedWordCode, nlohmann::json::object(), "评价内容包含违禁词", r);
        auto& mine = state.written[r.field("auth_token")];
        for (const auto& c : mine)
            if (c.value("purchase_id", "") == purchase && c.value("serial_number", "") == serial &&
                c.value("course_number", "") == r.field("course_number"))
                return evaluationAnswer(0, nlohmann::json::object(), "该课程已评价", r);
        const nlohmann::json photos = photoList(r.field("photo_list"), r);
        const auto purchases = state.data.value("purchases", nlohmann::json::object());
        const auto info_ = purchases.contains(purchase) ? purchases[purchase] : purchases.value("*", nlohmann::json::object());
        nlohmann::json lessonOf = nlohmann::json::object();
        for (const auto& lesson : info_.value("lesson_list", nlohmann::json::array()))
            if (lesson.value("serial_number", "") == serial) lessonOf = lesson;
        nlohmann::json comment{{"comment_id", "NC" + std::to_string(++state.serial)},
                               {"purchase_id", purchase},
                               {"course_number", r.field("course_number")},
                               {"serial_number", serial},
                               {"teacher_number", r.field("teacher_number")},
                               {"info", info},
                               {"comprehensive_score", std::to_string(score)},
                               {"anonymous", r.field("anonymous") == "1"},
                               {"photo_list", photos},
                               {"has_photo", photos.empty() ? "0" : "1"},
                               {"create_time", "刚刚"},
                               {"thumb_up", "0"},
                               {"course",
                                {{"course_name", info_.value("purchase_info", nlohmann::json::object()).value("course_name", "")},
                                 {"display_title", lessonOf.value("display_title", "")}}},
                               {"user", {{"realname", lessonOf.value("teacher_display_name", "")}}},
                               {"can_modify", true},
                               {"can_addition", true}};
        mine.push_back(comment);
        // The learning lines and the share entries the card after sending shows.
        nlohmann::json result = state.data.value("share_result", nlohmann::json::object());
        result["comment_id"] = comment["comment_id"];
        return evaluationAnswer(1, result, "评价成功", r);
    }

    static SandboxReply supportComment(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string comment = r.field("comment_id");
        if (comment.empty()) return evaluationAnswer(0, nlohmann::json::object(), "评价不存在", r);
        if (!state.likes.insert({r.field("auth_token"), comment}).second)
            return evaluationAnswer(0, nlohmann::json::object(), "您已点过赞", r);
        return evaluationAnswer(1, nlohmann::json::object(), "", r);
    }

    static SandboxReply getMoreComment(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const auto more = state.data.value("more_comments", nlohmann::json::object());
        const auto all = more.value(r.field("user_id") + "|" + r.field("course_number"), nlohmann::json::array());
        const long cursor = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        nlohmann::json page = nlohmann::json::array();
        const long first = (cursor - 1) * EvaluationRoutes::kPageSize, total = static_cast<long>(all.size());
        for (long i = first; i < first + EvaluationRoutes::kPageSize && i < total; ++i) {
            nlohmann::json c = all[static_cast<size_t>(i)];
            c["anonymous"] = r.field("anonymous") == "1";
            page.push_back(c);
        }
        return evaluationAnswer(1,
                                {{"comment_list", page},
                                 {"next_cursor", cursor + 1},
                                 {"has_more", first + EvaluationRoutes::kPageSize < total ? 1 : 0}},
                                "", r);
    }

    // The evaluations this user gave: the ones written here (newest first), then the sample's.
    static std::vector<nlohmann::json*> given(State& state, const SandboxRequest& r) {
        const std::string token = r.field("auth_token");
        if (!state.givenLoaded.count(token)) {
            state.givenLoaded.insert(token);
            for (const auto& c : state.data.value("given", nlohmann::json::array())) state.sampleGiven[token].push_back(c);
        }
        std::vector<nlohmann::json*> out;
        auto& mine = state.written[token];
        for (auto it = mine.rbegin(); it != mine.rend(); ++it) out.push_back(&*it);
        for (auto& c : state.sampleGiven[token]) out.push_back(&c);
        return out;
    }

    static SandboxReply myCommentList(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        std::vector<nlohmann::json> all;
        for (auto* c : given(state, r)) all.push_back(*c);
        nlohmann::json result = evaluationPage(all, r, EvaluationRoutes::kPageSize);
        result["head"] = state.data.value("given_head", nlohmann::json::object());
        return evaluationAnswer(1, result, "", r);
    }

    static SandboxReply addCommentAddition(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string id = r.field("comment_id"), info = r.field("info");
        if (blankText(info)) return evaluationAnswer(0, nlohmann::json::object(), "追评内容不能为空", r);
        if (characters(info) > 100) return evaluationAnswer(0, nlohmann::json::object(), "追评内容不能超过100字", r);
        for (auto* c : given(state, r)) {
            if (c->value("comment_id", "") != id) continue;
            if (!c->value("can_addition", false)) return evaluationAnswer(0, nlohmann::json::object(), "该评价已追评", r);
            (*c)["additional"] = {{"student", {{"info", info}, {"create_time", "刚刚追评"}}}};
            (*c)["can_addition"] = false;
            return evaluationAnswer(1, nlohmann::json::object(), "追评成功", r);
        }
        return evaluationAnswer(0, nlohmann::json::object(), "评价不存在", r);
    }

    static SandboxReply modifyComment(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const std::string id = r.field("comment_id"), info = r.field("info");
        const long score = std::atol(r.field("score").c_str());
        if (blankText(info) || characters(info) < 15)
            return evaluationAnswer(0, nlohmann::json::object(), "评价内容不能少于15字", r);
        if (characters(info) > 200) return evaluationAnswer(0, nlohmann::json::object(), "评价内容不能超过200字", r);
        if (score < 1 || score > 5) return evaluationAnswer(0, nlohmann::json::object(), "请给老师打分", r);
        for (const auto& word : state.data.value("banned_words", nlohmann::json::array()))
            if (info.find(word.get<std::string>()) != std::string::npos)
                return evaluationAnswer(EvaluationRoutes::kBannedWordCode, nlohmann::json::object(), "评价内容包含违禁词", r);
        for (auto* c : given(state, r)) {
            if (c->value("comment_id", "") != id) continue;
            if (!c->value("can_modify", false)) return evaluationAnswer(0, nlohmann::json::object(), "该评价不能再修改", r);
            if (score < std::atol(c->value("comprehensive_score", "0").c_str()))
                return evaluationAnswer(0, nlohmann::json::object(), "当前只支持改成高分哦", r);
            const nlohmann::json photos = photoList(r.field("photo_list"), r);
            (*c)["info"] = info;
            (*c)["comprehensive_score"] = std::to_string(score);
            (*c)["anonymous"] = r.field("anonymous") == "1";
            (*c)["photo_list"] = photos;
            (*c)["has_photo"] = photos.empty() ? "0" : "1";
            (*c)["can_modify"] = false;
            return evaluationAnswer(1, nlohmann::json::object(), "修改成功", r);
        }
        return evaluationAnswer(0, nlohmann::json::object(), "评价不存在", r);
    }

    // A video course's evaluations, with the summary its page shows.
    static SandboxReply getTeacherCommentByCourse(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        const auto course = state.data.value("video_comments", nlohmann::json::object())
                                .value(r.field("course_number"), nlohmann::json::object());
        std::vector<nlohmann::json> all;
        for (const auto& c : course.value("comments", nlohmann::json::array())) all.push_back(c);
        nlohmann::json result = evaluationPage(all, r, EvaluationRoutes::kPageSize);
        nlohmann::json summary = scoreSummary(all);
        result["additional"] = {{"average", std::atof(summary["average"].get<std::string>().c_str())},
                                {"user_total_number", static_cast<long>(all.size())},
                                {"is_free", course.value("is_free", false)},
                                {"has_comment", !all.empty()},
                                {"can_comment", false}};
        return evaluationAnswer(1, result, "", r);
    }

    // What teachers wrote about the student, with the score summary and the count of each
    // rating; a "face_type" sent ("1" good, "2" medium, "3" bad) keeps that rating's only.
    static SandboxReply studentComment(State& state, const SandboxRequest& r) {
        std::lock_guard lock(state.mutex);
        std::vector<nlohmann::json> all;
        long ratings[3] = {0, 0, 0};
        const std::string face = r.field("face_type");
        if (!face.empty() && face != "1" && face != "2" && face != "3")
            return evaluationAnswer(0, nlohmann::json::object(), "评价类型有误", r);
        if (!r.field("auth_token").empty())
            for (const auto& c : state.data.value("received", nlohmann::json::array())) {
                const std::string rating = c.value("face_type", "1");
                if (rating == "1" || rating == "2" || rating == "3") ++ratings[rating[0] - '1'];
                if (face.empty() || rating == face) all.push_back(c);
            }
        nlohmann::json result = evaluationPage(all, r, EvaluationRoutes::kPageSize);
        result["additional"] = scoreSummary(all);
        result["additional"]["face_type"] = {{"great", ratings[0]}, {"middle", ratings[1]}, {"lower", ratings[2]}};
        return evaluationAnswer(1, result, "", r);
    }
};

using EvaluationRouteHandler = SandboxReply (*)(EvaluationRoutes::State& state, const SandboxRequest& r);
const SandboxRouteRow<EvaluationRouteHandler> kEvaluationRoutes[] = {
    {"POST", "/comment/getPurchaseInfo", &EvaluationRouteHandlers::getPurchaseInfo},
    {"POST", "/comment/addTeacherCommentList", &EvaluationRouteHandlers::addTeacherCommentList},
    {"POST", "/teacher/postComment", &EvaluationRouteHandlers::postComment},
    {"POST", "/comment/addComment", &EvaluationRouteHandlers::addComment},
    {"POST", "/comment/supportComment", &EvaluationRouteHandlers::supportComment},
    {"POST", "/comment/getMoreComment", &EvaluationRouteHandlers::getMoreComment},
    {"POST", "/comment/myCommentList", &EvaluationRouteHandlers::myCommentList},
    {"POST", "/comment/addCommentAddition", &EvaluationRouteHandlers::addCommentAddition},
    {"POST", "/comment/modifyComment", &EvaluationRouteHandlers::modifyComment},
    {"POST", "/comment/getTeacherCommentByCourse", &EvaluationRouteHandlers::getTeacherCommentByCourse},
    {"POST", "/comment/studentComment", &EvaluationRouteHandlers::studentComment},
};
}  // namespace

EvaluationRoutes::EvaluationRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    std::ifstream file(QUORVEL_SANDBOX_EVALUATION_DATA);
    auto routes = nlohmann::json::parse(file, nullptr, false);
    if (routes.is_array())
        for (const auto& route : routes)
            if (route.value("path", "") == "/sandbox/evaluation/sample")
                state_->data = route.value("body", nlohmann::json::object());
    if (!state_->data.is_object()) state_->data = nlohmann::json::object();

    auto state = state_;
    for (const auto& route : kEvaluationRoutes)
        server.route(route.method, route.path,
                     [state, handle = route.handle](const SandboxRequest& r) { return handle(*state, r); });
}

std::vector<nlohmann::json> EvaluationRoutes::written(const std::string& token) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->written.find(token);
    return found == state_->written.end() ? std::vector<nlohmann::json>{} : found->second;
}
