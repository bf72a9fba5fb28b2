#pragma once
// The forum inbox of each signed-in token: the sample messages of every type (newest first, ids
// falling), ten a page after the "eid" given (0: the first page); "/message/setStatus" marks them
// read; "/forum/removeMsg" removes the listed ids (an id not in the inbox refuses the whole
// request) or, with "msg_ids" empty, every message.

#include <memory>
#include <string>

#include "sandbox/SandboxServer.h"

class ForumPersonalRoutes {
public:
    static constexpr long kPageSize = 10;
    static constexpr long kFirstMessageId = 70100;
    static std::shared_ptr<ForumPersonalRoutes> install(SandboxServer& server);

    // Messages left in a token's inbox, and how often it was marked read.
    size_t messagesLeft(const std::string& authToken) const;
    long readMarks(const std::string& authToken) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
