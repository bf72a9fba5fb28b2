#pragma once
// The fixture of the IM tests: a fresh home (so fresh databases), the sandbox server with
// its IM service on loopback, and helpers to log in and wait for the worker queues.

#include <memory>

#include "im/core/Service/IMEnvironment.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/im/IMSandboxService.h"

// The two users most tests log in as and talk between.
inline const IMSandboxService::Account kA{"token-a", 1, 2, "Ann", ""};
inline const IMSandboxService::Account kB{"token-b", 2, 0, "Bo", ""};

class IMTest : public PlatformTest {
protected:
    static constexpr const char* kWord = "sandbox-word";
    void SetUp() override;
    void TearDown() override;
    // Starts the sandbox (HTTP and websocket) and points the IM settings at it.
    void startSandbox(bool websocket = true);
    // Runs the main loop until the five queues are idle and nothing is left to do.
    void settle(double realTimeout = 10);
    bool waitFor(const std::function<bool()>& done, double realTimeout = 10);
    Ref<VXIMService> service() { return VXIMManager::shareInstance()->imService; }
    Ref<VXIMStorage> storage() { return service()->imStorage(); }

    std::unique_ptr<SandboxServer> server;
    std::unique_ptr<IMSandboxService> im;
};
