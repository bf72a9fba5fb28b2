#pragma once
// The follow graph: "focus/getFocusList" and "focus/getFansList" of a user, ten a page, each
// person with the asking student's own relation ("focus_type"), and "my_focus_type" between the
// student and that user; "focus/addFocus" / "focus/removeFocus" change the student's edges.

#include <memory>
#include <span>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

// A person of the graph besides the students who sign in; the IM service knows each by this name,
// which is the one the follow lists show.
struct FocusPerson {
    const char* number;
    const char* role;
    const char* name;
};
std::span<const FocusPerson> focusPeople();

void installFocusRoutes(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts);
