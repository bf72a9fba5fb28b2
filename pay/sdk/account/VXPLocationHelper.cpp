/*
 * Turns the location manager's delegate calls into one answer per ask: the callback is stored,
 * updates start, and the first delegate call stops them and takes the callback.
 */
#include "pay/sdk/account/VXPLocationHelper.h"

#include <utility>

void VXPLocationHelper::getNowLocationCooWithCallback(Callback callback) {
    // A second ask before the answer replaces the first callback, which is then not called.
    callback_ = std::move(callback);
    if (!manager_) {
        manager_ = make<CLLocationManager>();
        manager_->delegate = std::static_pointer_cast<CLLocationManagerDelegate>(self<VXPLocationHelper>());
    }
    manager_->startUpdatingLocation();
}

void VXPLocationHelper::locationManager_didUpdateLocations(const Ref<CLLocationManager>& manager,
                                                           const std::vector<Ref<CLLocation>>& locations) {
    manager->stopUpdatingLocation();
    auto callback = std::exchange(callback_, nullptr);
    if (callback && !locations.empty()) callback(locations.back()->coordinate, nullptr);
}

void VXPLocationHelper::locationManager_didFailWithError(const Ref<CLLocationManager>& manager, const Ref<NSError>& error) {
    manager->stopUpdatingLocation();
    long code = error ? error->code : 0;
    // A null error counts as code 0, so localizedDescription is read only from a real error.
    std::string reason = code == 1 ? "访问被拒绝" : code == 0 ? "获取位置信息失败" : error->localizedDescription;
    auto callback = std::exchange(callback_, nullptr);
    // Cleared, like the callback, before the answer goes out, so a callback that asks again gets a
    // new manager and its new callback is kept.
    manager_ = nullptr;
    if (callback) callback({0, 0}, VXPError::errorWithCode(VXPError::errorCodeWithCode(code), reason));
}
