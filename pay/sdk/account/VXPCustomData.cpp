/*
 * Fills in the device's own facts when the instance is made and leaves the host app's values to
 * registration. Location is refreshed on demand: a check passes the permission and the throttle,
 * asks the helper for a fix, and the answer later overwrites lat and lng.
 */
#include "pay/sdk/account/VXPCustomData.h"

#include "pay/sdk/account/VXPLocationHelper.h"

#include <cmath>

#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "foundation/permissions/JLLocationPermission.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIDevice.h"

Ref<VXPCustomData> VXPCustomData::shareInstance() { return Singletons::shared<VXPCustomData>(); }

VXPCustomData::VXPCustomData() {
    platform = UIDevice::currentDevice()->systemName() + Settings::shared()->string("device.machine");
    deviceId = UIDevice_VXCFIdentifier::vxcf_uniqueGlobalDeviceIdentifier();
    appVersion = jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")).value_or("");
}

bool VXPCustomData::checkCustomInfoComplete() const {
    return !privateKey.empty() && !appAuthToken.empty() && !userId.empty() && !appType.empty();
}

Ref<VXPLocationHelper> VXPCustomData::locationHelper() {
    if (!locationHelper_) locationHelper_ = make<VXPLocationHelper>();
    return locationHelper_;
}

bool VXPCustomData::checkReGetLocation() {
    if (JLLocationPermission::sharedInstance()->authorizationStatus() != JLPermissionAuthorized) return false;
    double now = NSDate::date().timeIntervalSince1970();
    // The time is noted before any answer, so a failed ask counts too: after an ask at 0 s, one at
    // 300 s is refused and one at 301 s goes out. With fabs, a clock set back by more than 300 s
    // does not block asking.
    if (lastLocationAsk_ && std::fabs(now - *lastLocationAsk_) <= 300) return false;
    lastLocationAsk_ = now;
    // The helper is a member and keeps this callback, so a strong capture would make a cycle. An
    // error leaves the last coordinates in place.
    Weak<VXPCustomData> weak = weakSelf<VXPCustomData>();
    locationHelper()->getNowLocationCooWithCallback([weak](CLLocationCoordinate2D coordinate, const Ref<VXPError>& error) {
        auto me = weak.lock();
        if (!me || error) return;
        me->lat = coordinate.latitude;
        me->lng = coordinate.longitude;
    });
    return true;
}
