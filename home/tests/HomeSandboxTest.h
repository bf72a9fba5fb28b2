#pragma once
// The home screens against the sandbox with the demo's home data: the client's hosts point at
// it, its pictures are served, statistics are drained before the test's home goes away.

#include <memory>

#include "foundation/statistics/VXLogReportManager.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxAPI.h"
#include "sandbox/api/SandboxHosts.h"

class HomeSandboxTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        api = std::make_unique<SandboxAPI>(server, Settings::shared()->string("network.signatureKey"));
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/home.json"), 0);
        SandboxPictures::serve(server);
        ASSERT_NE(server.start(), 0);
        ASSERT_GT(SandboxHosts::pointSettingsAt(server.baseURL()), 0);
        auto defaults = NSUserDefaults::standardUserDefaults();
        defaults->setInteger(3, "TestSegment");
        for (const char* key : {"baseUrl", "securityBaseUrl", "mobileUrl"}) defaults->setObject(Json(server.baseURL()), key);
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
        server.stop();
    }
    // Analytics events of that id (and label, when given).
    static size_t events(const std::string& id, const std::optional<std::string>& label = std::nullopt) {
        size_t n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id && (!label || e.label == label);
        return n;
    }
    bool waitForRequests(const std::string& path, size_t count) {
        return runUntil([&] {
            runUntilIdle();
            return server.requests(path).size() >= count;
        });
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};
