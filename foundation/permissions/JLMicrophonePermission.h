#pragma once
// Microphone access before recording voice: the audio session's record permission.

#include "foundation/permissions/detail/ProviderPermission.h"

inline constexpr const char* kJLAskedForMicrophonePermission = "JLAskedForMicrophonePermission";

class JLMicrophonePermission : public ::detail::ProviderPermission {
public:
    static Ref<JLMicrophonePermission> sharedInstance() { return Singletons::shared<JLMicrophonePermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionMicrophone; }
    JLAuthorizationStatus authorizationStatus() override;
    void authorizeWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message,
                            const std::string& cancelTitle, const std::string& grantTitle, AuthorizationHandler handler) override;

protected:
    PermissionKind kind() const override { return PermissionKindMicrophone; }
    bool alwaysRequests() const override { return true; }
};
