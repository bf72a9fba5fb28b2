#include "foundation/permissions/detail/ProviderPermission.h"

namespace detail {

JLAuthorizationStatus mapPlatformStatus(PlatformAuthorizationStatus status) {
    switch (status) {
        case PlatformAuthorizationNotDetermined: return JLPermissionNotDetermined;
        case PlatformAuthorizationRestricted:
        case PlatformAuthorizationDenied: return JLPermissionDenied;
        case PlatformAuthorizationAuthorized:
        case PlatformAuthorizationAuthorizedWhenInUse: return JLPermissionAuthorized;
    }
    return (JLAuthorizationStatus)status;
}

JLAuthorizationStatus ProviderPermission::authorizationStatus() { return mapPlatformStatus(provider()->status); }

void ProviderPermission::actuallyAuthorize() {
    auto p = provider();
    if (!alwaysRequests()) {
        JLAuthorizationStatus status = authorizationStatus();
        if (status == JLPermissionDenied) return complete(false, previouslyDeniedError());
        if (status == JLPermissionAuthorized) return complete(true, nullptr);
    }
    Weak<ProviderPermission> weak = weakSelf<ProviderPermission>();
    bool plainRefusal = alwaysRequests();
    p->requestAccess("access", [weak, plainRefusal](bool granted, const Json& details) {
        auto me = weak.lock();
        if (!me) return;
        if (granted) me->complete(true, nullptr);
        else me->complete(false, plainRefusal ? nullptr : systemDeniedError(details));
    });
}

void ProviderPermission::canceledAuthorization(const Ref<NSError>& error) {
    if (completion) completion(false, error);
}

}  // namespace detail
