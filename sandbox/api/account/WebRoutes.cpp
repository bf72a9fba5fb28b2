/*
 * Keeps favourites and uploaded JPEG pictures in memory, and serves two static directories beside
 * them. The constructor seeds the favourites from a JSON file and registers handlers that capture
 * the shared State, so they do not depend on the WebRoutes object staying alive. One lock guards
 * the state once the handlers run. A favourite lives both in a set, which detects duplicates, and
 * in a list of records, which gives the order; adding and deleting must change both.
 */
#include "sandbox/api/account/WebRoutes.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

struct WebRoutes::State {
    mutable std::mutex lock;
    std::set<std::pair<std::string, std::string>> favourites;  // (number, type)
    std::vector<nlohmann::json> kept;                          // the favourites' records, newest last
    nlohmann::json kinds = nlohmann::json::object();           // kind value → kind name
    // Used for favourites added through the route; seeded records keep whatever id the file gives
    // them.
    long nextId = 1;
    std::vector<Upload> uploads;
};

namespace {
SandboxReply webAnswer(long code, const std::string& message, nlohmann::json result = nlohmann::json::object()) {
    return SandboxReply::json(nlohmann::json{{"code", code}, {"result", result}, {"message", message}}.dump());
}

// Looks at the leading bytes FF D8 FF and needs at least four bytes. The casts matter where char
// is signed, since 0xFF would otherwise compare as -1 and not match.
bool isJPEG(const std::string& data) {
    return data.size() > 3 && static_cast<unsigned char>(data[0]) == 0xFF && static_cast<unsigned char>(data[1]) == 0xD8 &&
           static_cast<unsigned char>(data[2]) == 0xFF;
}
}  // namespace

// The result starts with the base token and not a host; the upload route passes it through
// withBase with the current request before answering.
std::string WebRoutes::uploadAddress(const std::string& id) {
    return std::string(SandboxServer::kBaseToken) + "/uploads/" + id + ".jpg";
}

std::string WebRoutes::pagesDirectory() { return QUORVEL_SANDBOX_PAGES_DIR; }
std::string WebRoutes::mediaDirectory() { return QUORVEL_SANDBOX_MEDIA_DIR; }

