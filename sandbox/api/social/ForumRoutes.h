#pragma once
// The sandbox's forum: groups and banners, the hot threads by page, a group's threads by the last
// thread's id (its bulletins and pinned threads, all or the featured ones), joining, quitting and a
// daily check-in per user, the moderator's feature, pin, delete and mute (refused to anyone the data
// does not name as the group's moderator), moderator applications, reports, new threads and floors, and a thread with its floors and its body page (HTML, by thread id). A new thread or vote
// (its options with their uploaded photos) joins its group's list and the hot list at their heads; the user is muted in the groups the data marks so (610009), and a test may set the profile state the
// server reports for the next threads (nickname taken: 800053, 800054; no avatar: 800055).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/SandboxServer.h"

class ForumRoutes {
public:
    // Who a request's token belongs to ("" for none): the account routes answer.
    using UserOfToken = std::function<std::string(const std::string& authToken)>;
    static std::shared_ptr<ForumRoutes> install(SandboxServer& server, UserOfToken userOfToken = {});
    static constexpr long kPageSize = 10;
    // 0 (complete), 800053, 800054 or 800055.
    void setProfileCode(long code);
    long threadsAdded() const;
    // Floors added through "/forum/addPost".
    long postsAdded() const;
    // A test names the user of a token without signing in.
    void setTokenUser(const std::string& authToken, const std::string& userNumber);
    // Users muted in a group through "/user/ban", as "user@group" with the length in seconds.
    std::vector<std::string> bans() const;
    // Moderator applications, as "user@group realname".
    std::vector<std::string> applications() const;

    // "/forum/collectThread" on the forum's own threads, for a route that answers it for more.
    const SandboxHandler& collectThreadHandler() const { return collect_; }

    struct State;

private:
    std::shared_ptr<State> state_;
    SandboxHandler collect_;
};
