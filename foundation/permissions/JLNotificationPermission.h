#pragma once
// Notification access: the system registration, answered by the application delegate with a
// device token (or an error) through notificationResult.

#include <functional>
#include <optional>
#include <string>

#include "foundation/permissions/detail/ProviderPermission.h"

inline constexpr const char* kJLAskedForNotificationPermission = "JLAskedForNotificationPermission";
inline constexpr const char* kJLDeviceToken = "JLDeviceToken";

using NotificationAuthorizationHandler =
    std::function<void(const std::optional<std::string>& deviceToken, const Ref<NSError>& error)>;

class JLNotificationPermission : public ::detail::ProviderPermission {
public:
    static Ref<JLNotificationPermission> sharedInstance() { return Singletons::shared<JLNotificationPermission>(); }
    JLPermissionType permissionType() const override { return JLPermissionNotification; }
    JLAuthorizationStatus authorizationStatus() override;

    // The general handlers stay callable beside these, which also hand over the device token.
    using ::detail::ProviderPermission::authorize;
    using ::detail::ProviderPermission::authorizeWithTitle;
    void authorize(NotificationAuthorizationHandler handler);
    void authorizeWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message,
                            const std::string& cancelTitle, const std::string& grantTitle,
                            NotificationAuthorizationHandler handler);
    void actuallyAuthorize() override;
    void canceledAuthorization(const Ref<NSError>& error) override;
    void displayReenableAlert() override;

    void notificationResult(const std::optional<Bytes>& deviceToken, const Ref<NSError>& error);
    std::optional<std::string> deviceID() const;
    void unauthorize();

    NotificationAuthorizationHandler notificationCompletion;
    Json userNotificationSettings;  // null: badge, sound and alert
    unsigned long remoteNotificationType = 0;

protected:
    PermissionKind kind() const override { return PermissionKindNotifications; }

private:
    void finish(const std::optional<std::string>& token, const Ref<NSError>& error);
};
