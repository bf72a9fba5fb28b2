/*
 * Serves a sample forum from memory. Install reads the sample data into one shared state and
 * registers handlers that hold that state, so they keep working apart from the returned object.
 * Each handler takes the state's lock, reads or changes the thread list, and answers JSON, except
 * the body page, which is HTML. Addresses are kept with a placeholder and turned into real ones
 * when a reply is built. The setter and the counter let a test steer and observe posting through
 * the same state.
 */
#include "sandbox/api/ForumRoutes.h"

#include <fstream>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

// Shared by the handlers and the ForumRoutes object; whatever touches it after install must hold
// the lock.
struct ForumRoutes::State {
    mutable std::mutex lock;
    nlohmann::json groups = nlohmann::json::array();
    nlohmann::json banners = nlohmann::json::array();
    std::vector<nlohmann::json> threads;  // newest first
    std::set<long> muted;
    // 0 lets threads through; another value is the code that addThread answers with.
    long profileCode = 0;
    // Sample threads and posted ones draw from the same counter, so an id is not given twice. With
    // three samples (5001 to 5003) the first posted thread is 5004.
    long nextId = 5001;
    // Counts posted threads, not the samples.
    long added = 0;
};

namespace {
// Sample addresses hold "{{base}}": the server's own address, known once it runs.
SandboxReply forumAnswer(const SandboxServer* server, long code, const std::string& message,
                         nlohmann::json result = nlohmann::json::object()) {
    std::string body = nlohmann::json{{"code", code}, {"message", message}, {"result", result}}.dump();
    const std::string token = "{{base}}", base = server->baseURL();
    // Replacing in the finished text reaches addresses at every depth of the result. The search
    // resumes behind the inserted address, so the loop ends even if that address held the
    // placeholder itself.
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + base.size()))
        body.replace(at, token.size(), base);
    return SandboxReply::json(body);
}

