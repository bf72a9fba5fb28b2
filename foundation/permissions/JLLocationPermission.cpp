#include "foundation/permissions/JLLocationPermission.h"

#include "foundation/common/detail/PlatformLog.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"

void JLLocationPermission::authorize(AuthorizationHandler handler) {
    authorizeWithTitle("\"" + appName() + "\" 想要访问您的位置", defaultMessage(), defaultCancelTitle(), defaultGrantTitle(),
                       std::move(handler));
}

void JLLocationPermission::actuallyAuthorize() {
    locationManager = true;
    auto p = provider();
    if (p->status != PlatformAuthorizationNotDetermined) {
        // Updates start, and the manager reports the status it has.
        locationManager_didChangeAuthorizationStatus(p->status);
        return;
    }
    auto bundle = NSBundle::mainBundle();
    std::string what;
    if (!bundle->objectForInfoDictionaryKey("NSLocationAlwaysUsageDescription").is_null()) what = "always";
    else if (!bundle->objectForInfoDictionaryKey("NSLocationWhenInUseUsageDescription").is_null()) what = "whenInUse";
    else return;  // without a usage description the platform asks nothing
    Weak<JLLocationPermission> weak = weakSelf<JLLocationPermission>();
    auto provider = p;
    p->requestAccess(what, [weak, provider](bool, const Json&) {
        dispatch_async(dispatch_get_main_queue(), [weak, provider] {
            if (auto me = weak.lock()) me->locationManager_didChangeAuthorizationStatus(provider->status);
        });
    });
}

void JLLocationPermission::locationManager_didChangeAuthorizationStatus(PlatformAuthorizationStatus status) {
    detail::platformLog("Status is " + std::to_string((long)status));
    switch (detail::mapPlatformStatus(status)) {
        case JLPermissionDenied:
            locationManager = false;
            complete(false, systemDeniedError(Json()));
            break;
        case JLPermissionAuthorized:
            locationManager = false;
            complete(true, nullptr);
            break;
        default: break;
    }
}
