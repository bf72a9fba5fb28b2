/*
 * Keeps a separate forum profile for each auth token: collected threads, published threads and
 * message switches. The sample data is read once at install; a token's member is copied from it on
 * first use and then changes on its own. Handlers lock the shared state, check that the token
 * belongs to a user, and answer from the member. Collecting a thread may first go through an
 * outside handler, whose verdict decides whether the member's list follows it. Picture addresses
 * hold a base placeholder until the answer is built for a request.
 */
#include "sandbox/api/social/ForumCommunityRoutes.h"

#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

using json = nlohmann::json;

// The methods here do not lock; the routes and accessors take the mutex before calling them. It is
// not recursive, so userOf, which runs under it, must not call back into this object.
struct ForumCommunityRoutes::State {
    struct Member {
        std::vector<json> collected, released;
        std::map<std::string, bool> switches{{"system", true}, {"comment", true}, {"reply", true}, {"praise", true}};
    };
    mutable std::mutex lock;
    json seed = json::object();
    std::map<std::string, Member> members;  // by auth token
    UserOfToken userOf;
    std::map<std::string, std::string> tokenUsers;  // named by tests

    // A thread as the server sends it: pictures under the sandbox's address.
    static json published(const json& seedRow) {
        json row = seedRow;
        json photos = json::array();
        // Picture ids are the thread id times ten plus the position: thread 12 gives 120, 121 and
        // so on, which keeps threads apart for up to ten pictures each.
        long id = row.value("thread_id", 0L) * 10;
        for (const auto& p : seedRow.value("photos", json::array()))
            photos.push_back({{"id", id++}, {"name", p}, {"img", "{{base}}/pictures/" + p.get<std::string>()}});
        row.erase("photos");
        row["photo_list"] = photos;
        // The first picture serves as the cover, and a thread without pictures gets an empty
        // string.
        row["img"] = photos.empty() ? json("") : photos[0]["img"];
        row["img_num"] = photos.size();
        if (row.contains("avatar")) row["avatar"] = "{{base}}/pictures/" + row["avatar"].get<std::string>();
        return row;
    }
    // Copies the sample threads for a new token, so one token's changes do not reach another or
    // the seed. References into a std::map stay valid when later members are added.
    Member& member(const std::string& token) {
        auto found = members.find(token);
        if (found != members.end()) return found->second;
        Member m;
        for (const auto& row : seed.value("collected", json::array())) m.collected.push_back(published(row));
        for (const auto& row : seed.value("released", json::array())) m.released.push_back(published(row));
        return members[token] = std::move(m);
    }
    // A token named by a test counts as signed in whatever number it was given. The userOf check
    // comes before the call because calling an empty std::function throws.
    bool signedIn(const SandboxRequest& r) const {
        const std::string token = r.field("auth_token");
        return tokenUsers.count(token) || (userOf && !userOf(token).empty());
    }
};

namespace {
SandboxReply communityAnswer(const SandboxRequest& r, long code, const std::string& message,
                             const json& result = json::object()) {
    // The placeholder is replaced in the finished text, which covers addresses at any depth of the
    // result.
    return SandboxReply::json(SandboxServer::withBase(json{{"code", code}, {"message", message}, {"result", result}}.dump(), r));
}

json firstOf(const std::vector<json>& rows, size_t count) {
    json list = json::array();
    for (size_t i = 0; i < rows.size() && i < count; ++i) list.push_back(rows[i]);
    return list;
}

long pageOf(const SandboxRequest& r) {
    char* end = nullptr;
    // Held in a local because end points into its buffer. Empty text, "2x", "0" and negative
    // numbers all fall back to page 1.
    const std::string text = r.field("page");
    long page = std::strtol(text.c_str(), &end, 10);
    return text.empty() || *end || page < 1 ? 1 : page;
}

SandboxReply listAnswer(const SandboxRequest& r, const std::vector<json>& rows) {
    // With 12 rows, page 3 starts at 10, lists two and reports no more, since 15 is not below 12.
    // A page past the end is empty.
    const size_t from = static_cast<size_t>(pageOf(r) - 1) * ForumCommunityRoutes::kPageSize;
    json list = json::array();
    for (size_t i = from; i < rows.size() && i < from + ForumCommunityRoutes::kPageSize; ++i) {
        json row = rows[i];
        // Rows in the lists go without their pictures and keep the cover and picture count from
        // published.
        row.erase("photo_list");
        list.push_back(row);
    }
    return communityAnswer(r, 1, "", {{"list", list}, {"has_more", from + ForumCommunityRoutes::kPageSize < rows.size()}});
}
}  // namespace

