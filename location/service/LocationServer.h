#pragma once
// The location service of the whole client: one fix per start, stored under "locate" and
// announced by notifications; whether location use is authorised, the prompt that leads to
// the system settings, and the refresh of the search pages' coordinate ("searchLocate").

#include <functional>

#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/location/CLLocation.h"
#include "platform/sdk/maps/MapLocationService.h"
#include "platform/sdk/maps/MapManager.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "app/Base/AppNotifications.h"

// The title and message of the prompt that leads to the system settings.
inline constexpr const char* kLocationClosedAlertTitle = "定位服务未开启";
inline constexpr const char* kLocationClosedAlertMessage = "请在系统设置中开启定位服务，发现周边好老师全靠这个呢";

using LocationResultBlock = std::function<void(const Json& result, const Ref<NSError>& error)>;

class LocationServer : public NSObject, public MapLocationServiceDelegate, public UIAlertViewDelegate {
public:
    static Ref<LocationServer> shareInstance();

    void startLocation();
    void enterForegroundLocation() { startLocation(); }
    void setLocateFailBlock(LocationResultBlock block) { locateFailBlock = std::move(block); }
    bool authStatusLocationManager() const;
    void locationServerEnableWarn();
    // Refreshes "searchLocate"; the closure (when given) hears the error or null.
    void searchLocateCurrentLocationComplection(std::function<void(const Ref<NSError>&)> completion);
    CLLocationCoordinate2D locate() const { return locate_; }
    void setBmkMapManager(const Ref<MapManager>& manager) { bmkMapManager = manager; }

    // The settings prompt: two buttons from system 8, one before.
    static Ref<UIAlertView> makeSettingsAlert(const Ref<UIAlertViewDelegate>& delegate);
    // Index 1 of the settings prompt opens the app's settings page.
    static void openSettingsForButton(long index);

    Ref<MapLocationService> locationManager;
    LocationResultBlock locateFailBlock;
    Weak<MapManager> bmkMapManager;

    void didUpdateUserLocation(const Ref<MapUserLocation>& userLocation) override;
    void didFailToLocateUserWithError(const Ref<NSError>& error) override;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long index) override;

private:
    CLLocationCoordinate2D locate_;
};
