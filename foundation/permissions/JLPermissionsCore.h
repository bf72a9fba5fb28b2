#pragma once
// Permission prompts: an alert of the library's own (the pre-prompt) comes before the system
// dialog, which the platform shows only once; a refusal is reported at once, and a re-enable
// alert can lead to the app's page in the system settings. One object per kind.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/alerts/UIAlertView.h"

enum JLPermissionType : long {
    JLPermissionCalendar = 0,
    JLPermissionCamera = 1,
    JLPermissionContacts = 2,
    JLPermissionFacebook = 3,
    JLPermissionHealth = 4,
    JLPermissionLocation = 5,
    JLPermissionMicrophone = 6,
    JLPermissionNotification = 7,
    JLPermissionPhotos = 8,
    JLPermissionReminders = 9,
    JLPermissionTwitter = 10,
};

enum JLAuthorizationStatus : long {
    JLPermissionNotDetermined = 0,
    JLPermissionDenied = 1,
    JLPermissionAuthorized = 2,
};

// An error of the library; `userInfo` carries the platform error's details.
class JLPermissionError : public NSError {
public:
    JLPermissionError(std::string domain, long code, Json userInfo)
        : NSError(std::move(domain), code, ""),
          userInfo(std::move(userInfo)) {}
    Json userInfo;
};

using AuthorizationHandler = std::function<void(bool granted, const Ref<NSError>& error)>;

class JLPermissionsCore : public NSObject, public UIAlertViewDelegate {
public:
    static constexpr long kReenableAlertTag = 1000;

    AuthorizationHandler completion;

    virtual JLPermissionType permissionType() const;
    virtual JLAuthorizationStatus authorizationStatus();
    virtual void actuallyAuthorize();
    virtual void canceledAuthorization(const Ref<NSError>& error);

    virtual void authorize(AuthorizationHandler handler);
    virtual void authorizeWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                    const std::string& cancelTitle, const std::string& grantTitle, AuthorizationHandler handler);
    virtual void displayReenableAlert();

    std::string defaultTitle(const std::string& permissionName) const;
    std::optional<std::string> defaultMessage() const { return std::nullopt; }
    std::string defaultCancelTitle() const { return "不允许"; }
    std::string defaultGrantTitle() const { return "确定"; }
    static std::string appName();
    std::optional<std::string> permissionName() const;
    static Ref<NSError> userDeniedError();
    static Ref<NSError> previouslyDeniedError();
    static Ref<NSError> systemDeniedError(const Json& details);
    static bool canDisplaySystemSettings();
    static void displayAppSystemSettings();

    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long buttonIndex) override;

protected:
    // Shows the alert on the main queue.
    static void showAlert(const Ref<UIAlertView>& alert);
    // Calls the pending completion on the main queue, when one is pending.
    void complete(bool granted, const Ref<NSError>& error);
    // The request of the calendar, contacts, photos and reminders kinds.
    void requestWithPrompt(JLAuthorizationStatus status, const std::optional<std::string>& title,
                           const std::optional<std::string>& message, const std::string& cancelTitle,
                           const std::string& grantTitle, AuthorizationHandler handler);
};
