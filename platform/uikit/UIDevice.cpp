/*
 * Answers questions about the device from the settings, with fixed defaults, and keeps its
 * orientation and proximity state. State setters ignore an unchanged value, store a new one and
 * then post the notification, so observers already read the new state. The vendor id comes from
 * the settings, then from a kept file, and is generated last.
 */
#include "platform/uikit/UIDevice.h"

#include <filesystem>

#include "platform/foundation/NSData.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/foundation/NSUUID.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"

Ref<UIDevice> UIDevice::currentDevice() { return Singletons::shared<UIDevice>(); }

std::string UIDevice::model() const { return Settings::shared()->string("device.model", "iPhone"); }
std::string UIDevice::systemVersion() const { return Settings::shared()->string("device.systemVersion", "9.3.5"); }
std::string UIDevice::name() const { return Settings::shared()->string("device.name", "iPhone"); }
std::string UIDevice::identifierForVendor() const {
    std::string configured = Settings::shared()->string("device.identifierForVendor");
    // A configured id wins and is not written to the file.
    if (!configured.empty()) return configured;
    // Made once per installation and kept beside the app's other data, so two installs never
    // share one id and one install keeps its id across launches.
    std::string path = NSHomeDirectory() + "/Library/identifierForVendor";
    // An empty file counts as missing.
    if (auto kept = NSStringWithContentsOfFile(path); kept && !kept->empty()) return *kept;
    std::string made = NSUUID::UUID().UUIDString();
    std::error_code ignored;
    std::filesystem::create_directories(NSHomeDirectory() + "/Library", ignored);
    // If the write fails the new id is still returned, but a later call may make a different one.
    if (!NSStringWriteToFile(made, path, true)) NSLog("identifierForVendor: not kept at {}", path);
    return made;
}

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    NSNotificationCenter::defaultCenter()->postNotificationName(UIDeviceOrientationDidChangeNotification, self());
    // Then the interface follows, when what is shown allows it.
    if (Singletons::exists<UIApplication>()) UIApplication::sharedApplication()->deviceOrientationDidChange(orientation);
}

void UIDevice::setProximityMonitoringEnabled(bool enabled) {
    proximityMonitoring_ = enabled;
    // Goes past the monitoring check in setProximityState, which would now refuse the call.
    if (!enabled) setProximityStateNow(false);
}

void UIDevice::setProximityState(bool close) {
    if (proximityMonitoring_) setProximityStateNow(close);
}

void UIDevice::setProximityStateNow(bool close) {
    if (close == proximityState_) return;
    proximityState_ = close;
    NSNotificationCenter::defaultCenter()->postNotificationName(UIDeviceProximityStateDidChangeNotification, self());
}