// The whole text must be a number: "12" gives 12, while "12a" gives the fallback because only two
// of its three characters were used. Empty or overflowing text makes stol throw and ends in the
// fallback too.
long number(const std::string& text, long fallback) {
    try {
        size_t used = 0;
        long value = std::stol(text, &used);
        return used == text.size() ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

std::string picture(const std::string& name) { return "{{base}}/pictures/" + name; }

// Works on a copy, so the stored thread keeps the group id that threadBrowse filters by.
nlohmann::json listed(const nlohmann::json& thread) {
    nlohmann::json row = thread;
    row.erase("group");
    return row;
}

// One page of `rows` from the cursor (1-based page number).
nlohmann::json page(const std::vector<nlohmann::json>& rows, long cursor) {
    // A cursor of 0 or below reads as the first page; without this the offset below would go
    // negative and wrap to a huge unsigned value.
    if (cursor < 1) cursor = 1;
    nlohmann::json list = nlohmann::json::array();
    // With 25 rows, cursor 2 starts at row 10 and gives rows 10 to 19, and 20 < 25 reports more.
    // Cursor 3 gives rows 20 to 24, and 30 < 25 fails, so has_more is 0. A cursor past the end
    // gives an empty list.
    size_t from = static_cast<size_t>((cursor - 1) * ForumRoutes::kPageSize);
    for (size_t i = from; i < rows.size() && i < from + ForumRoutes::kPageSize; ++i) list.push_back(listed(rows[i]));
    bool more = from + ForumRoutes::kPageSize < rows.size();
    // next_cursor counts on even after the last page, so a client has to stop on has_more.
    return {{"list", list}, {"has_more", more ? 1 : 0}, {"next_cursor", cursor + 1}};
}
}  // namespace

std::shared_ptr<ForumRoutes> ForumRoutes::install(SandboxServer& server) {
    auto routes = std::make_shared<ForumRoutes>();
    auto state = std::make_shared<State>();
    // A plain pointer, so the server must outlive the handlers that read its address.
    const SandboxServer* s = &server;
    routes->state_ = state;
    std::ifstream file(QUORVEL_SANDBOX_FORUM_DATA);
    // With exceptions off, a missing or malformed file gives a discarded value, which is no
    // object; the forum then starts empty and the routes are still registered.
    auto data = nlohmann::json::parse(file, nullptr, false);
    if (data.is_object()) {
        // Each group is copied because its picture name is rewritten into an address before it is
        // stored.
        for (auto group : data.value("groups", nlohmann::json::array())) {
            group["avatar"] = picture(group.value("avatar", ""));
            state->groups.push_back(group);
        }
        for (auto banner : data.value("banners", nlohmann::json::array())) {
            banner["image"] = picture(banner.value("image", ""));
            state->banners.push_back(banner);
        }
        for (const auto& seed : data.value("threads", nlohmann::json::array())) {
            long id = state->nextId++;
            nlohmann::json photos = nlohmann::json::array();
            // Photo ids derive from the thread id: thread 5001 has 50010, 50011 and so on. They
            // stay distinct for up to ten photos a thread; an eleventh would get 50020, the first
            // id of thread 5002.
            for (const auto& p : seed.value("photos", nlohmann::json::array()))
                photos.push_back({{"photo_id", id * 10 + static_cast<long>(photos.size())}, {"photo_image", picture(p)}});
            // Samples keep the file's order, so the file has to list the newest first. Their ids
            // therefore rise down the list, and list order can't be derived from ids.
            state->threads.push_back({{"id", id},
                                      {"group", seed.value("group", 0L)},
                                      {"name", seed.value("name", "")},
                                      {"content", seed.value("content", "")},
                                      {"user_name", seed.value("user_name", "")},
                                      {"avatar", picture(seed.value("avatar", ""))},
                                      {"user_role", seed.value("user_role", 2L)},
                                      {"is_good", seed.value("is_good", false)},
                                      {"is_top", seed.value("is_top", false)},
                                      {"time_tip", "2小时前"},
                                      {"photo_list", photos},
                                      {"m_url", "{{base}}/forum/threadBody?thread_id=" + std::to_string(id)}});
        }
        // The entries must be numbers, as get throws on another type.
        for (const auto& g : data.value("muted_groups", nlohmann::json::array())) state->muted.insert(g.get<long>());
    }

    server.route("POST", "/forum/groupList", [state, s](const SandboxRequest&) {
        std::lock_guard<std::mutex> guard(state->lock);
        return forumAnswer(s, 1, "", {{"group_list", state->groups}, {"banner_list", state->banners}, {"has_more", 0}});
    });
    // Pages through the threads of all groups; an empty or unreadable cursor means the first page.
    server.route("POST", "/forum/hotThread", [state, s](const SandboxRequest& r) {
        std::lock_guard<std::mutex> guard(state->lock);
        return forumAnswer(s, 1, "", page(state->threads, number(r.field("next_cursor"), 1)));
    });
    server.route("POST", "/forum/threadBrowse", [state, s](const SandboxRequest& r) {
        // The fallback is -1 and not 0, because a sample thread without a group is stored under 0
        // and would match.
        long group = number(r.field("forum_group_id"), -1);
        std::lock_guard<std::mutex> guard(state->lock);
        // The matching threads are gathered before paging, so the cursor counts pages within this
        // group and not within the whole list.
        std::vector<nlohmann::json> rows;
        for (const auto& thread : state->threads)
            if (thread.value("group", 0L) == group) rows.push_back(thread);
        return forumAnswer(s, 1, "", page(rows, number(r.field("next_cursor"), 1)));
    });
    server.route("POST", "/forum/addThread", [state, s](const SandboxRequest& r) {
        long group = number(r.field("forum_group_id"), -1);
        std::string name = r.field("name"), content = r.field("content");
        // Held from the checks to the insertion, so that the id, the count and the new row change
        // together for other requests.
        std::lock_guard<std::mutex> guard(state->lock);
        bool known = false;
        for (const auto& g : state->groups) known = known || g.value("id", 0L) == group;
        // The order of the checks decides which refusal is seen: a muted user who sends an empty
        // title gets 610009, not 610002.
        if (!known) return forumAnswer(s, 610001, "小组不存在");
        if (state->muted.count(group)) return forumAnswer(s, 610009, "您已被禁言");
        // The code set by the test goes out as it is, with one message for all values.
        if (state->profileCode != 0) return forumAnswer(s, state->profileCode, "请完善资料");
        if (name.empty() || content.empty()) return forumAnswer(s, 610002, "标题和内容不能为空");
        nlohmann::json photos = nlohmann::json::array();
        std::string list = r.field("photo_list");
        // Splits the ids at commas and skips empty parts: "7,,9" gives "7" and "9". For "7," the
        // start reaches the list's length, which the condition still admits; the rest is empty, is
        // skipped, and the missing comma ends the loop.
        for (size_t start = 0; !list.empty() && start <= list.size();) {
            size_t comma = list.find(',', start);
            std::string id = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // Posted photo ids stay text as received, unlike the numeric ids of the samples, and
            // each one shows the same stand-by picture.
            if (!id.empty()) photos.push_back({{"photo_id", id}, {"photo_image", "{{base}}/pictures/forum/photo-1.png"}});
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // Taken after the last refusal, so a refused thread uses up no id and isn't counted.
        long id = state->nextId++;
        state->added += 1;
        nlohmann::json thread = {{"id", id},
                               {"group", group},
                               {"name", name},
                               {"content", content},
                               {"user_name", "我"},
                               {"avatar", picture("avatar/student-01.png")},
                               {"user_role", 2},
                               {"is_good", false},
                               {"is_top", false},
                               {"time_tip", "刚刚"},
                               {"photo_list", photos},
                               {"m_url", "{{base}}/forum/threadBody?thread_id=" + std::to_string(id)}};
        // Inserting at the head keeps the newest first, and moves every other row down by one: the
        // tenth row of page 1 becomes the first of page 2 for a client that is still paging.
        state->threads.insert(state->threads.begin(), thread);
        return forumAnswer(s, 1, "发布成功", {{"thread_id", id}});
    });
    // One thread with its floors, by id; the floors are the replies the sample data gives.
    server.route("POST", "/forum/postBrowse", [state, s](const SandboxRequest& r) {
        // Ids start at 5001, so the fallback matches no thread and an unreadable id ends in the
        // "deleted" answer below.
        long id = number(r.field("thread_id"), -1);
        std::lock_guard<std::mutex> guard(state->lock);
        for (const auto& thread : state->threads) {
            if (thread.value("id", 0L) != id) continue;
            nlohmann::json shown = listed(thread);
            // The id goes out under two names, "id" from the stored row and "thread_id" here.
            shown["thread_id"] = id;
            return forumAnswer(s, 1, "",
                               {{"thread", shown},
                                {"post_list", {{"list", nlohmann::json::array()}, {"page", 0}, {"has_more", 0}}},
                                {"good_list", nlohmann::json::array()},
                                {"is_admin", 0}});
        }
        return forumAnswer(s, 610008, "帖子已删除");
    });
    // A thread's body as its mobile page: the text in paragraphs, then the photos.
    server.route("GET", "/forum/threadBody", [state, s](const SandboxRequest& r) {
        long id = number(r.field("thread_id"), -1);
        // Works byte by byte on the input, so the entities it writes aren't escaped again and
        // multi-byte UTF-8 text passes unchanged. A line break closes one paragraph and opens the
        // next: "a\nb" inside the outer tags becomes <p>a</p><p>b</p>.
        auto escaped = [](const std::string& text) {
            std::string out;
            for (char c : text) {
                switch (c) {
                    case '<': out += "&lt;"; break;
                    case '>': out += "&gt;"; break;
                    case '&': out += "&amp;"; break;
                    case '"': out += "&quot;"; break;
                    case '\n': out += "</p><p>"; break;
                    default: out += c;
                }
            }
            return out;
        };
        std::lock_guard<std::mutex> guard(state->lock);
        for (const auto& thread : state->threads) {
            if (thread.value("id", 0L) != id) continue;
            std::string html =
                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
                "<style>body{margin:0;font:16px sans-serif;color:#424242;line-height:1.6}img{width:100%;margin:6px 0}"
                "a{color:#ff6c00}</style></head><body><p>" +
                escaped(thread.value("content", "")) + "</p>";
            for (const auto& photo : thread.value("photo_list", nlohmann::json::array()))
                html += "<img src=\"" + escaped(photo.value("photo_image", "")) + "\">";
            html += "<p><a href=\"{{base}}/pages/news-article.html\">更多学习资料</a></p></body></html>";
            // The page doesn't pass through forumAnswer, so its placeholders are replaced here,
            // once the text, the photos and the closing link are all in place.
            const std::string token = "{{base}}", base = s->baseURL();
            for (size_t at = html.find(token); at != std::string::npos; at = html.find(token, at + base.size()))
                html.replace(at, token.size(), base);
            return SandboxReply{200, "text/html; charset=utf-8", html, {}};
        }
        // An unknown thread is an HTTP 404 here, whereas postBrowse reports it by a code in its
        // JSON.
        return SandboxReply{404, "text/html; charset=utf-8", "<html><body>帖子不存在</body></html>", {}};
    });
    return routes;
}

// Stays in force for every later addThread until it is set again.
void ForumRoutes::setProfileCode(long code) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->profileCode = code;
}

long ForumRoutes::threadsAdded() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->added;
}
