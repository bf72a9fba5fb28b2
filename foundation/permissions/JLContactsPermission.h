#pragma once

#include "foundation/permissions/detail/ProviderPermission.h"

class JLContactsPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLContactsPermission> sharedInstance() { return Singletons::shared<JLContactsPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionContacts; }

protected:
    PermissionKind kind() const override { return PermissionKindContacts; }
};
