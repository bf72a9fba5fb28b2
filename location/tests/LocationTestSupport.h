#pragma once
// The fixture of the maps-and-location tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox, which answers with the demo
// data of this feature; location is authorised and the device stands in Beijing.

#include <memory>
#include <string>

#include "foundation/statistics/VXLogReportManager.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/api/SandboxAPI.h"

class LocationTest : public UIKitTest {
protected:
    static constexpr CLLocationCoordinate2D kBeijing{39.9042, 116.4074};

    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        api = std::make_unique<SandboxAPI>(server, SignatureTool::applicationSigningKey());
        ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/location.json"), 0);
        ASSERT_GT(server.start(), 0);
        useSandboxEnvironment(server);
        permission()->status = PlatformAuthorizationAuthorizedWhenInUse;
        LocationDevice::shared()->moveTo(kBeijing);
    }
    void TearDown() override {
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
        server.stop();
    }
    static Ref<PermissionProvider> permission() { return PermissionProvider::forKind(PermissionKindLocation); }
    // Waits until the sandbox has seen `count` requests of `path`.
    bool waitForRequests(const std::string& path, size_t count = 1) {
        return runUntil([&] { return server.requests(path).size() >= count; });
    }

    SandboxServer server;
    std::unique_ptr<SandboxAPI> api;
};
