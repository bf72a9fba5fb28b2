/*
 * Runs a sample forum in memory: groups, threads, floors under threads and replies under floors,
 * with membership, moderation, praise and collection. Install fills one shared state from a data
 * file and then registers a table of handlers, each bound to that state and the server. A handler
 * reads its numbers from the request, locks the state, checks who asks and what is refused, and
 * changes or lists rows. Lists leave through listed, which adds the live counts and group name,
 * and forumAnswer, which wraps them and fills in the server's address. Tests steer and inspect the
 * same state through the accessors at the end.
 */
#include "sandbox/api/social/ForumRoutes.h"

#include "sandbox/SandboxRouteRow.h"
#include "sandbox/api/account/WebRoutes.h"

#include <fstream>
#include <mutex>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

// One mutex guards every field. The methods below do not lock, so callers hold it first; the mutex
// is not recursive, and a second lock on the same thread would hang.
struct ForumRoutes::State {
    mutable std::mutex lock;
    nlohmann::json groups = nlohmann::json::array();
    nlohmann::json banners = nlohmann::json::array();
    std::vector<nlohmann::json> threads;  // newest first
    std::set<long> muted;
    std::map<long, std::vector<nlohmann::json>> floors;  // by thread id, in floor order
    // One counter numbers the floors of every thread, seeded or added, so a post id alone finds
    // its floor. Ids also rise within a thread, which the floor cursor depends on.
    long nextPostId = 90001;
    // While not 0, new threads, floors, replies and praise are refused with this very code.
    long profileCode = 0;
    long nextId = 5001;
    // Counts threads and floors added through the routes; seeded ones are left out.
    long added = 0;
    long postsAdded = 0;
    std::map<long, nlohmann::json> bulletins;              // by group
    std::map<long, std::set<std::string>> moderators;      // by group: user numbers
    std::map<std::string, std::set<long>> joined;          // by user: groups
    std::map<std::string, std::map<long, long>> checkIns;  // by user: group → count
    // A pair stays as long as the state does, so a user can check in to a group once in that time.
    std::set<std::pair<std::string, long>> checkedToday;   // (user, group)
    // Shown by listed as the author's is_baned. The refusals to post go by muted, which holds
    // whole groups.
    std::set<std::pair<long, long>> banned;                // (user id, group)
    std::vector<std::string> bans;
    std::vector<std::string> applications;                // "user@group realname"
    // The floor's own comment_list is a short preview; paging and reply lookups use this full
    // list.
    std::map<long, std::vector<nlohmann::json>> replies;  // by floor: every reply, oldest first
    std::set<long> collected;                             // thread ids
    // Shared by every floor and added to a base derived from the post id.
    long nextCommentId = 1;
    ForumRoutes::UserOfToken userOf;
    std::map<std::string, std::string> tokenUsers;  // named by tests

    // A token named by a test wins over userOf. An empty result means nobody is signed in, which
    // the handlers test for. userOf runs under the lock, so it must not call back into this
    // object.
    std::string user(const SandboxRequest& r) const {
        const std::string token = r.field("auth_token");
        if (auto named = tokenUsers.find(token); named != tokenUsers.end()) return named->second;
        return userOf ? userOf(token) : "";
    }
    // Points into groups, so it holds while that array is unchanged; seeding fills the array and
    // the handlers leave it alone. An unknown id gives null.
    const nlohmann::json* group(long id) const {
        for (const auto& g : groups)
            if (g.value("group_id", 0L) == id) return &g;
        return nullptr;
    }
    bool moderates(const std::string& number, long groupId) const {
        auto found = moderators.find(groupId);
        // The empty number is ruled out first, so a request without a user does not pass as a
        // moderator. A group without an entry has none.
        return !number.empty() && found != moderators.end() && found->second.count(number);
    }
    // A thread as the lists show it: its group's name, its counts and its author's mute.
    nlohmann::json listed(const nlohmann::json& thread) const {
        // Works on a copy, so the stored thread keeps its numeric "group", which the handlers
        // filter by. The client gets it as text instead: group 3 becomes "group_id" "3".
        nlohmann::json row = thread;
        const long groupId = thread.value("group", 0L);
        row.erase("group");
        row["summary"] = thread.value("content", "");
        row["group_id"] = std::to_string(groupId);
        if (const auto* g = group(groupId)) row["group_name"] = g->value("group_name", "");
        // Counted from the floors at the time of asking, so added and deleted floors show without
        // a stored total. A thread that has no entry yet counts 0.
        auto f = floors.find(thread.value("id", 0L));
        row["posts"] = f == floors.end() ? 0 : static_cast<long>(f->second.size());
        row["is_baned"] = banned.count({thread.value("user_id", 0L), groupId}) > 0;
        return row;
    }
};

namespace {
// Sample addresses hold "{{base}}": the server's own address, known once it runs.
SandboxReply forumAnswer(const SandboxServer* server, long code, const std::string& message,
                         nlohmann::json result = nlohmann::json::object()) {
    std::string body = nlohmann::json{{"code", code}, {"message", message}, {"result", result}}.dump();
    // The address is read for each answer, because it is known once the server runs. The search
    // resumes behind the inserted address, so replaced text is not scanned again.
    const std::string token = "{{base}}", base = server->baseURL();
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + base.size()))
        body.replace(at, token.size(), base);
    return SandboxReply::json(body);
}

// Accepts a number only if it fills the whole text: "12a" stops after two characters and gives the
// fallback, as do empty and overflowing text, for which stol throws. Callers choose the fallback
// by meaning: -1 for an id that should match nothing, 0 for a cursor at the start.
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

