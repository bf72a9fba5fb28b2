#pragma once
// One location fix at a time: starts updates, answers the first fix (or the failure) once and
// stops; after a failure the next ask makes a new location manager.

#include <functional>

#include "pay/sdk/network/VXPError.h"
#include "platform/location/CLLocationManager.h"

class VXPLocationHelper : public NSObject, public CLLocationManagerDelegate {
public:
    using Callback = std::function<void(CLLocationCoordinate2D coordinate, const Ref<VXPError>& error)>;
    void getNowLocationCooWithCallback(Callback callback);

    void locationManager_didUpdateLocations(const Ref<CLLocationManager>& manager,
                                            const std::vector<Ref<CLLocation>>& locations) override;
    void locationManager_didFailWithError(const Ref<CLLocationManager>& manager, const Ref<NSError>& error) override;

private:
    Ref<CLLocationManager> manager_;
    Callback callback_;
};
