#pragma once
// The member's own forum of each signed-in token: "/forum/myForum" (nickname, avatar, experience,
// the first previews of the collected and published threads and their totals), the full lists by
// "page" (five a page, from 1), "/forum/collectThread" ("op" 0 uncollects, 1 collects a thread the
// member's data knows), and the four message switches ("/forum/getMsgOpSwitch", all on at first;
// "/forum/setMsgOpSwitch" with "field" "1,2,3,4" and "open" 0 or 1). A token without a user gets
// an empty page (no nickname, no previews).

#include <functional>
#include <memory>
#include <string>

#include "sandbox/SandboxServer.h"

class ForumCommunityRoutes {
public:
    static constexpr long kPageSize = 5;
    using UserOfToken = std::function<std::string(const std::string& authToken)>;
    // `threadCollect` answers a collection of a thread the forum's pages show; the member's
    // collected list follows what it accepts.
    static std::shared_ptr<ForumCommunityRoutes> install(SandboxServer& server, UserOfToken userOfToken,
                                                         SandboxHandler threadCollect = {});

    // How many threads a token's member has collected; the master value of its switches.
    size_t collectedCount(const std::string& authToken) const;
    bool messagesOpen(const std::string& authToken) const;
    // A test names a token as a member's without signing in.
    void setTokenUser(const std::string& authToken, const std::string& userNumber);

    struct State;

private:
    std::shared_ptr<State> state_;
};
