/*
 * Serves lesson playback details and a course's lesson list from a JSON file read once at install.
 * Both routes look lessons up by section id in the same "lessons" table and build media and
 * picture addresses from the port the request came in on. The media files' sizes are read from
 * disk at each request.
 */
#include "sandbox/api/VideoRoutes.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "sandbox/api/WebRoutes.h"

namespace {
using nlohmann::json;

SandboxReply videoReply(int code, json result, const std::string& message = "") {
    return SandboxReply::json(json{{"code", code}, {"result", std::move(result)}, {"message", message}}.dump());
}

// The file host: the request's port on "localhost".
std::string fileHost(const SandboxRequest& r) {
    std::string host = r.header("Host");
    auto colon = host.rfind(':');
    return "http://localhost" + (colon == std::string::npos ? std::string() : host.substr(colon));
}

// A key other than "low" and "high" gets the highest definition's name.
const char* definitionName(const std::string& key) {
    return key == "low" ? "标清" : key == "high" ? "高清" : "超清";
}
}  // namespace

void installVideoRoutes(SandboxServer& server) {
    auto data = std::make_shared<json>();
    std::ifstream file(QUORVEL_SANDBOX_VIDEO_DATA);
    *data = json::parse(file, nullptr, false);
    // A missing or broken file leaves an empty object, and both routes then answer code 0.
    if (!data->is_object()) *data = json::object();
    SandboxFault slow;
    // At this rate a file of 1,000,000 bytes takes about ten seconds, long enough to watch a slow
    // load.
    slow.bytesPerSecond = 100000;
    server.setFault("GET", "/media/video/lesson-slow.mp4", slow);

    server.route("POST", "/video/fetchInfo", [data](const SandboxRequest& r) {
        const json lessons = data->value("lessons", json::object());
        auto found = lessons.find(r.field("section_id"));
        // The lesson must also belong to the course number sent; a mismatch is answered like an
        // unknown lesson.
        if (found == lessons.end() || found->value("number", "") != r.field("number"))
            return videoReply(0, json::object(), "视频不存在");
        std::string base = fileHost(r);
        json play = json::object();
        // items() only refers to the object it walks, so this copy needs a name to live through
        // the loop.
        const json files = found->value("files", json::object());
        for (auto& [key, name] : files.items()) {
            // With an error code file_size does not throw. A file that is not there is listed with
            // size 0 and the rest of the reply stands.
            std::error_code ec;
            auto size = std::filesystem::file_size(WebRoutes::mediaDirectory() + "/" + name.get<std::string>(), ec);
            play[key] = {{"size", ec ? 0 : size},
                         {"definition", definitionName(key)},
                         {"url", base + "/media/" + name.get<std::string>()}};
        }
        json info{{"video_id", r.field("section_id")},
                  {"play_info", play},
                  {"init_pic", base + found->value("cover", "/pictures/cover-1.png")}};
        // "ads" is left out of the reply altogether when the lesson has none.
        if (auto ads = found->find("ads"); ads != found->end())
            info["ads"] = {{"begin_url", base + "/media/" + ads->value("begin_url", "")}};
        return videoReply(1, {{"new_video", found->value("new_video", true)}, {"video_info", info}});
    });

    server.route("POST", "/video_course/getVideoItems", [data](const SandboxRequest& r) {
        const json courses = data->value("courses", json::object());
        auto course = courses.find(r.field("number"));
        if (course == courses.end()) return videoReply(0, json::object(), "课程不存在");
        const json lessons = data->value("lessons", json::object());
        json items = json::array();
        // Counts the lessons found, not the ids listed: with the second of three ids unknown, the
        // other two get "1" and "2" without a gap.
        long index = 1;
        for (auto& id : course->value("items", json::array())) {
            auto lesson = lessons.find(id.get<std::string>());
            if (lesson == lessons.end()) continue;
            items.push_back({{"index", std::to_string(index++)},
                             {"section_id", id},
                             {"number", r.field("number")},
                             {"title", lesson->value("title", "")},
                             {"pay_status", "1"},
                             {"preface", fileHost(r) + lesson->value("cover", "/pictures/cover-1.png")}});
        }
        return videoReply(1, {{"video_items", items},
                              {"name", course->value("name", "")},
                              {"teacher", course->value("teacher", "")},
                              {"portrait", fileHost(r) + course->value("portrait", "")}});
    });
}
