#pragma once
// The personal centre's own routes. Credits: "wenda/integralList" pages a signed-in student's
// history (newest first, ten a page, the total beside it; nobody signed in has none), and
// "wenda/signin" earns 5 credits once per student per run, refusing a second time with a message.
// Feedback: "message/feedback" keeps what it is sent and refuses an empty content or contact.

#include <memory>
#include <string>
#include <vector>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

class PersonalCentreRoutes {
public:
    static std::shared_ptr<PersonalCentreRoutes> install(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts);
    struct Feedback {
        std::string content, contact, netType, carrier;
    };
    std::vector<Feedback> feedback() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};
