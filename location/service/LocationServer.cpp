/*
 * Keeps the client's current coordinate and tells the rest of the app how a fix ended. A start
 * runs the map SDK's location service, whose delegate callbacks stop it again, so each start ends
 * after its first fix or error. A fix is stored both in this object and in UserDefaultTool before
 * the success notification goes out. The search coordinate is refreshed separately through
 * BaiduLocationHelper and does not touch the fix kept here.
 */
#include "location/service/LocationServer.h"

#include <string>

#include "app/Base/UserDefaultTool.h"
#include "location/service/BaiduLocationHelper.h"
#include "location/maps/LBSMapSupport.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/location/CLLocationManager.h"
#include "platform/uikit/UIApplication.h"

namespace {
void post(const char* name) { NSNotificationCenter::defaultCenter()->postNotificationName(name); }
}  // namespace

Ref<LocationServer> LocationServer::shareInstance() { return Singletons::shared<LocationServer>(); }

// The service is created on the first start and reused afterwards, so a later start keeps the last
// coordinate instead of resetting it to (0, 0). The delegate is set before the service runs,
// otherwise its first answer would reach nobody.
void LocationServer::startLocation() {
    if (!locationManager) {
        locate_ = {0, 0};
        locationManager = make<MapLocationService>();
        locationManager->delegate = weakSelf<LocationServer>();
    }
    locationManager->startUserLocationService();
}

// An update without a location is ignored and leaves the service running, so a later update can
// still bring the fix.
void LocationServer::didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) {
    if (!userLocation || !userLocation->location) return;
    locate_ = userLocation->location->coordinate;
    UserDefaultTool::shareInstance()->setLocate(locate_.latitude, locate_.longitude);
    if (locationManager) locationManager->stopUserLocationService();
    post(kAppLocateSuccessNotification);
}

void LocationServer::didFailToLocateUserWithError(const Ref<NSError>& error) {
    if (locationManager) locationManager->stopUserLocationService();
    // A denial posts two notifications, closed first and failed second, while other errors post
    // only the failed one. The fail block is called for a denial alone.
    if (error && error->code == kCLErrorDenied) {
        post(kAppLocationClosedNotification);
        if (locateFailBlock) locateFailBlock(Json(), error);
    }
    post(kAppLocateFailNotification);
}

bool LocationServer::authStatusLocationManager() const {
    CLAuthorizationStatus status = CLLocationManager::authorizationStatus();
    if (status == kCLAuthorizationStatusAuthorized) return true;
    // When-in-use authorisation counts only from system 8, whereas full authorisation counts on
    // every system.
    return status == kCLAuthorizationStatusAuthorizedWhenInUse && LBSMapSupport::systemVersion() >= 8.0f;
}

Ref<UIAlertView> LocationServer::makeSettingsAlert(const Ref<UIAlertViewDelegate>& delegate) {
    if (LBSMapSupport::systemVersion() >= 8.0f)
        return make<UIAlertView>(kLocationClosedAlertTitle, kLocationClosedAlertMessage, delegate, "忽略",
                                 std::vector<std::string>{"去设置"});
    return make<UIAlertView>(kLocationClosedAlertTitle, kLocationClosedAlertMessage, delegate, "知道了");
}

void LocationServer::openSettingsForButton(long index) {
    // Index 0 is the dismiss button in both forms of the prompt, so the one-button form never
    // opens the settings.
    if (index == 1) UIApplication::sharedApplication()->openURL(UIApplicationOpenSettingsURLString);
}

void LocationServer::locationServerEnableWarn() { makeSettingsAlert(self<LocationServer>())->show(); }

void LocationServer::alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) { openSettingsForButton(index); }

void LocationServer::searchLocateCurrentLocationComplection(std::function<void(const Ref<NSError>&)> completion) {
    auto store = UserDefaultTool::shareInstance();
    if (!shareInstance()->authStatusLocationManager()) {
        store->setSearchLocate(0, 0);
        return;
    }
    BaiduLocationHelper::shareInstance()->getNowLocationWithCallback([completion](const Json& result, const Ref<NSError>& error) {
        auto store = UserDefaultTool::shareInstance();
        // (0, 0) stands for "no search coordinate", so a failure clears the earlier one rather
        // than leaving it in use.
        if (error) store->setSearchLocate(0, 0);
        else store->setSearchLocate(jsonDouble(result, "lat"), jsonDouble(result, "lng"));
        if (completion) completion(error);
    });
}
