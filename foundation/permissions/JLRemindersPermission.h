#pragma once

#include "foundation/permissions/detail/ProviderPermission.h"

class JLRemindersPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLRemindersPermission> sharedInstance() { return Singletons::shared<JLRemindersPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionReminders; }

protected:
    PermissionKind kind() const override { return PermissionKindReminders; }
};
