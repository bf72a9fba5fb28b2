#pragma once
// The sandbox's forum: groups and banners, the hot threads by cursor, a group's threads by cursor,
// new threads, and a thread with its floors and its body page (HTML, by thread id). A new thread
// joins its group's list and the hot list at their heads; the user is muted in the groups the data marks so (610009), and a test may set the profile state the
// server reports for the next threads (nickname taken: 800053, 800054; no avatar: 800055).

#include <memory>

#include "sandbox/SandboxServer.h"

class ForumRoutes {
public:
    static std::shared_ptr<ForumRoutes> install(SandboxServer& server);
    static constexpr long kPageSize = 10;
    // 0 (complete), 800053, 800054 or 800055.
    void setProfileCode(long code);
    long threadsAdded() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
