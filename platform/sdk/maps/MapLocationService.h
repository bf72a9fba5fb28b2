#pragma once
// The map SDK's location service: started and stopped by its owner, it keeps the user's
// location (fix and heading) and tells its delegate on the main queue; the fixes come from
// the device behind the location permission (platform/location/LocationDevice.h).

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/sdk/maps/MapAnnotation.h"

class LocationSession;

class MapLocationServiceDelegate {
public:
    virtual ~MapLocationServiceDelegate() = default;
    virtual void willStartLocatingUser() {}
    virtual void didStopLocatingUser() {}
    virtual void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) { (void)userLocation; }
    virtual void didUpdateUserHeading(const Ref<MapUserLocation>& userLocation) { (void)userLocation; }
    virtual void didFailToLocateUserWithError(const Ref<NSError>& error) { (void)error; }
};

class MapLocationService : public NSObject {
public:
    ~MapLocationService() override;
    Weak<MapLocationServiceDelegate> delegate;
    void startUserLocationService();
    void stopUserLocationService();
    bool isRunning() const;
    // Its location is nil until the first fix.
    const Ref<MapUserLocation>& userLocation() const { return userLocation_; }

private:
    Ref<LocationSession> session_;
    Ref<MapUserLocation> userLocation_ = make<MapUserLocation>();
};
