#pragma once
// The follow graph: "focus/getFocusList" and "focus/getFansList" of a user, ten a page, each
// person with the asking student's own relation ("focus_type"), and "my_focus_type" between the
// student and that user; "focus/addFocus" / "focus/removeFocus" change the student's edges.

#include <memory>

#include "sandbox/SandboxServer.h"

class AccountRoutes;

void installFocusRoutes(SandboxServer& server, const std::shared_ptr<AccountRoutes>& accounts);
