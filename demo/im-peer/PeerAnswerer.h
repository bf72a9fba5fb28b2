#pragma once
// The demo peer's answers: each text another user sends it, alone or in a group it belongs to,
// gets a text back in the same chat. Messages older than the peer's login are history and stay
// unanswered.

#include <vector>

#include "im/core/Models/IMMessage.h"
#include "im/core/Service/IMDelegates.h"
#include "platform/foundation/NSObject.h"

class PeerAnswerer : public NSObject, public IMReceiveNewMessageDelegate {
public:
    PeerAnswerer(long self, long since) : self_(self), since_(since) {}
    void didReceiveNewMessages(const std::vector<Ref<IMMessage>>& messages) override;

    // The answer to a message, or none when the peer leaves it alone.
    Ref<IMMessage> answerTo(const Ref<IMMessage>& message) const;

private:
    long self_;
    long since_;
};
