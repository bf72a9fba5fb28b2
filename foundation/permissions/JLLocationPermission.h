#pragma once
// Location access: the location manager's authorisation (always or when in use).

#include "foundation/permissions/detail/ProviderPermission.h"

class JLLocationPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLLocationPermission> sharedInstance() { return Singletons::shared<JLLocationPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionLocation; }
    void authorize(AuthorizationHandler handler) override;
    void actuallyAuthorize() override;
    // The location manager's delegate: the authorisation changed.
    void locationManager_didChangeAuthorizationStatus(PlatformAuthorizationStatus status);

    // Whether a location manager is held (while a request runs).
    bool locationManager = false;

protected:
    PermissionKind kind() const override { return PermissionKindLocation; }
};
