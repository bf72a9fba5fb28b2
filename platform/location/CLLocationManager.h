#pragma once
// The platform's location manager: location and heading updates to a delegate on the main
// queue (see LocationDevice for where fixes come from), the authorisation requests and the
// current authorisation status.

#include <vector>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"

class CLLocationManager;
class LocationSession;

class CLLocationManagerDelegate {
public:
    virtual ~CLLocationManagerDelegate() = default;
    virtual void locationManager_didUpdateLocations(const Ref<CLLocationManager>& manager,
                                                    const std::vector<Ref<CLLocation>>& locations) {
        (void)manager, (void)locations;
    }
    virtual void locationManager_didUpdateHeading(const Ref<CLLocationManager>& manager, const Ref<CLHeading>& heading) {
        (void)manager, (void)heading;
    }
    virtual void locationManager_didFailWithError(const Ref<CLLocationManager>& manager, const Ref<NSError>& error) {
        (void)manager, (void)error;
    }
    virtual void locationManager_didChangeAuthorizationStatus(const Ref<CLLocationManager>& manager,
                                                              CLAuthorizationStatus status) {
        (void)manager, (void)status;
    }
};

class CLLocationManager : public NSObject {
public:
    ~CLLocationManager() override;

    Weak<CLLocationManagerDelegate> delegate;
    CLLocationAccuracy desiredAccuracy = kCLLocationAccuracyBest;
    CLLocationDistance distanceFilter = kCLDistanceFilterNone;

    void startUpdatingLocation();
    void stopUpdatingLocation();
    void startUpdatingHeading() { headingUpdates_ = true; }
    void stopUpdatingHeading() { headingUpdates_ = false; }
    // Asks once (the dialog); the delegate hears the new status on the main queue.
    void requestWhenInUseAuthorization() { requestAuthorization("whenInUse"); }
    void requestAlwaysAuthorization() { requestAuthorization("always"); }
    // The last fix this manager received, or nil.
    Ref<CLLocation> location() const;

    static CLAuthorizationStatus authorizationStatus();
    static bool locationServicesEnabled() { return true; }
    static bool headingAvailable() { return true; }

private:
    void requestAuthorization(const std::string& what);
    Ref<LocationSession> session_;
    bool headingUpdates_ = false;
};
