/*
 * Keeps uploaded voice clips in memory and serves them back, sorts scanned QR text into types by
 * its prefix, and wraps an ad address as a launch page entry. The upload and download handlers
 * share one AudioStore through a captured shared_ptr, so the clips live as long as those handlers
 * do. The scan and ad handlers keep no state.
 */
#include "sandbox/api/account/MediaRoutes.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

namespace {
struct AudioStore {
    // Both audio handlers hold this around their access to files.
    std::mutex lock;
    std::map<std::string, std::string> files;  // name → bytes
};

SandboxReply mediaReply(int code, nlohmann::json result, const std::string& message = "") {
    return SandboxReply::json(nlohmann::json{{"code", code}, {"result", std::move(result)}, {"message", message}}.dump());
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

void installMediaRoutes(SandboxServer& server) {
    auto store = std::make_shared<AudioStore>();
    server.route("POST", "/storage/uploadAudio", [store](const SandboxRequest& r) {
        const SandboxFile* file = r.files.empty() ? nullptr : &r.files.front();
        if (!file || file->content.empty()) return mediaReply(0, nlohmann::json::object(), "上传失败");
        std::string name;
        size_t id = 0;
        {
            std::lock_guard guard(store->lock);
            // The store only grows, so size plus one is a fresh id: the first clip is "1.mp3" and
            // is answered with id 7701. Removing entries would make ids repeat and overwrite
            // clips.
            id = store->files.size() + 1;
            name = std::to_string(id) + ".mp3";
            store->files[name] = file->content;
        }
        std::string url = "http://" + r.header("Host") + "/storage/audio/" + name;
        // The server names the clip by its id; the message service's uploads read its address.
        return mediaReply(1, {{"id", 7700 + id}, {"url", url}, {"size", file->content.size()}}, "上传成功");
    });
    server.route("GET", "/storage/audio/*", [store](const SandboxRequest& r) {
        // Keeps what follows the last slash, so "/storage/audio/3.mp3" looks up "3.mp3", the key
        // the upload stored.
        std::string name = r.path.substr(r.path.rfind('/') + 1);
        std::lock_guard guard(store->lock);
        auto it = store->files.find(name);
        SandboxReply out;
        if (it == store->files.end()) {
            out.status = 404;
            out.contentType = "text/plain";
            return out;
        }
        out.contentType = "audio/mpeg";
        out.body = it->second;
        return out;
    });
    server.route("POST", "/student_center/QRcodeCheck", [](const SandboxRequest& r) {
        std::string content = r.field("content");
        auto info = [](const std::string& type, const std::string& value) {
            return nlohmann::json{{"qrcode_info", {{"type", type}, {"content", value}}}};
        };
        if (content == "quorvel-expired") return mediaReply(0, nlohmann::json::object(), "该二维码已失效");
        if (startsWith(content, "http://") || startsWith(content, "https://")) return mediaReply(1, info("2", content));
        // 16 is the length of "quorvel-teacher:", so "quorvel-teacher:42" answers "42"; the 11
        // below does the same for "quorvel-ad:". Change a prefix and its number together.
        if (startsWith(content, "quorvel-teacher:")) return mediaReply(1, info("4", content.substr(16)));
        if (startsWith(content, "quorvel-ad:")) return mediaReply(1, info("5", content.substr(11)));
        return mediaReply(1, info("9", content));
    });
    server.route("POST", "/ad/startPage", [](const SandboxRequest& r) {
        std::string address = r.field("content");
        // No address is still a success, with an empty result and no start_page_list.
        if (address.empty()) return mediaReply(1, nlohmann::json::object());
        nlohmann::json entry{{"url", address}, {"img", "http://" + r.header("Host") + "/pictures/ad.png"}, {"duration", 3}};
        return mediaReply(1, {{"start_page_list", nlohmann::json::array({entry})}});
    });
}
