#pragma once
// The platform side of protected services (calendar, camera, contacts, location, microphone,
// notifications, photos, reminders): each kind has one provider that reports the current
// authorisation and answers a request as the system dialog would. Tests script both: the
// status, whether the user grants, and the details of a refusal.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

enum PermissionKind {
    PermissionKindCalendar,
    PermissionKindCamera,
    PermissionKindContacts,
    PermissionKindLocation,
    PermissionKindMicrophone,
    PermissionKindNotifications,
    PermissionKindPhotos,
    PermissionKindReminders,
};

// The platform's authorisation values (location has two kinds of "authorized").
enum PlatformAuthorizationStatus : long {
    PlatformAuthorizationNotDetermined = 0,
    PlatformAuthorizationRestricted = 1,
    PlatformAuthorizationDenied = 2,
    PlatformAuthorizationAuthorized = 3,  // location: always
    PlatformAuthorizationAuthorizedWhenInUse = 4,
};

class PermissionProvider : public NSObject {
public:
    using Answer = std::function<void(bool granted, const Json& errorDetails)>;

    static Ref<PermissionProvider> forKind(PermissionKind kind);

    // What the platform reports now, without a dialog.
    PlatformAuthorizationStatus status = PlatformAuthorizationNotDetermined;
    // Whether this system version offers the status query (camera, microphone).
    bool hasStatusQuery = true;

    // The scripted dialog: whether the user grants, and for a refusal that the platform
    // reports as a failure, its details.
    bool grants = true;
    bool refusalIsFailure = false;
    Json failureDetails = Json::object();
    // The status a granted location request leaves (always or when in use).
    PlatformAuthorizationStatus grantedStatus = PlatformAuthorizationAuthorized;

    // Notification types the user has enabled for the app (badge 1, sound 2, alert 4).
    unsigned long enabledNotificationTypes = 0;

    // Shows the system dialog (at most once per kind, as the platform does: later requests
    // answer from memory) and answers on a background thread. `what` names the request
    // ("access", "always", "whenInUse").
    void requestAccess(const std::string& what, Answer answer);

    // The requests made, in order, and how many showed the dialog.
    std::vector<std::string> requests;
    int dialogsShown = 0;
};
