#include <gtest/gtest.h>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class DeviceTest : public UIKitTest {};

TEST_F(DeviceTest, ProximityReportsOnlyWhileMonitoredAndPostsEachChange) {
    auto device = UIDevice::currentDevice();
    int posts = 0;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(UIDeviceProximityStateDidChangeNotification, nullptr,
                                                                           nullptr, [&](const NSNotification&) { ++posts; });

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

namespace {

// The vendor id is one per installation: kept across launches (singletons reset), different
// for another installation (another home), and the setting wins when it is given.
TEST_F(DeviceTest, VendorIdentifierIsOnePerInstallation) {
    std::string first = UIDevice::currentDevice()->identifierForVendor();
    EXPECT_EQ(first.size(), 36u);
    Singletons::resetAll();
    EXPECT_EQ(UIDevice::currentDevice()->identifierForVendor(), first);

    PlatformHome::setPath(home() + "/other-install");
    EXPECT_NE(UIDevice::currentDevice()->identifierForVendor(), first);

    Settings::shared()->set("device.identifierForVendor", "6F1C2B9A-0D3E-4A5B-8C7D-1E2F3A4B5C6D");
    EXPECT_EQ(UIDevice::currentDevice()->identifierForVendor(), "6F1C2B9A-0D3E-4A5B-8C7D-1E2F3A4B5C6D");
}

}  // namespace

#include "platform/uikit/views/UIAccessibility+VoiceOver.h"

TEST_F(DeviceTest, TheScreenReaderRunsOnlyWhereTheDeviceSaysSo) {
    EXPECT_FALSE(UIAccessibilityIsVoiceOverRunning());
    Settings::shared()->set("device.voiceOverRunning", true);
    EXPECT_TRUE(UIAccessibilityIsVoiceOverRunning());
}
