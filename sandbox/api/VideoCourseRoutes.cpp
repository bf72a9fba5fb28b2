/*
 * Answers the video course detail from a JSON file read once at install. The route shares the
 * parsed data and builds each reply from the course's stored flags and lessons plus a few fixed
 * fields.
 */
#include "sandbox/api/VideoCourseRoutes.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace {
using nlohmann::json;

// Sample addresses hold "{{base}}": the server's own address, known once it runs.
SandboxReply courseReply(const SandboxServer* server, int code, json result, const std::string& message = "") {
    std::string body = json{{"code", code}, {"result", std::move(result)}, {"message", message}}.dump();
    const std::string token = "{{base}}", base = server->baseURL();
    // The search goes on behind the inserted address, so the replaced text is not scanned again.
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + base.size()))
        body.replace(at, token.size(), base);
    return SandboxReply::json(body);
}
}  // namespace

void installVideoCourseRoutes(SandboxServer& server) {
    auto data = std::make_shared<json>();
    std::ifstream file(QUORVEL_SANDBOX_VIDEO_COURSE_DATA);
    *data = json::parse(file, nullptr, false);
    // Parsing runs without exceptions, so a missing or broken file ends up here as a non-object.
    // The route then knows no course and answers code 0.
    if (!data->is_object()) *data = json::object();
    const SandboxServer* host = &server;

    server.route("POST", "/video_course/detail", [data, host](const SandboxRequest& r) {
        const json courses = data->value("courses", json::object());
        auto course = courses.find(r.field("number"));
        if (course == courses.end()) return courseReply(host, 0, json::object(), "课程不存在");
        json result = course->value("flags", json::object());
        // Set after the flags, so these keys win over flags of the same name.
        result["video_courses"] = course->value("video_courses", json::object());
        result["favorite_info"] = {{"favorite_status", false}};
        result["ads_info"] = json::array();
        result["recommend_course"] = json::array();
        result["expire_time"] = "0";
        return courseReply(host, 1, result);
    });
}
