#pragma once
// The fixture of the maps-and-location tests: the UIKit harness with fixed-advance text and the
// client in the custom environment against the loopback sandbox, which answers with the demo
// data of this feature; location is authorised and the device stands in Beijing.

#include <memory>
#include <string>

#include "network/testing/SandboxUIKitTest.h"
#include "platform/location/LocationDevice.h"
#include "platform/permissions/PermissionProvider.h"

class LocationTest : public SandboxUIKitTest {
protected:
    static constexpr CLLocationCoordinate2D kBeijing{39.9042, 116.4074};

    void SetUp() override {
        SandboxUIKitTest::SetUp();
        if (HasFatalFailure()) return;
        useFixedAdvanceText();
        loadSampleRoutes("location");
        permission()->status = PlatformAuthorizationAuthorizedWhenInUse;
        LocationDevice::shared()->moveTo(kBeijing);
    }
    static Ref<PermissionProvider> permission() { return PermissionProvider::forKind(PermissionKindLocation); }
};