// One page of `rows` from the cursor (1-based page number).
nlohmann::json page(const ForumRoutes::State& state, const std::vector<nlohmann::json>& rows, long cursor) {
    // Numbers below 1 count as page 1. With a page size of ten and 23 rows, cursor 3 starts at 20,
    // lists three and reports no more. next_cursor rises even on the last page, so the client must
    // go by has_more. The caller holds the lock.
    if (cursor < 1) cursor = 1;
    nlohmann::json list = nlohmann::json::array();
    size_t from = static_cast<size_t>((cursor - 1) * ForumRoutes::kPageSize);
    for (size_t i = from; i < rows.size() && i < from + ForumRoutes::kPageSize; ++i) list.push_back(state.listed(rows[i]));
    bool more = from + ForumRoutes::kPageSize < rows.size();
    return {{"list", list}, {"has_more", more ? 1 : 0}, {"next_cursor", cursor + 1}};
}
// The floors of a seeded thread: those the data writes, then filler floors for paging.
std::vector<nlohmann::json> seedFloors(const nlohmann::json& seed, ForumRoutes::State& state) {
    std::vector<nlohmann::json> floors;
    // Turns one written or filler floor into its stored form, taking the next post id and
    // recording its replies in the state. Both kinds go through here, so ids and floor numbers run
    // on without a gap.
    auto floorOf = [&](const nlohmann::json& f) {
        long postId = state.nextPostId++;
        nlohmann::json photos = nlohmann::json::array();
        for (const auto& p : f.value("photos", nlohmann::json::array()))
            photos.push_back({{"id", postId * 10 + static_cast<long>(photos.size())}, {"img", picture(p)}});
        nlohmann::json replies = nlohmann::json::array();
        // Seeded replies are numbered from the post id times 100: floor 90001 gets 9000101,
        // 9000102 and so on. They rise in list order, as the reply cursor needs.
        long commentId = postId * 100;
        for (const auto& r : f.value("replies", nlohmann::json::array())) {
            nlohmann::json reply = {
                {"comment_id", ++commentId},         {"post_id", postId}, {"user_name", r.value("user_name", "")},
                {"content", r.value("content", "")}, {"user_role", 2},    {"time_tip", "1小时前"}};
            // Present when the reply answers another person instead of the floor.
            if (r.contains("to")) reply["commented_user"] = {{"user_name", r.value("to", "")}};
            replies.push_back(reply);
        }
        // The data may claim more replies than it writes. With two written and "comments" 12, the
        // loop below adds ten fillers, named from 同学3 to 同学12; without the field the count is the
        // number written.
        const long count = f.value("comments", static_cast<long>(replies.size()));
        auto& all = state.replies[postId];
        all = std::vector<nlohmann::json>(replies.begin(), replies.end());
        for (long i = static_cast<long>(all.size()); i < count; ++i)
            all.push_back({{"comment_id", ++commentId},
                           {"post_id", postId},
                           {"user_name", "同学" + std::to_string(i + 1)},
                           {"content", "第" + std::to_string(i + 1) + "条回复"},
                           {"user_role", 2},
                           {"time_tip", "1小时前"}});
        // The size is read before the floor is added, so the first one gets number 1.
        floors.push_back({{"post_id", postId},
                          {"floor", static_cast<long>(floors.size()) + 1},
                          {"user_name", f.value("user_name", "")},
                          {"avatar", picture(f.value("avatar", "avatar/student-01.png"))},
                          {"user_role", f.value("user_role", 2L)},
                          {"content", f.value("content", "")},
                          {"time_tip", std::to_string(floors.size() + 1) + "小时前"},
                          {"zans", f.value("zans", 0L)},
                          {"is_zan", false},
                          {"is_lz", f.value("is_lz", false)},
                          {"is_good", f.value("is_good", false)},
                          {"comments", count},
                          {"has_comment", count > 0},
                          {"comment_list", {{"list", replies}}},
                          {"photo_list", photos}});
    };
    // Written floors come first and fillers after them, so fillers take the later numbers and ids.
    for (const auto& f : seed.value("floors", nlohmann::json::array())) floorOf(f);
    for (long i = 0, n = seed.value("filler_floors", 0L); i < n; ++i)
        floorOf({{"user_name", "同学" + std::to_string(i + 1)}, {"content", "第" + std::to_string(i + 1) + "条回帖"}});
    return floors;
}
// The forum's seeded state: its groups, banners, bulletins, moderators, members, threads with their
// floors, and the groups whose users are muted.
void seedForumState(ForumRoutes::State& state) {
    std::ifstream file(QUORVEL_SANDBOX_FORUM_DATA);
    // With exceptions off, a missing or malformed file gives a value that is not an object; the
    // forum then starts without groups or threads instead of failing.
    auto data = nlohmann::json::parse(file, nullptr, false);
    if (data.is_object()) {
        // Iterates by copy, because the avatar is rewritten before the group is stored.
        for (auto group : data.value("groups", nlohmann::json::array())) {
            group["avatar"] = picture(group.value("avatar", ""));
            state.groups.push_back(group);
        }
        for (auto banner : data.value("banners", nlohmann::json::array())) {
            if (banner.contains("img")) banner["img"] = picture(banner.value("img", ""));
            state.banners.push_back(banner);
        }
        // Kept in a named local because items() refers to the object it walks; a temporary would
        // be gone before the loop ran. The same holds for moderators and joined below. Keys of a
        // JSON object are text, hence number() on the group.
        const auto bulletins = data.value("bulletins", nlohmann::json::object());
        for (const auto& [group, list] : bulletins.items()) state.bulletins[number(group, 0)] = list;
        const auto moderators = data.value("moderators", nlohmann::json::object());
        for (const auto& [group, users] : moderators.items())
            for (const auto& u : users) state.moderators[number(group, 0)].insert(u.get<std::string>());
        const auto joined = data.value("joined", nlohmann::json::object());
        for (const auto& [user, groups] : joined.items())
            for (const auto& g : groups) state.joined[user].insert(g.get<long>());
        // Threads keep the data's order, which the lists treat as newest first, while their ids
        // rise from 5001. So ids grow down the seeded list, and a thread added later stands in
        // front with a higher id than any of them.
        for (const auto& seed : data.value("threads", nlohmann::json::array())) {
            long id = state.nextId++;
            nlohmann::json photos = nlohmann::json::array();
            // Picture ids are the thread id times ten plus the position: thread 5001 gives 50010,
            // 50011 and so on.
            for (const auto& p : seed.value("photos", nlohmann::json::array()))
                photos.push_back({{"id", id * 10 + static_cast<long>(photos.size())}, {"img", picture(p)}});
            state.floors[id] = seedFloors(seed, state);
            state.threads.push_back({{"id", id},
                                     {"thread_id", id},
                                     {"group", seed.value("group", 0L)},
                                     {"name", seed.value("name", "")},
                                     {"content", seed.value("content", "")},
                                     {"user_name", seed.value("user_name", "")},
                                     {"avatar", picture(seed.value("avatar", ""))},
                                     {"user_role", seed.value("user_role", 2L)},
                                     {"user_id", seed.value("user_id", 2199L)},
                                     {"zans", seed.value("zans", 0L)},
                                     {"is_new", seed.value("is_new", false)},
                                     {"is_good", seed.value("is_good", false)},
                                     {"is_top", seed.value("is_top", false)},
                                     {"time_tip", "2小时前"},
                                     {"photo_list", photos},
                                     {"m_url", "{{base}}/forum/threadBody?thread_id=" + std::to_string(id)}});
        }
        for (const auto& g : data.value("muted_groups", nlohmann::json::array())) state.muted.insert(g.get<long>());
    }
}