WebRoutes::WebRoutes(SandboxServer& server) : state_(std::make_shared<State>()) {
    auto state = state_;
    // If the file cannot be opened, the block is skipped and the favourites start empty.
    if (std::ifstream in(QUORVEL_SANDBOX_FAVOURITES); in) {
        nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
        state->kinds = data.value("kinds", nlohmann::json::object());
        // File order is kept, so the last entry counts as the newest. Each pair also goes into the
        // set, so adding a seeded favourite again is answered as already kept.
        for (const auto& f : data.value("favourites", nlohmann::json::array())) {
            state->kept.push_back(f);
            state->favourites.insert({f.value("number", ""), f.value("type", "")});
        }
    }
    server.route("POST", "/student_center/addFavorite", [state](const SandboxRequest& r) {
        std::string number = r.field("number"), type = r.field("type");
        // Only the number is required; an empty type is accepted and forms a pair of its own.
        if (number.empty()) return webAnswer(0, "缺少收藏对象");
        std::lock_guard<std::mutex> guard(state->lock);
        // Testing and inserting are one step, and it comes before the id is taken, so a duplicate
        // uses up no id and adds no record.
        if (!state->favourites.insert({number, type}).second) return webAnswer(kAlreadyFavouriteCode, "已经收藏过了");
        const long id = state->nextId++;
        // The address is stored with its placeholder, and the list route passes it through
        // withBase for each request.
        state->kept.push_back({{"favorite_id", std::to_string(id)},
                               {"type", type},
                               {"number", number},
                               {"title", "收藏 " + number},
                               {"detail_info", ""},
                               {"detail_url", "{{base}}/pages/outside.html"}});
        return webAnswer(1, "收藏成功", {{"id", id}});
    });
    server.route("POST", "/student_center/delFavorite", [state](const SandboxRequest& r) {
        const std::string number = r.field("number"), type = r.field("type");
        std::lock_guard<std::mutex> guard(state->lock);
        auto record = std::find_if(state->kept.begin(), state->kept.end(), [&](const nlohmann::json& f) {
            return f.value("number", "") == number && f.value("type", "") == type;
        });
        // Must come before the erase below; otherwise a refused delete would still drop the pair
        // from the set while the record stayed listed. Records added through the route carry no
        // "locked" and count as unlocked.
        if (record != state->kept.end() && record->value("locked", false)) return webAnswer(0, "该收藏暂时不能取消");
        if (state->favourites.erase({number, type}) == 0) return webAnswer(0, "没有这条收藏");
        // The iterator found above is still valid, since erasing from the set does not touch the
        // vector.
        if (record != state->kept.end()) state->kept.erase(record);
        return webAnswer(1, "已取消收藏");
    });
    // The kept favourites, newest first, of one kind or all, ten a page; "next_cursor" is the page.
    server.route("POST", "/student_center/getFavoriteList", [state](const SandboxRequest& r) {
        const std::string type = r.field("type");
        // A missing, non-numeric or negative cursor ends up as page 1.
        const long page = std::max(1L, std::atol(r.field("next_cursor").c_str()));
        constexpr long kPageSize = 10;
        std::lock_guard<std::mutex> guard(state->lock);
        nlohmann::json kinds = nlohmann::json::array(), list = nlohmann::json::array();
        std::set<std::string> seen;
        long matching = 0;
        for (auto f = state->kept.rbegin(); f != state->kept.rend(); ++f) {
            const std::string kind = f->value("type", "");
            // Kinds are gathered before the type filter, so the type list covers every kept kind
            // even when one is asked for, ordered by its newest record. Here the type is sent as a
            // number, while the records keep it as text.
            if (seen.insert(kind).second)
                kinds.push_back({{"type", std::atol(kind.c_str())}, {"type_name", state->kinds.value(kind, "其他")}});
            if (!type.empty() && kind != type) continue;
            // matching counts the filtered records seen so far, so page 2 takes those numbered 10
            // to 19. The loop runs on past the page because has_more needs the full count.
            if (matching >= (page - 1) * kPageSize && matching < page * kPageSize) {
                // Works on a copy: the stored record must keep "locked" for the delete route and
                // its address placeholder for later requests.
                nlohmann::json entry = *f;
                entry.erase("locked");
                entry["type_name"] = state->kinds.value(kind, "其他");
                entry["detail_url"] = SandboxServer::withBase(entry.value("detail_url", ""), r);
                list.push_back(entry);
            }
            ++matching;
        }
        // With 25 matches, pages 1 and 2 report more; page 3 does not, and its cursor stays at 3.
        const bool more = matching > page * kPageSize;
        return webAnswer(1, "",
                         {{"favorite_type_list", kinds},
                          {"favorite_list", list},
                          {"has_more", more},
                          {"next_cursor", more ? page + 1 : page}});
    });
    server.route("POST", "/storage/uploadImage", [state](const SandboxRequest& r) {
        if (r.files.empty()) return webAnswer(0, "没有收到图片");
        const SandboxFile& file = r.files.front();
        // The bytes decide, not the declared content type or file name. Only the first file of the
        // request is looked at.
        if (!isJPEG(file.content)) return webAnswer(0, "图片格式不对");
        std::lock_guard<std::mutex> guard(state->lock);
        state->uploads.push_back({file.fileName, file.contentType, file.content});
        // Taken after the push, so size minus one is the new picture's index and the first upload
        // gets exactly kFirstUploadId. Uploads are not removed, so an id keeps pointing at its
        // picture.
        const std::string id = std::to_string(kFirstUploadId + state->uploads.size() - 1);
        return webAnswer(1, "上传成功",
                         {{"id", id}, {"url", SandboxServer::withBase(uploadAddress(id), r)}, {"size", file.content.size()}});
    });
    // An uploaded picture, at the address its upload answered.
    server.route("GET", "/uploads/*", [state](const SandboxRequest& r) {
        // The image service's size suffix ("…jpg@1e_76w_76h…") asks for the same picture.
        std::string name = r.path.substr(r.path.rfind('/') + 1);
        // Without an '@', find returns npos and the whole name is kept.
        name = name.substr(0, name.find('@'));
        // atol stops at the first non-digit, so ".jpg" is ignored here and has to be checked
        // separately below.
        const long index = std::atol(name.c_str()) - kFirstUploadId;
        std::lock_guard<std::mutex> guard(state->lock);
        // The range check protects the vector access. Rebuilding the name then rejects spellings
        // that parse to the same number, such as a leading zero or another extension.
        if (index < 0 || index >= static_cast<long>(state->uploads.size()) ||
            name != std::to_string(index + kFirstUploadId) + ".jpg") {
            SandboxReply missing = webAnswer(0, "没有这张图片");
            missing.status = 404;
            return missing;
        }
        SandboxReply picture;
        picture.contentType = "image/jpeg";
        picture.body = state->uploads[static_cast<size_t>(index)].content;
        return picture;
    });
    server.serveStatic("/pages", pagesDirectory());
    server.serveStatic("/media", mediaDirectory());
}

// Copies the uploads under the lock, picture bytes included, so the result is unaffected by later
// requests.
std::vector<WebRoutes::Upload> WebRoutes::uploads() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->uploads;
}
