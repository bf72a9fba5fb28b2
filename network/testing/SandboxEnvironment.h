#pragma once
// Tests that run the client against the local sandbox point it there the way a tester does: the
// custom environment, with both base addresses at the sandbox.

#include "platform/foundation/NSUserDefaults.h"
#include "sandbox/SandboxServer.h"

// `server` must be started: its address is read here.
inline void useSandboxEnvironment(const SandboxServer& server) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(3, "TestSegment");
    defaults->setString(server.baseURL(), "baseUrl");
    defaults->setString(server.baseURL(), "securityBaseUrl");
}
