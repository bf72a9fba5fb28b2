#pragma once

#include "foundation/permissions/detail/ProviderPermission.h"

class JLCalendarPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLCalendarPermission> sharedInstance() { return Singletons::shared<JLCalendarPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionCalendar; }

protected:
    PermissionKind kind() const override { return PermissionKindCalendar; }
};
