#pragma once

#include "foundation/permissions/detail/ProviderPermission.h"

class JLCameraPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLCameraPermission> sharedInstance() { return Singletons::shared<JLCameraPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionCamera; }
    JLAuthorizationStatus authorizationStatus() override {
        // Without the status query the platform always allows.
        return provider()->hasStatusQuery ? ProviderPermission::authorizationStatus() : JLPermissionAuthorized;
    }

protected:
    PermissionKind kind() const override { return PermissionKindCamera; }
    bool alwaysRequests() const override { return true; }
};
