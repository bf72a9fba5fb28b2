#pragma once
// A screen test against the local sandbox: the server started with its API routes, the client
// pointed at it as a tester does. A test lets go of its screens in `releaseScreens()`, which runs
// before the server stops, so no request of theirs outlives it.

#include <gtest/gtest.h>

#include <memory>

#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class SandboxUIKitTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        useSandboxEnvironment(server);
    }
    void TearDown() override {
        releaseScreens();
        runUntilIdle();
        server.stop();
        UIKitTest::TearDown();
    }
    virtual void releaseScreens() {}

    // Until no request is in flight and the last replies have been handled.
    void waitForRequests() {
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};
