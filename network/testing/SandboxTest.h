#pragma once
// A test against the local sandbox, on a harness of the platform (`PlatformTest`, or `UIKitTest`
// for screens): the server started with its API routes and the client pointed at it as a tester
// does. On tear-down the singletons are reset before the server stops, so no request outlives it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/NSObject.h"
#include "platform/testing/PlatformTest.h"
#include "sandbox/api/SandboxAPI.h"

template <class Harness = PlatformTest> class SandboxTest : public Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
    }
    void TearDown() override {
        this->runUntilIdle();
        Singletons::resetAll();
        server.stop();
        afterServerStopped();
        Harness::TearDown();
    }
    // What a test started beside the sandbox (a second server, its databases) ends here, once the
    // client's singletons are gone.
    virtual void afterServerStopped() {}

    // Until the sandbox has seen `count` requests of `path`.
    bool waitForRequests(const std::string& path, size_t count = 1) {
        return this->runUntil([&] { return server.requests(path).size() >= count; });
    }

    // The latest request of `path`; a failure, and an empty request, when none came.
    SandboxRequest last(const std::string& path) {
        auto list = server.requests(path);
        EXPECT_FALSE(list.empty()) << path;
        return list.empty() ? SandboxRequest{} : list.back();
    }
    // Whether the request carried the field at all (an empty one included).
    static bool has(const SandboxRequest& r, const std::string& name) {
        for (auto& [k, v] : r.fields)
            if (k == name) return true;
        return false;
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};