std::shared_ptr<ForumCommunityRoutes> ForumCommunityRoutes::install(SandboxServer& server, UserOfToken userOfToken,
                                                                    SandboxHandler threadCollect) {
    auto routes = std::make_shared<ForumCommunityRoutes>();
    auto state = std::make_shared<State>();
    state->userOf = std::move(userOfToken);
    routes->state_ = state;
    std::ifstream file(QUORVEL_SANDBOX_FORUM_COMMUNITY);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object; the seed then stays empty and the routes still answer.
    auto data = json::parse(file, nullptr, false);
    if (data.is_object()) state->seed = data;

    server.route("POST", "/forum/myForum", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        // Unlike the other routes, this one answers success with an empty nickname when nobody is
        // signed in.
        if (!state->signedIn(r)) return communityAnswer(r, 1, "", {{"nickname", ""}});
        auto& m = state->member(r.field("auth_token"));
        // Limits the two previews, while the counts below give the full totals.
        const size_t shown = state->seed.value("preview", 3UL);
        const std::string avatar = state->seed.value("avatar", "");
        return communityAnswer(r, 1, "",
                               {{"nickname", state->seed.value("nickname", "")},
                                {"avatar", avatar.empty() ? json("") : json("{{base}}/pictures/" + avatar)},
                                {"experience", state->seed.value("experience", 0L)},
                                {"jifen_rules", state->seed.value("jifen_rules", "")},
                                {"collect_posts", firstOf(m.collected, shown)},
                                {"release_posts", firstOf(m.released, shown)},
                                {"count", {{"colleck_posts_num", m.collected.size()}, {"release_post_num", m.released.size()}}}});
    });
    server.route("POST", "/forum/collectList", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        if (!state->signedIn(r)) return communityAnswer(r, 610011, "请先登录");
        return listAnswer(r, state->member(r.field("auth_token")).collected);
    });
    server.route("POST", "/forum/releasePostsList", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        if (!state->signedIn(r)) return communityAnswer(r, 610011, "请先登录");
        return listAnswer(r, state->member(r.field("auth_token")).released);
    });
    server.route("POST", "/forum/collectThread", [state, threadCollect](const SandboxRequest& r) {
        const std::string op = r.field("op");
        const long id = std::atol(r.field("thread_id").c_str());
        auto held = [id](const json& row) { return row.value("thread_id", 0L) == id; };
        // A thread of the forum's pages: its answer stands, the member's list follows it.
        if (threadCollect) {
            // Called before this state is locked, so the outside handler can take its own lock
            // without the two being nested. Its body must be a JSON object, because value throws
            // on anything else.
            SandboxReply answer = threadCollect(r);
            const long code = json::parse(answer.body, nullptr, false).value("code", 0L);
            // 610008 means the outside handler does not hold the thread, and the member's own data
            // decides below. Any other code is passed on unchanged, and the list follows it if the
            // code is 1.
            if (code != 610008) {
                std::lock_guard guard(state->lock);
                if (code == 1 && state->signedIn(r)) {
                    auto& m = state->member(r.field("auth_token"));
                    // Removing first makes a repeated collect move the thread to the front instead
                    // of doubling it. A thread that the seed's collected rows lack is not added.
                    std::erase_if(m.collected, held);
                    if (op == "1")
                        for (const auto& row : state->seed.value("collected", json::array()))
                            if (held(row)) m.collected.insert(m.collected.begin(), State::published(row));
                }
                return answer;
            }
        }
        std::lock_guard guard(state->lock);
        if (!state->signedIn(r)) return communityAnswer(r, 610011, "请先登录");
        auto& m = state->member(r.field("auth_token"));
        const bool collected = std::any_of(m.collected.begin(), m.collected.end(), held);
        if (op == "0") {
            if (!collected) return communityAnswer(r, 610014, "你还没有收藏该帖");
            std::erase_if(m.collected, held);
            return communityAnswer(r, 1, "已取消收藏");
        }
        if (op != "1") return communityAnswer(r, 610002, "参数错误");
        if (collected) return communityAnswer(r, 610015, "你已经收藏过该帖");
        // A thread can be collected again if the seed's collected rows hold it, even after the
        // member dropped it.
        for (const auto& row : state->seed.value("collected", json::array()))
            if (row.value("thread_id", 0L) == id) {
                m.collected.insert(m.collected.begin(), State::published(row));
                return communityAnswer(r, 1, "收藏成功");
            }
        return communityAnswer(r, 610008, "该帖已被删除");
    });
    server.route("POST", "/forum/getMsgOpSwitch", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        if (!state->signedIn(r)) return communityAnswer(r, 610011, "请先登录");
        json result = json::object();
        for (const auto& [key, on] : state->member(r.field("auth_token")).switches) result[key] = on;
        return communityAnswer(r, 1, "", result);
    });
    server.route("POST", "/forum/setMsgOpSwitch", [state](const SandboxRequest& r) {
        std::lock_guard guard(state->lock);
        if (!state->signedIn(r)) return communityAnswer(r, 610011, "请先登录");
        const std::string open = r.field("open");
        // The four switches are set together, so the field list must match exactly and they hold
        // one common value.
        if (r.field("field") != "1,2,3,4" || (open != "0" && open != "1")) return communityAnswer(r, 610002, "参数错误");
        for (auto& [key, on] : state->member(r.field("auth_token")).switches) on = open == "1";
        return communityAnswer(r, 1, "设置成功");
    });
    return routes;
}

// A token not seen before gets its member here, so the count starts at the size of the sample's
// collected list.
size_t ForumCommunityRoutes::collectedCount(const std::string& authToken) const {
    std::lock_guard guard(state_->lock);
    return state_->member(authToken).collected.size();
}

bool ForumCommunityRoutes::messagesOpen(const std::string& authToken) const {
    std::lock_guard guard(state_->lock);
    const auto& switches = state_->member(authToken).switches;
    // Since the route writes the four alike, one that is on means that they are on.
    return std::any_of(switches.begin(), switches.end(), [](const auto& s) { return s.second; });
}

void ForumCommunityRoutes::setTokenUser(const std::string& authToken, const std::string& userNumber) {
    std::lock_guard guard(state_->lock);
    state_->tokenUsers[authToken] = userNumber;
}
