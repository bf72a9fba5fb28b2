#pragma once
// Tests that run the client against the local sandbox point it there the way a tester does: the
// custom environment, with both base addresses at the sandbox. The IM service's test host and the
// statistics upload (a day's log goes out once the clock is on another day) are outside the
// machine: unless a test brings a sandbox of its own for them (and points them there after this),
// they are a loopback port nothing listens on, so their calls are refused at once instead of each
// waiting five seconds for a name lookup that never answers, and no test reaches out.

#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "sandbox/SandboxServer.h"

// `server` must be started: its address is read here.
inline void useSandboxEnvironment(const SandboxServer& server) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setInteger(3, "TestSegment");
    defaults->setString(server.baseURL(), "baseUrl");
    defaults->setString(server.baseURL(), "securityBaseUrl");
    Settings::shared()->set("im.apiBaseURL.test", "http://127.0.0.1:9");
    Settings::shared()->set("im.socketURL.test", "ws://127.0.0.1:9/ws");
    Settings::shared()->set("network.logUploadUrl", "http://127.0.0.1:9/logwebrequest/upload");
    Settings::shared()->set("store.serviceURL", server.baseURL());  // the store's receipts (sandbox/api/money)
}
