/*
 * Serves the teacher pages' routes from one JSON file that the constructor reads once. Each
 * handler looks up its part of that data and passes it to teacherAnswer, which wraps it with a
 * code and a message and puts the server's address in. The loaded data stays as it is; what
 * changes during a run is the set of favourites, which the add and delete routes edit and the
 * detail route reads to fill in "favorite". The handlers share one State by shared_ptr, so they
 * keep working after the TeacherRoutes object is gone.
 */
#include "sandbox/api/teachers/TeacherRoutes.h"

#include <fstream>
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

struct TeacherRoutes::State {
    std::mutex mutex;
    nlohmann::json data;
    std::set<std::string> favourites;
};

namespace {

// The sample data names the server's own address as "{base}".
std::string withBase(std::string text, const std::string& base) {
    // The search resumes behind the inserted address, so a base that itself held "{base}" could
    // not make this loop endless.
    for (size_t at = text.find("{base}"); at != std::string::npos; at = text.find("{base}", at + base.size()))
        text.replace(at, 6, base);
    return text;
}

// The address is put into the dumped text, so a "{base}" at any depth of the result is replaced
// without walking the JSON.
SandboxReply teacherAnswer(long code, const nlohmann::json& result, const std::string& message, const std::string& base) {
    nlohmann::json reply{{"code", code}, {"result", result}, {"message", message}};
    return SandboxReply::json(withBase(reply.dump(), base));
}

// A teacher's detail: a full record of "teachers", or a "roster" entry, which is a patch on the
// full record its "like" names (the teachers that lists show need only what differs). Empty when
// the number is neither.
nlohmann::json teacherDetailOf(const nlohmann::json& data, const std::string& number) {
    const auto& teachers = data.value("teachers", nlohmann::json::object());
    // A full record wins over a roster entry with the same number.
    if (auto found = teachers.find(number); found != teachers.end()) return *found;
    const auto& roster = data.value("roster", nlohmann::json::object());
    auto entry = roster.find(number);
    if (entry == roster.end() || !entry->is_object()) return nlohmann::json::object();
    auto like = teachers.find(entry->value("like", ""));
    if (like == teachers.end()) return nlohmann::json::object();
    nlohmann::json patch = *entry;
    patch.erase("like");
    nlohmann::json detail = *like;
    // As a merge patch, a null in the entry removes the key, objects merge key by key, and an
    // array replaces the old one whole.
    detail.merge_patch(patch);
    return detail;
}

}  // namespace

TeacherRoutes::TeacherRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    std::ifstream file(QUORVEL_SANDBOX_TEACHER_DATA);
    // With exceptions off, a missing or malformed file gives a discarded value; the next line
    // makes that an empty object, and the lookups then find nothing.
    state_->data = nlohmann::json::parse(file, nullptr, false);
    if (!state_->data.is_object()) state_->data = nlohmann::json::object();
    for (const auto& number : state_->data.value("alreadyFavourite", nlohmann::json::array()))
        if (number.is_string()) state_->favourites.insert(number.get<std::string>());

    auto state = state_;
    SandboxServer* host = &server;
    server.route("POST", "/teacher/showDetail3", [state, host](const SandboxRequest& r) {
        nlohmann::json result = teacherDetailOf(state->data, r.field("user_id"));
        // Other numbers get the empty result every unknown route gets; the page shows its failed view.
        if (result.empty()) return teacherAnswer(1, nlohmann::json::object(), "", host->baseURL());
        result["favorite"] = state->favourites.count(r.field("user_id")) > 0;
        return teacherAnswer(1, result, "", host->baseURL());
    });
    const std::pair<const char*, const char*> lists[] = {{"/teacher/courseList", "courseList"},
                                                         {"/teacher/mediaList", "mediaList"},
                                                         {"/teacher/historyCourseList", "historyCourseList"},
                                                         {"/comment/getCanCommentOrderList", "canCommentOrderList"}};
    for (const auto& [path, key] : lists) {
        std::string name = key;
        server.route("POST", path, [state, host, name](const SandboxRequest&) {
            return teacherAnswer(1, state->data.value(name, nlohmann::json::object()), "", host->baseURL());
        });
    }
    server.route("POST", "/teacher/addFavouriteTeacher", [state, host](const SandboxRequest& r) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // insert reports false when the number is already in the set, which is how a repeated add
        // is told from a first one.
        if (!state->favourites.insert(r.field("teacher_number")).second)
            return teacherAnswer(kAlreadyFavouriteCode, nlohmann::json::object(), "已经关注过该老师", host->baseURL());
        return teacherAnswer(1, nlohmann::json::object(), "关注成功", host->baseURL());
    });
    server.route("POST", "/teacher/delFavouriteTeacher", [state, host](const SandboxRequest& r) {
        std::lock_guard<std::mutex> lock(state->mutex);
        // Erasing a number that is not kept does nothing, and the answer is still a success.
        state->favourites.erase(r.field("teacher_number"));
        return teacherAnswer(1, nlohmann::json::object(), "已取消关注", host->baseURL());
    });
}
