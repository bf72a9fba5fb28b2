#pragma once
// The kinds whose system side is one scripted platform provider: status from the provider,
// a request through it, the answer handed to the main queue.

#include "foundation/permissions/JLPermissionsCore.h"
#include "platform/permissions/PermissionProvider.h"

namespace detail {

JLAuthorizationStatus mapPlatformStatus(PlatformAuthorizationStatus status);

class ProviderPermission : public JLPermissionsCore {
public:
    JLAuthorizationStatus authorizationStatus() override;
    void actuallyAuthorize() override;
    void canceledAuthorization(const Ref<NSError>& error) override;

protected:
    virtual PermissionKind kind() const = 0;
    Ref<PermissionProvider> provider() const { return PermissionProvider::forKind(kind()); }
    // Camera and microphone always ask, and a refusal carries no error.
    virtual bool alwaysRequests() const { return false; }
};

}  // namespace detail
