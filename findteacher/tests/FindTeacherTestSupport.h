#pragma once
// The fixture of the teacher-finding tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox with the feature's demo data.

#include <memory>
#include <string>

#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class FindTeacherTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/findteacher.json");
        ASSERT_GT(server.start(), 0);
        useSandboxEnvironment(server);
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
        server.stop();
    }
    bool waitForRequests(const std::string& path, size_t count = 1) {
        return runUntil([&] { return server.requests(path).size() >= count; });
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};
