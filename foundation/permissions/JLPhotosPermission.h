#pragma once

#include "foundation/permissions/detail/ProviderPermission.h"

class JLPhotosPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLPhotosPermission> sharedInstance() { return Singletons::shared<JLPhotosPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionPhotos; }

protected:
    PermissionKind kind() const override { return PermissionKindPhotos; }
};
