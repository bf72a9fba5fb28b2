#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class DeviceTest : public UIKitTest {};

TEST_F(DeviceTest, ProximityReportsOnlyWhileMonitoredAndPostsEachChange) {
    auto device = UIDevice::currentDevice();
    int posts = 0;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        UIDeviceProximityStateDidChangeNotification, nullptr, nullptr, [&](const NSNotification&) { ++posts; });

    device->setProximityState(true);  // not monitored: ignored
    EXPECT_FALSE(device->proximityState());
    EXPECT_EQ(posts, 0);

    device->setProximityMonitoringEnabled(true);
    device->setProximityState(true);
    device->setProximityState(true);  // no change, no post
    EXPECT_TRUE(device->proximityState());
    EXPECT_EQ(posts, 1);

    // Monitoring off while close: the state drops back, and that is a change too.
    device->setProximityMonitoringEnabled(false);
    EXPECT_FALSE(device->proximityState());
    EXPECT_EQ(posts, 2);
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
}

}  // namespace
