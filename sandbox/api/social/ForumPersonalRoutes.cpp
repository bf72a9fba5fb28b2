/*
 * Gives each auth token its own copy of the sample forum messages, to be paged, marked read and
 * deleted. Install reads the sample file once; an inbox is built from it when a route or
 * messagesLeft first asks for that token. Message ids fall from newest to oldest, and paging
 * depends on that order. Routes and accessors share one state behind one mutex.
 */
#include "sandbox/api/social/ForumPersonalRoutes.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

using json = nlohmann::json;

struct ForumPersonalRoutes::State {
    mutable std::mutex lock;
    json seed = json::array();
    std::map<std::string, std::vector<json>> inboxes;  // by auth token, newest first
    std::map<std::string, long> readMarks;

    // Expects the lock to be held. Once built, an inbox is not filled again: one that was cleared
    // keeps its empty entry in the map.
    std::vector<json>& inbox(const std::string& token) {
        auto found = inboxes.find(token);
        if (found != inboxes.end()) return found->second;
        std::vector<json> messages;
        // The first message gets 70100, the next 70099, so ids fall in list order.
        long id = kFirstMessageId;
        for (json message : seed) {
            message["msg_id"] = id--;
            if (message.contains("avatar")) message["avatar"] = "{{base}}/pictures/" + message["avatar"].get<std::string>();
            messages.push_back(message);
        }
        return inboxes[token] = std::move(messages);
    }
};

namespace {
SandboxReply inboxAnswer(const SandboxRequest& r, long code, const std::string& message, const json& result = json::object()) {
    return SandboxReply::json(SandboxServer::withBase(json{{"code", code}, {"message", message}, {"result", result}}.dump(), r));
}
}  // namespace

std::shared_ptr<ForumPersonalRoutes> ForumPersonalRoutes::install(SandboxServer& server) {
    auto routes = std::make_shared<ForumPersonalRoutes>();
    auto state = std::make_shared<State>();
    routes->state_ = state;
    std::ifstream file(QUORVEL_SANDBOX_FORUM_MESSAGES);
    auto data = json::parse(file, nullptr, false);
    if (data.is_object()) state->seed = data.value("messages", json::array());

    server.route("POST", "/forum/messageList", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        const auto& inbox = state->inbox(r.field("auth_token"));
        long eid = std::atol(r.field("eid").c_str());
        json list = json::array();
        bool more = false;
        // Compares ids instead of looking for the cursor's message, so paging goes on even if that
        // message was removed. With 23 messages, eid 70091 lists 70090 to 70081. A further match
        // after a full page sets has_more without being sent.
        for (const auto& message : inbox) {
            if (eid > 0 && message.value("msg_id", 0L) >= eid) continue;
            if (static_cast<long>(list.size()) == kPageSize) {
                more = true;
                break;
            }
            list.push_back(message);
        }
        return inboxAnswer(r, 1, "", {{"list", list}, {"has_more", more}});
    });
    server.route("POST", "/message/setStatus", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        if (r.field("is_read") != "1") return inboxAnswer(r, 0, "参数错误");
        // Counts the requests per token; the messages themselves stay as they are.
        ++state->readMarks[r.field("auth_token")];
        return inboxAnswer(r, 1, "");
    });
    server.route("POST", "/forum/removeMsg", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        auto& inbox = state->inbox(r.field("auth_token"));
        const std::string ids = r.field("msg_ids");
        if (ids.empty()) {
            inbox.clear();
            return inboxAnswer(r, 1, "已清空");
        }
        // The whole list is parsed and checked before anything is erased, so a refused request
        // leaves the inbox untouched. "70100,,70099" is refused for its empty part.
        std::vector<long> wanted;
        std::stringstream in(ids);
        for (std::string part; std::getline(in, part, ',');) {
            char* end = nullptr;
            long id = std::strtol(part.c_str(), &end, 10);
            if (part.empty() || *end) return inboxAnswer(r, 0, "参数错误");
            wanted.push_back(id);
        }
        for (long id : wanted)
            if (std::none_of(inbox.begin(), inbox.end(), [id](const json& m) { return m.value("msg_id", 0L) == id; }))
                return inboxAnswer(r, 0, "消息不存在");
        // An id listed twice passes the check above and removes its message once.
        std::erase_if(
            inbox, [&](const json& m) { return std::find(wanted.begin(), wanted.end(), m.value("msg_id", 0L)) != wanted.end(); });
        return inboxAnswer(r, 1, "已删除");
    });
    return routes;
}

// Builds the inbox of a new token, so the answer before any removal is the full sample size.
size_t ForumPersonalRoutes::messagesLeft(const std::string& authToken) const {
    std::lock_guard guard(state_->lock);
    return state_->inbox(authToken).size();
}

long ForumPersonalRoutes::readMarks(const std::string& authToken) const {
    std::lock_guard guard(state_->lock);
    // Looks the token up without indexing, so asking adds no entry.
    auto found = state_->readMarks.find(authToken);
    return found == state_->readMarks.end() ? 0 : found->second;
}
