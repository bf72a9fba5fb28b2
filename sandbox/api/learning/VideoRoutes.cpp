#include "sandbox/api/learning/VideoRoutes.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sandbox/api/account/WebRoutes.h"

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

// The raw body the outside video service answers for a lesson; the decode route reads it back.
std::string outsideBody(const std::string& section) { return "QVOUTSIDE:" + section; }

// "<0a1b2c3d 4e5f>": lower-case hex in groups of eight digits, one blank between groups. None
// for any other text.
std::optional<std::string> bytesOfDescription(const std::string& text) {
    if (text.size() < 2 || text.front() != '<' || text.back() != '>') return std::nullopt;
    std::string out;
    size_t digitsInGroup = 0;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == ' ') {
            if (digitsInGroup != 8) return std::nullopt;
            digitsInGroup = 0;
            continue;
        }
        bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex || i + 2 >= text.size() || digitsInGroup >= 8) return std::nullopt;
        char d = text[++i];
        if (!((d >= '0' && d <= '9') || (d >= 'a' && d <= 'f'))) return std::nullopt;
        out += char(std::stoi(std::string{c, d}, nullptr, 16));
        digitsInGroup += 2;
    }
    return out;
}

const char* definitionName(const std::string& key) { return key == "low" ? "标清" : key == "high" ? "高清" : "超清"; }
}  // namespace

void installVideoRoutes(SandboxServer& server) {
    auto data = std::make_shared<json>();
    std::ifstream file(QUORVEL_SANDBOX_VIDEO_DATA);
    *data = json::parse(file, nullptr, false);
    if (!data->is_object()) *data = json::object();
    SandboxFault slow;
    slow.bytesPerSecond = 100000;
    server.setFault("GET", "/media/video/lesson-slow.mp4", slow);

    server.route("POST", "/video/fetchInfo", [data](const SandboxRequest& r) {
        const json lessons = data->value("lessons", json::object());
        auto found = lessons.find(r.field("section_id"));
        if (found == lessons.end() || found->value("number", "") != r.field("number"))
            return videoReply(0, json::object(), "视频不存在");
        std::string base = fileHost(r);
        json play = json::object();
        const json files = found->value("files", json::object());
        for (auto& [key, name] : files.items()) {
            std::error_code ec;
            auto size = std::filesystem::file_size(WebRoutes::mediaDirectory() + "/" + name.get<std::string>(), ec);
            play[key] = {{"size", ec ? 0 : size},
                         {"definition", definitionName(key)},
                         {"url", base + "/media/" + name.get<std::string>()}};
        }
        json info{{"video_id", r.field("section_id")},
                  {"play_info", play},
                  {"init_pic", base + found->value("cover", "/pictures/cover-1.png")}};
        if (auto ads = found->find("ads"); ads != found->end())
            info["ads"] = {{"begin_url", base + "/media/" + ads->value("begin_url", "")}};
        if (found->value("outside", false)) {
            // Not new-style: the client fetches the outside page itself and has it decoded.
            const json outside = data->value("outside", json::object());
            return videoReply(1, {{"new_video", false},
                                  {"title", found->value("title", "")},
                                  {"url", base + "/outside/video/" + r.field("section_id")},
                                  {"refer", outside.value("refer", "")},
                                  {"agent", outside.value("agent", "")}});
        }
        return videoReply(
            1, {{"new_video", found->value("new_video", true)}, {"title", found->value("title", "")}, {"video_info", info}});
    });

    // The outside video service's page: it answers only with the agent and referer the play
    // information named.
    server.route("POST", "/outside/video/*", [data](const SandboxRequest& r) {
        const json outside = data->value("outside", json::object());
        if (r.header("User-Agent") != outside.value("agent", "") || r.header("Referer") != outside.value("refer", ""))
            return SandboxReply{403, "text/plain", "forbidden", {}};
        const std::string section = r.path.substr(r.path.rfind('/') + 1);
        return SandboxReply{200, "application/octet-stream", outsideBody(section), {}};
    });

    // Decodes the outside page's body, sent as a buffer's textual form, into the outside play info.
    server.route("POST", "/video/decodeInfo", [data](const SandboxRequest& r) {
        auto body = bytesOfDescription(r.field("playinfo"));
        const std::string prefix = outsideBody("");
        if (!body || body->rfind(prefix, 0) != 0) return videoReply(0, json::object(), "解码失败");
        const std::string section = body->substr(prefix.size());
        const json lessons = data->value("lessons", json::object());
        auto found = lessons.find(section);
        if (found == lessons.end()) return videoReply(0, json::object(), "视频不存在");
        const std::string base = fileHost(r);
        json media = json::object();
        const json files = found->value("files", json::object());
        for (auto& [key, name] : files.items())
            media[key] = {{"definition", definitionName(key)},
                          {"play_url", {{"main_url", base + "/media/" + name.get<std::string>()}}}};
        return videoReply(1,
                          {{"play_info", {{"init_pic", base + found->value("cover", "/pictures/cover-1.png")}}},
                           {"video_info", {{"video_id", section}, {"video_name", found->value("title", "")}, {"media", media}}}});
    });

    server.route("POST", "/video_course/getVideoItems", [data](const SandboxRequest& r) {
        const json courses = data->value("courses", json::object());
        auto course = courses.find(r.field("number"));
        if (course == courses.end()) return videoReply(0, json::object(), "课程不存在");
        const json lessons = data->value("lessons", json::object());
        json items = json::array();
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
        return videoReply(1, items);
    });
}