// The forum's routes, one handler a route (joining and quitting share one, as do the moderator's
// operations on a thread); each locks the state for what it reads and writes.
struct ForumRouteHandlers {
    using State = ForumRoutes::State;

    // The groups with the asking user's membership; one page holds them all.
    static SandboxReply groupList(State& state, const SandboxServer* s, const SandboxRequest& r) {
        std::lock_guard<std::mutex> guard(state.lock);
        const std::string user = state.user(r);
        nlohmann::json list = nlohmann::json::array();
        // Every group goes out on the first page, so later pages answer with an empty list; the
        // banners are sent either way.
        if (number(r.field("page"), 1) <= 1) {
            for (auto g : state.groups) {
                // Set on the loop's copy, so one user's membership does not stay in the shared
                // group.
                g["is_join"] = state.joined[user].count(g.value("group_id", 0L)) ? 1 : 0;
                list.push_back(g);
            }
        }
        return forumAnswer(s, 1, "", {{"group_list", list}, {"banner_list", state.banners}, {"has_more", 0}});
    }

    static SandboxReply hotThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        std::lock_guard<std::mutex> guard(state.lock);
        // The forum's hot list pages by "page"; the home's list by "next_cursor".
        const std::string asked = r.field("page").empty() ? r.field("next_cursor") : r.field("page");
        // The page is sent under two sets of names: list and next_cursor, and the same values
        // again as thread_list and next_page below.
        nlohmann::json result = page(state, state.threads, number(asked, 1));
        result["thread_list"] = result["list"];
        result["next_page"] = result["next_cursor"];
        return forumAnswer(s, 1, "", result);
    }

    // A group's threads after the cursor (the last thread id the client holds; 0 first), ten a
    // page: type 1 all threads under the bulletins and pinned threads, 2 the featured ones.
    static SandboxReply threadBrowse(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long groupId = number(r.field("forum_group_id"), -1), cursor = number(r.field("cursor"), 0);
        const long type = number(r.field("type"), 1);
        std::lock_guard<std::mutex> guard(state.lock);
        const auto* found = state.group(groupId);
        if (!found) return forumAnswer(s, 610001, "小组不存在");
        const std::string user = state.user(r);
        // Copied before is_join and check_in are added, since both depend on the user asking.
        // Without a user they are looked up under the empty name.
        nlohmann::json group = *found;
        group["is_join"] = state.joined[user].count(groupId) ? 1 : 0;
        group["check_in"] = {{"today", state.checkedToday.count({user, groupId}) ? 1 : 0},
                             {"count", state.checkIns[user][groupId]}};
        nlohmann::json top = nlohmann::json::array(), list = nlohmann::json::array();
        // Matching threads are gathered raw, and listed is applied to those on the requested page.
        // For type 2 a pinned thread is treated like any other and needs is_good; for other types
        // it goes to top and stays out of the paged rows.
        std::vector<nlohmann::json> rows;
        for (const auto& thread : state.threads) {
            if (thread.value("group", 0L) != groupId) continue;
            if (type != 2 && thread.value("is_top", false)) top.push_back(state.listed(thread));
            else if (type != 2 || thread.value("is_good", false)) rows.push_back(thread);
        }
        // The cursor is found by position, not by comparing ids, because ids do not follow the
        // list order. With rows 5030, 5001, 5002, cursor 5001 starts at 5002. A cursor that is no
        // longer in the rows, say of a deleted thread, gives an empty last page.
        size_t from = 0;
        if (cursor > 0) {
            while (from < rows.size() && rows[from].value("id", 0L) != cursor) ++from;
            from = from < rows.size() ? from + 1 : rows.size();
        }
        for (size_t i = from; i < rows.size() && i < from + ForumRoutes::kPageSize; ++i) list.push_back(state.listed(rows[i]));
        const bool more = from + ForumRoutes::kPageSize < rows.size();
        // The page field tells the first page from a later one and does not count: it is 2 for any
        // cursor above 0.
        nlohmann::json result = {{"group", group},
                                 {"list", list},
                                 {"has_more", more ? 1 : 0},
                                 {"page", cursor > 0 ? 2 : 1},
                                 {"is_admin", state.moderates(user, groupId) ? 1 : 0},
                                 {"share_link", "{{base}}/pages/news-article.html"},
                                 {"share",
                                  {{"title", group.value("group_name", "")},
                                   {"content", group.value("brief", "")},
                                   {"url", "{{base}}/pages/news-article.html"}}}};
        // Pinned threads and bulletins belong above the first page of the full list; sending them
        // with later pages would repeat them.
        if (cursor <= 0 && type != 2) {
            result["top"] = top;
            if (state.bulletins.count(groupId)) result["bulletin_board"] = state.bulletins[groupId];
        }
        return forumAnswer(s, 1, "", result);
    }

    // Shared by joining and quitting, which differ in the flag. The checks run from sign-in to
    // known group to current membership, and nothing changes before they pass.
    static SandboxReply membership(State& state, const SandboxServer* s, const SandboxRequest& r, bool join) {
        const long groupId = number(r.field("group_id"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        const std::string user = state.user(r);
        if (user.empty()) return forumAnswer(s, 610011, "请先登录");
        if (!state.group(groupId)) return forumAnswer(s, 610001, "小组不存在");
        auto& groups = state.joined[user];
        // True when the request asks for what already holds: joining as a member, or quitting as a
        // non-member.
        if (join == (groups.count(groupId) > 0)) return forumAnswer(s, 610003, join ? "你已经加入该小组" : "你还不是该小组成员");
        if (join) groups.insert(groupId);
        else groups.erase(groupId);
        return forumAnswer(s, 1, join ? "加入成功" : "退出成功");
    }
    static SandboxReply joinGroup(State& state, const SandboxServer* s, const SandboxRequest& r) {
        return membership(state, s, r, true);
    }
    static SandboxReply quitGroup(State& state, const SandboxServer* s, const SandboxRequest& r) {
        return membership(state, s, r, false);
    }

    // Once a day per group, for its members only.
    static SandboxReply checkIn(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long groupId = number(r.field("group_id"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        const std::string user = state.user(r);
        if (user.empty()) return forumAnswer(s, 610011, "请先登录");
        // An unknown group is normally refused here as well, since nobody has joined it.
        if (!state.joined[user].count(groupId)) return forumAnswer(s, 610012, "加入该小组后才能打卡哦！");
        // The insert both tests and records: second is false if the pair was already there, and
        // the count below then does not rise.
        if (!state.checkedToday.insert({user, groupId}).second) return forumAnswer(s, 610013, "今天已经打过卡了");
        const long count = ++state.checkIns[user][groupId];
        return forumAnswer(s, 1, "打卡成功，已累计打卡" + std::to_string(count) + "天");
    }

    // The moderator's operations on a thread of their group; anyone else is refused.
    static SandboxReply moderated(State& state, const SandboxServer* s, const SandboxRequest& r, const std::string& what) {
        // The three thread routes differ in what alone. A failed op parse gives -1, which deleting
        // ignores and the other two refuse.
        const long id = number(r.field("thread_id"), -1), op = number(r.field("op"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        for (size_t i = 0; i < state.threads.size(); ++i) {
            auto& thread = state.threads[i];
            if (thread.value("id", 0L) != id) continue;
            // The group comes from the thread, so the thread has to be found first; an unknown id
            // answers 610008 whoever asks.
            if (!state.moderates(state.user(r), thread.value("group", 0L))) return forumAnswer(s, 610010, "没有权限");
            if (what == "delete") {
                // The erase leaves the thread reference invalid, so nothing may use it afterwards;
                // the floors are dropped by the id from the request, and the return ends the loop.
                // Index iteration is used because erase needs the position.
                state.threads.erase(state.threads.begin() + static_cast<long>(i));
                state.floors.erase(id);
                return forumAnswer(s, 1, "删除成功");
            }
            if (op != 0 && op != 1) return forumAnswer(s, 610002, "参数错误");
            // "extract" sets the featured mark and "top" the pinned one; setting a mark to the
            // value it has is accepted.
            thread[what == "extract" ? "is_good" : "is_top"] = op == 1;
            return forumAnswer(s, 1, "操作成功");
        }
        return forumAnswer(s, 610008, "该帖已被删除");
    }
    static SandboxReply deleteThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        return moderated(state, s, r, "delete");
    }
    static SandboxReply extractThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        return moderated(state, s, r, "extract");
    }
    static SandboxReply topThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        return moderated(state, s, r, "top");
    }

    // Mutes a user in a group, for the group's moderator only.
    static SandboxReply banUser(State& state, const SandboxServer* s, const SandboxRequest& r) {
        // A group without moderators, which includes an unknown one, refuses everybody with
        // 610010. Permission is checked before the length and reason.
        const long userId = number(r.field("user_id"), -1), groupId = number(r.field("group_id"), -1);
        const long length = number(r.field("length"), 0);
        std::lock_guard<std::mutex> guard(state.lock);
        if (!state.moderates(state.user(r), groupId)) return forumAnswer(s, 610010, "没有权限");
        if (length <= 0 || r.field("reason").empty()) return forumAnswer(s, 610002, "参数错误");
        state.banned.insert({userId, groupId});
        // Recorded as user, group and length for bans(): user 2101 in group 3 for 7 gives "2101@3
        // 7". A repeated ban adds another line here, while the banned set keeps one pair.
        state.bans.push_back(std::to_string(userId) + "@" + std::to_string(groupId) + " " + std::to_string(length));
        return forumAnswer(s, 1, "禁言成功");
    }

    static SandboxReply reportThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long id = number(r.field("thread_id"), -1), reason = number(r.field("reason_type"), 0);
        std::lock_guard<std::mutex> guard(state.lock);
        // Reasons run from 1 to 4, and a missing one parses as 0. A valid report on an existing
        // thread is confirmed without being stored.
        if (reason < 1 || reason > 4) return forumAnswer(s, 610002, "请选择举报原因");
        for (const auto& thread : state.threads)
            if (thread.value("id", 0L) == id) return forumAnswer(s, 1, "举报成功");
        return forumAnswer(s, 610008, "该帖已被删除");
    }

    // A moderator application: the signed-in user's, for a known group, with the photo's storage
    // id and a statement; one a user and group.
    static SandboxReply moderationRequest(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long groupId = number(r.field("group_id"), -1), storage = number(r.field("storage_id"), 0);
        std::lock_guard<std::mutex> guard(state.lock);
        const std::string user = state.user(r);
        if (user.empty()) return forumAnswer(s, 610011, "请先登录");
        // Here an unknown group answers code 0, as do the refusals below, where other routes give
        // 610001.
        if (!state.group(groupId)) return forumAnswer(s, 0, "小组不存在");
        if (storage <= 0 || r.field("realname").empty() || r.field("id_card_number").empty() || r.field("words").empty())
            return forumAnswer(s, 0, "申请信息不完整");
        // The space added to this key when comparing matters: without it, an application for group
        // 12 would begin with the key for group 1 and block it. rfind from position 0 tests the
        // beginning of the text alone.
        const std::string key = user + "@" + std::to_string(groupId);
        for (const auto& application : state.applications)
            if (application.rfind(key + " ", 0) == 0) return forumAnswer(s, 0, "你已提交过该小组的申请，请等待审核");
        state.applications.push_back(key + " " + r.field("realname"));
        return forumAnswer(s, 1, "申请已提交");
    }

    // Refusals come in a fixed order: unknown group, muted group, incomplete profile, bad vote,
    // then missing text. The thread id is taken after them, so a refused request uses up no number
    // and adds no row.
    static SandboxReply addThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        long group = number(r.field("forum_group_id"), -1);
        std::string name = r.field("name"), content = r.field("content");
        std::lock_guard<std::mutex> guard(state.lock);
        bool known = false;
        known = state.group(group) != nullptr;
        if (!known) return forumAnswer(s, 610001, "小组不存在");
        if (state.muted.count(group)) return forumAnswer(s, 610009, "您已被禁言");
        if (state.profileCode != 0) return forumAnswer(s, state.profileCode, "请完善资料");
        // A vote thread (type 2) carries its title, description and options in "vote_data".
        nlohmann::json vote = nlohmann::json::object();
        if (r.field("thread_type") == "2") {
            // Parsed without exceptions, so malformed text yields a value that is not an object
            // and is refused on the next line.
            vote = nlohmann::json::parse(r.field("vote_data"), nullptr, false);
            if (!vote.is_object()) return forumAnswer(s, 610002, "投票内容不对");
            name = vote.value("title", "");
            content = vote.value("describe", "");
            nlohmann::json options = nlohmann::json::array();
            for (const auto& option : vote.value("options", nlohmann::json::array())) {
                // Blank options are dropped before they are counted: three options with one blank
                // leave two, which is enough. A vote that sent ten with two blank would pass as
                // eight.
                if (!option.is_object() || option.value("content", "").empty()) continue;
                nlohmann::json row = {{"content", option.value("content", "")}, {"votes", 0}};
                const std::string image = option.value("image_id", "");
                if (!image.empty()) row["img"] = "{{base}}/uploads/" + image + ".jpg";
                options.push_back(row);
            }
            if (options.size() < 2 || options.size() > 8) return forumAnswer(s, 610002, "投票选项须为2至8个");
            // Replaces the request's form by the fields the thread will show. The right side is
            // built from the old vote before the assignment takes effect, so multiple and validity
            // are still readable.
            vote = {{"thread_type", 2},
                    {"vote_options", options},
                    {"is_voted", false},
                    {"vote_multiple", vote.value("multiple", 0)},
                    {"vote_validity", vote.value("validity", "")}};
        }
        // Checked after the vote branch, so a vote's title and description must be filled as well.
        if (name.empty() || content.empty()) return forumAnswer(s, 610002, "标题和内容不能为空");
        nlohmann::json photos = nlohmann::json::array();
        std::string list = r.field("photo_list");
        // Splits on commas and skips blanks: "a,,b" gives two photos. After a trailing comma,
        // start equals the size, where substr still returns an empty text; the bound keeps it from
        // going further, where it would throw.
        for (size_t start = 0; !list.empty() && start <= list.size();) {
            size_t comma = list.find(',', start);
            std::string id = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            // Each photo at the address its upload answered.
            if (!id.empty()) photos.push_back({{"id", id}, {"img", WebRoutes::uploadAddress(id)}});
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        long id = state.nextId++;
        state.added += 1;
        nlohmann::json thread = {{"id", id},
                                 {"thread_id", id},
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
        // An ordinary thread has an empty vote object, so nothing is merged; a vote adds its type,
        // options and settings as fields of the thread.
        for (const auto& [key, value] : vote.items()) thread[key] = value;
        // Goes in front because the list is kept newest first.
        state.threads.insert(state.threads.begin(), thread);
        return forumAnswer(s, 1, "发布成功", {{"thread_id", id}});
    }

    // One thread with its floors, by id, ten floors a page after the cursor (the last post id
    // the client holds); the featured floors come with every page.
    static SandboxReply postBrowse(State& state, const SandboxServer* s, const SandboxRequest& r) {
        long id = number(r.field("thread_id"), -1), cursor = number(r.field("cursor"), 0);
        std::lock_guard<std::mutex> guard(state.lock);
        for (const auto& thread : state.threads) {
            if (thread.value("id", 0L) != id) continue;
            // Indexing creates an empty list for a thread nobody has answered yet.
            const auto& floors = state.floors[id];
            nlohmann::json shown = state.listed(thread), list = nlohmann::json::array(), good = nlohmann::json::array();
            shown["posts"] = floors.size();
            // Post ids rise in floor order, so comparing works even when the cursor's floor has
            // been deleted. With floors 90001 to 90023 and cursor 90010, the page starts at 90011.
            size_t from = 0;
            while (cursor > 0 && from < floors.size() && floors[from].value("post_id", 0L) <= cursor) ++from;
            for (size_t i = from; i < floors.size() && i < from + ForumRoutes::kPageSize; ++i) list.push_back(floors[i]);
            // Taken from every floor of the thread, so a featured floor may appear both here and
            // in the page's list.
            for (const auto& floor : floors)
                if (floor.value("is_good", false)) good.push_back(floor);
            const bool more = from + ForumRoutes::kPageSize < floors.size();
            return forumAnswer(s, 1, "",
                               {{"thread", shown},
                                {"post_list", {{"list", list}, {"page", cursor > 0 ? 2 : 1}, {"has_more", more ? 1 : 0}}},
                                {"good_list", good},
                                {"is_admin", state.moderates(state.user(r), thread.value("group", 0L)) ? 1 : 0},
                                {"share", {{"title", thread.value("name", "")}, {"url", thread.value("m_url", "")}}}});
        }
        return forumAnswer(s, 610008, "帖子已删除");
    }

    // A new floor at the end of its thread: the user's, with the photos of its list.
    static SandboxReply addPost(State& state, const SandboxServer* s, const SandboxRequest& r) {
        long id = number(r.field("thread_id"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        for (const auto& thread : state.threads) {
            if (thread.value("id", 0L) != id) continue;
            // The mute goes by the thread's group and is checked, like the profile, before a post
            // id is taken.
            if (state.muted.count(thread.value("group", 0L))) return forumAnswer(s, 610009, "您已被禁言");
            if (state.profileCode != 0) return forumAnswer(s, state.profileCode, "请完善资料");
            auto& floors = state.floors[id];
            long postId = state.nextPostId++;
            nlohmann::json photos = nlohmann::json::array();
            std::string list = r.field("photo_list");
            for (size_t start = 0; !list.empty() && start <= list.size();) {
                size_t comma = list.find(',', start);
                std::string photo = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                // Added floors show the sample pictures in turn: the first photo gets photo-1, the
                // second photo-2, the third photo-3, and the fourth photo-1 again. The id stays
                // the one the client sent.
                if (!photo.empty())
                    photos.push_back(
                        {{"id", photo}, {"img", picture("forum/photo-" + std::to_string(photos.size() % 3 + 1) + ".png")}});
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            // Appended with the highest post id so far, which keeps the ids rising. is_owner marks
            // the floor as the user's own, and deletePost asks for that mark.
            floors.push_back({{"post_id", postId},
                              {"floor", static_cast<long>(floors.size()) + 1},
                              {"user_name", "我"},
                              {"avatar", picture("avatar/student-01.png")},
                              {"user_role", 2},
                              {"content", r.field("content")},
                              {"time_tip", "刚刚"},
                              {"zans", 0},
                              {"is_zan", false},
                              {"is_owner", true},
                              {"comments", 0},
                              {"has_comment", false},
                              {"comment_list", {{"list", nlohmann::json::array()}}},
                              {"photo_list", photos}});
            state.postsAdded += 1;
            return forumAnswer(s, 1, "回复成功", {{"post_id", postId}});
        }
        return forumAnswer(s, 610008, "帖子已删除");
    }

    // A floor's praise (post type 2) by the user, on or off; a thread's (1) is only counted.
    static SandboxReply praiseThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long id = number(r.field("thread_id"), -1), op = number(r.field("op"), -1);
        if (op != 0 && op != 1) return forumAnswer(s, 610002, "参数错误");
        std::lock_guard<std::mutex> guard(state.lock);
        // A missing or malformed type counts as 2, a floor. For type 1 the id is matched against
        // threads, for the others against post ids.
        if (number(r.field("post_type"), 2) == 1) {
            for (auto& thread : state.threads) {
                if (thread.value("id", 0L) != id) continue;
                if (state.muted.count(thread.value("group", 0L))) return forumAnswer(s, 610009, "您已被禁言");
                if (state.profileCode != 0) return forumAnswer(s, state.profileCode, "请完善资料");
                // Goes on only if the mark is the opposite of the one asked for. Praise on an
                // unmarked thread compares false with false and passes; a second one compares true
                // with false and is refused, so the count moves by one for each real change.
                if (thread.value("is_zan", false) != (op == 0)) return forumAnswer(s, 610003, "重复操作");
                thread["is_zan"] = op == 1;
                thread["zans"] = thread.value("zans", 0L) + (op == 1 ? 1 : -1);
                return forumAnswer(s, 1, "");
            }
            return forumAnswer(s, 610008, "该帖已被删除");
        }
        // The request names no thread for the floor, so every thread's floors are searched; post
        // ids are unique across threads.
        for (auto& [thread, floors] : state.floors) {
            for (auto& floor : floors) {
                if (floor.value("post_id", 0L) != id) continue;
                // A floor does not know its group; it is found through the thread whose id is the
                // key.
                for (const auto& t : state.threads)
                    if (t.value("id", 0L) == thread && state.muted.count(t.value("group", 0L)))
                        return forumAnswer(s, 610009, "您已被禁言");
                if (state.profileCode != 0) return forumAnswer(s, state.profileCode, "请完善资料");
                if (floor.value("is_zan", false) != (op == 0)) return forumAnswer(s, 610003, "重复操作");
                floor["is_zan"] = op == 1;
                floor["zans"] = floor.value("zans", 0L) + (op == 1 ? 1 : -1);
                return forumAnswer(s, 1, "");
            }
        }
        return forumAnswer(s, 610008, "帖子已删除");
    }

    // A thread's collection by the user, on or off.
    static SandboxReply collectThread(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long id = number(r.field("thread_id"), -1), op = number(r.field("op"), -1);
        if (op != 0 && op != 1) return forumAnswer(s, 610002, "参数错误");
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto& thread : state.threads) {
            if (thread.value("id", 0L) != id) continue;
            // Collecting twice or dropping an uncollected thread is accepted, as the set stays the
            // same. An unknown thread gives 610008, the code on which ForumCommunityRoutes falls
            // back to the member's own data when its outside handler returns it.
            if (op == 1) state.collected.insert(id);
            else state.collected.erase(id);
            thread["is_collected"] = op == 1;
            return forumAnswer(s, 1, op == 1 ? "收藏成功" : "取消收藏成功");
        }
        return forumAnswer(s, 610008, "该帖已被删除");
    }

    // One floor with its replies, ten a page after the cursor (the last comment id held).
    static SandboxReply commentBrowse(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long postId = number(r.field("post_id"), -1), cursor = number(r.field("cursor"), 0);
        std::lock_guard<std::mutex> guard(state.lock);
        for (const auto& [threadId, floors] : state.floors) {
            for (const auto& floor : floors) {
                if (floor.value("post_id", 0L) != postId) continue;
                const auto& all = state.replies[postId];
                // The answer changes a copy of the floor, with its count and three-reply preview
                // taken from the full reply list, so they match the replies held now.
                nlohmann::json post = floor, list = nlohmann::json::array(), first = nlohmann::json::array();
                post["comments"] = all.size();
                for (size_t i = 0; i < all.size() && i < 3; ++i) first.push_back(all[i]);
                post["comment_list"] = {{"list", first}};
                // Skips replies up to the cursor by id, which rises in list order. The cursor's
                // reply need not exist any more.
                size_t from = 0;
                while (cursor > 0 && from < all.size() && all[from].value("comment_id", 0L) <= cursor) ++from;
                for (size_t i = from; i < all.size() && i < from + ForumRoutes::kPageSize; ++i) list.push_back(all[i]);
                // The group decides is_admin and is reached through the floor's thread; 0 stands
                // if that thread is not found.
                long group = 0;
                for (const auto& t : state.threads)
                    if (t.value("id", 0L) == threadId) group = t.value("group", 0L);
                return forumAnswer(s, 1, "",
                                   {{"post", post},
                                    {"list", list},
                                    {"has_more", from + ForumRoutes::kPageSize < all.size() ? 1 : 0},
                                    {"is_admin", state.moderates(state.user(r), group) ? 1 : 0}});
            }
        }
        return forumAnswer(s, 610008, "该评论已被删除");
    }

    // A reply under a floor, answering the floor (comment id 0) or one of its replies.
    static SandboxReply addComment(State& state, const SandboxServer* s, const SandboxRequest& r) {
        // A comment_id of 0 answers the floor itself and a higher one a reply. A missing one
        // becomes -1 and is refused together with empty content.
        const long postId = number(r.field("post_id"), -1), answered = number(r.field("comment_id"), -1);
        const std::string content = r.field("content");
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto& [threadId, floors] : state.floors) {
            for (auto& floor : floors) {
                if (floor.value("post_id", 0L) != postId) continue;
                for (const auto& t : state.threads)
                    if (t.value("id", 0L) == threadId && state.muted.count(t.value("group", 0L)))
                        return forumAnswer(s, 610009, "您已被禁言");
                if (state.profileCode != 0) return forumAnswer(s, state.profileCode, "请完善资料");
                if (content.empty() || answered < 0) return forumAnswer(s, 610002, "回复内容不能为空");
                auto& all = state.replies[postId];
                // The first fifty numbers after the post id times 100 are left to seeded replies.
                // On floor 90001 the first added reply gets 9000100 + 50 + 1 = 9000151, above the
                // seeded ones, so it sorts last for the cursor.
                nlohmann::json reply = {{"comment_id", postId * 100 + 50 + state.nextCommentId++},
                                        {"post_id", postId},
                                        {"user_name", "我"},
                                        {"content", content},
                                        {"user_role", 2},
                                        {"time_tip", "刚刚"},
                                        {"is_owner", true}};
                // The answered reply must be on the same floor. If it is missing, the request is
                // refused before the new reply is stored.
                if (answered > 0) {
                    bool found = false;
                    for (const auto& other : all)
                        if (other.value("comment_id", 0L) == answered) {
                            reply["commented_user"] = {{"user_name", other.value("user_name", "")}};
                            found = true;
                        }
                    if (!found) return forumAnswer(s, 610008, "该评论已被删除");
                }
                all.push_back(reply);
                // The floor carries its own count and preview of the three oldest replies, which
                // postBrowse sends as stored, so both are renewed after the push.
                floor["comments"] = all.size();
                floor["has_comment"] = true;
                nlohmann::json first = nlohmann::json::array();
                for (size_t i = 0; i < all.size() && i < 3; ++i) first.push_back(all[i]);
                floor["comment_list"] = {{"list", first}};
                return forumAnswer(s, 1, "回复成功", {{"comment_id", reply["comment_id"]}});
            }
        }
        return forumAnswer(s, 610008, "该评论已被删除");
    }

    // Deletes the user's own reply, or any reply for the moderator of the thread's group.
    static SandboxReply deleteComment(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long id = number(r.field("comment_id"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto& [postId, all] : state.replies) {
            for (size_t i = 0; i < all.size(); ++i) {
                if (all[i].value("comment_id", 0L) != id) continue;
                // A reply knows its floor alone, so the group is traced from floor to thread to
                // group. If one of these is gone, the group stays 0.
                long group = 0;
                for (const auto& [threadId, floors] : state.floors)
                    for (const auto& floor : floors)
                        if (floor.value("post_id", 0L) == postId)
                            for (const auto& t : state.threads)
                                if (t.value("id", 0L) == threadId) group = t.value("group", 0L);
                // The author needs no moderator's right: addComment marks its replies with
                // is_owner, and seeded ones lack the mark.
                if (!all[i].value("is_owner", false) && !state.moderates(state.user(r), group))
                    return forumAnswer(s, 610010, "没有权限");
                all.erase(all.begin() + static_cast<long>(i));
                return forumAnswer(s, 1, "删除成功");
            }
        }
        return forumAnswer(s, 610008, "该评论已被删除");
    }

    // Deletes the user's own floor; another's floor only for a moderator, whom the data names none.
    static SandboxReply deletePost(State& state, const SandboxServer* s, const SandboxRequest& r) {
        const long id = number(r.field("post_id"), -1);
        std::lock_guard<std::mutex> guard(state.lock);
        for (auto& [thread, floors] : state.floors) {
            for (size_t i = 0; i < floors.size(); ++i) {
                if (floors[i].value("post_id", 0L) != id) continue;
                // Goes by the floor's mark alone, which addPost sets; seeded floors lack it and
                // are refused for every user.
                if (!floors[i].value("is_owner", false)) return forumAnswer(s, 610010, "没有权限");
                floors.erase(floors.begin() + static_cast<long>(i));
                return forumAnswer(s, 1, "删除成功");
            }
        }
        return forumAnswer(s, 610008, "回帖已删除");
    }

    // A thread's body as its mobile page: the text in paragraphs, then the photos.
    static SandboxReply threadBody(State& state, const SandboxServer* s, const SandboxRequest& r) {
        long id = number(r.field("thread_id"), -1);
        // Works character by character, so an ampersand it writes is not escaped again. A line
        // break closes one paragraph and opens the next, which fits because the caller wraps the
        // text in a paragraph: "a\nb" becomes two.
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
        std::lock_guard<std::mutex> guard(state.lock);
        for (const auto& thread : state.threads) {
            if (thread.value("id", 0L) != id) continue;
            std::string html =
                "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width\">"
                "<style>body{margin:0;font:16px sans-serif;color:#424242;line-height:1.6}img{width:100%;margin:6px 0}"
                "a{color:#ff6c00}</style></head><body><p>" +
                escaped(thread.value("content", "")) + "</p>";
            // Addresses are escaped as well, because they stand inside a quoted attribute; the
            // base placeholder has no character that escaping changes.
            for (const auto& photo : thread.value("photo_list", nlohmann::json::array()))
                html += "<img src=\"" + escaped(photo.value("img", "")) + "\">";
            html += "<p><a href=\"{{base}}/pages/news-article.html\">更多学习资料</a></p></body></html>";
            // The page does not pass through forumAnswer, so it replaces the placeholder itself,
            // in the photo addresses and the link.
            const std::string token = "{{base}}", base = s->baseURL();
            for (size_t at = html.find(token); at != std::string::npos; at = html.find(token, at + base.size()))
                html.replace(at, token.size(), base);
            return SandboxReply{200, "text/html; charset=utf-8", html, {}};
        }
        // As a page and not a JSON answer, a missing thread is reported by the HTTP status.
        return SandboxReply{404, "text/html; charset=utf-8", "<html><body>帖子不存在</body></html>", {}};
    }
};

using ForumRouteHandler = SandboxReply (*)(ForumRoutes::State& state, const SandboxServer* s, const SandboxRequest& r);
// Rows pair a method and path with a handler of the common signature. Install walks this table, so
// a handler becomes reachable by getting a row here.
const SandboxRouteRow<ForumRouteHandler> kForumRoutes[] = {
    {"POST", "/forum/groupList", &ForumRouteHandlers::groupList},
    {"POST", "/forum/hotThread", &ForumRouteHandlers::hotThread},
    {"POST", "/forum/threadBrowse", &ForumRouteHandlers::threadBrowse},
    {"POST", "/forum/joinGroup", &ForumRouteHandlers::joinGroup},
    {"POST", "/forum/quitGroup", &ForumRouteHandlers::quitGroup},
    {"POST", "/forum/check_in", &ForumRouteHandlers::checkIn},
    {"POST", "/forum/deleteThread", &ForumRouteHandlers::deleteThread},
    {"POST", "/forum/extractThread", &ForumRouteHandlers::extractThread},
    {"POST", "/forum/topThread", &ForumRouteHandlers::topThread},
    {"POST", "/user/ban", &ForumRouteHandlers::banUser},
    {"POST", "/forum/reportThread", &ForumRouteHandlers::reportThread},
    {"POST", "/permission/moderation_request", &ForumRouteHandlers::moderationRequest},
    {"POST", "/forum/addThread", &ForumRouteHandlers::addThread},
    {"POST", "/forum/postBrowse", &ForumRouteHandlers::postBrowse},
    {"POST", "/forum/addPost", &ForumRouteHandlers::addPost},
    {"POST", "/forum/praiseThread", &ForumRouteHandlers::praiseThread},
    {"POST", "/forum/collectThread", &ForumRouteHandlers::collectThread},
    {"POST", "/forum/commentBrowse", &ForumRouteHandlers::commentBrowse},
    {"POST", "/forum/addComment", &ForumRouteHandlers::addComment},
    {"POST", "/forum/deleteComment", &ForumRouteHandlers::deleteComment},
    {"POST", "/forum/deletePost", &ForumRouteHandlers::deletePost},
    {"GET", "/forum/threadBody", &ForumRouteHandlers::threadBody},
};
}  // namespace

// Seeding finishes before the first route is registered, so it can fill the state without the
// lock.
std::shared_ptr<ForumRoutes> ForumRoutes::install(SandboxServer& server, UserOfToken userOfToken) {
    auto routes = std::make_shared<ForumRoutes>();
    auto state = std::make_shared<State>();
    state->userOf = std::move(userOfToken);
    routes->state_ = state;
    seedForumState(*state);
    // A plain pointer, so the server must outlive the bound handlers, including the copy in
    // collect_.
    const SandboxServer* s = &server;
    // Turns a table function into a server handler. The shared pointer is captured by value, so
    // the state stays alive for the handlers even if the returned object is dropped.
    auto bound = [state, s](ForumRouteHandler handle) -> SandboxHandler {
        return [state, s, handle](const SandboxRequest& r) { return handle(*state, s, r); };
    };
    // Keeps the collect handler apart from its route, bound to the same state, so calling it has
    // the same effect as the request.
    routes->collect_ = bound(&ForumRouteHandlers::collectThread);
    for (const auto& route : kForumRoutes) server.route(route.method, route.path, bound(route.handle));
    return routes;
}

// Takes precedence over userOf from the next request on; naming a token again replaces its user.
void ForumRoutes::setTokenUser(const std::string& authToken, const std::string& userNumber) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->tokenUsers[authToken] = userNumber;
}

// Returns a copy taken under the lock, so the caller can read it while requests go on. Entries
// have the form "user@group realname", in the order they arrived.
std::vector<std::string> ForumRoutes::applications() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->applications;
}

std::vector<std::string> ForumRoutes::bans() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->bans;
}

// A code other than 0 makes the posting and praising routes answer with it; 0 lets them through
// again.
void ForumRoutes::setProfileCode(long code) {
    std::lock_guard<std::mutex> guard(state_->lock);
    state_->profileCode = code;
}

// Rises when addPost succeeds and does not fall when a floor is deleted.
long ForumRoutes::postsAdded() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->postsAdded;
}

long ForumRoutes::threadsAdded() const {
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->added;
}
