#include "platform/uikit/UIDevice.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/Settings.h"

Ref<UIDevice> UIDevice::currentDevice() { return Singletons::shared<UIDevice>(); }

std::string UIDevice::model() const { return Settings::shared()->string("device.model", "iPhone"); }
std::string UIDevice::systemVersion() const { return Settings::shared()->string("device.systemVersion", "9.3.5"); }
std::string UIDevice::name() const { return Settings::shared()->string("device.name", "iPhone"); }
std::string UIDevice::identifierForVendor() const {
    return Settings::shared()->string("device.identifierForVendor", "00000000-0000-4000-8000-000000000000");
}

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    NSNotificationCenter::defaultCenter()->postNotificationName(UIDeviceOrientationDidChangeNotification, self());
}

void UIDevice::setProximityMonitoringEnabled(bool enabled) {
    proximityMonitoring_ = enabled;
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
