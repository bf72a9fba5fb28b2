#pragma once
// The device: model, system name and version from the settings "device.model" and
// "device.systemVersion", the user interface idiom, and the orientation, whose change posts
// UIDeviceOrientationDidChangeNotification.

#include <string>

#include "platform/foundation/NSObject.h"

inline constexpr const char* UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";
inline constexpr const char* UIDeviceProximityStateDidChangeNotification = "UIDeviceProximityStateDidChangeNotification";

typedef enum {
    UIDeviceOrientationUnknown = 0,
    UIDeviceOrientationPortrait = 1,
    UIDeviceOrientationPortraitUpsideDown = 2,
    UIDeviceOrientationLandscapeLeft = 3,
    UIDeviceOrientationLandscapeRight = 4,
    UIDeviceOrientationFaceUp = 5,
    UIDeviceOrientationFaceDown = 6,
} UIDeviceOrientation;

typedef enum {
    UIUserInterfaceIdiomUnspecified = -1,
    UIUserInterfaceIdiomPhone = 0,
    UIUserInterfaceIdiomPad = 1,
} UIUserInterfaceIdiom;

class UIDevice : public NSObject {
public:
    static Ref<UIDevice> currentDevice();

    std::string model() const;
    std::string localizedModel() const { return model(); }
    std::string systemName() const { return "iOS"; }
    std::string systemVersion() const;
    std::string name() const;
    // A stable id for this installation ("device.identifierForVendor", else made once).
    std::string identifierForVendor() const;
    UIUserInterfaceIdiom userInterfaceIdiom() const { return UIUserInterfaceIdiomPhone; }

    UIDeviceOrientation orientation() const { return orientation_; }
    // The event source (or a test) turns the device; a change posts the notification, then
    // offers the orientation to the interface (UIApplication::deviceOrientationDidChange).
    void setOrientation(UIDeviceOrientation orientation);
    void beginGeneratingDeviceOrientationNotifications() { generating_++; }
    void endGeneratingDeviceOrientationNotifications() {
        if (generating_ > 0) generating_--;
    }
    bool isGeneratingDeviceOrientationNotifications() const { return generating_ > 0; }

    bool batteryMonitoringEnabled = false;
    // Proximity: the sensor reports only while monitoring is on; a change of the state posts
    // UIDeviceProximityStateDidChangeNotification. Turning monitoring off clears the state.
    bool proximityMonitoringEnabled() const { return proximityMonitoring_; }
    void setProximityMonitoringEnabled(bool enabled);
    bool proximityState() const { return proximityState_; }
    // The event source (or a test) reports the sensor; ignored while monitoring is off.
    void setProximityState(bool close);

private:
    void setProximityStateNow(bool close);
    UIDeviceOrientation orientation_ = UIDeviceOrientationPortrait;
    int generating_ = 0;
    bool proximityMonitoring_ = false;
    bool proximityState_ = false;
};
