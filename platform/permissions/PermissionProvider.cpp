/*
 * Keeps one PermissionProvider per kind in a shared, locked registry and plays the system dialog
 * from the provider's scripted fields.
 */
#include "platform/permissions/PermissionProvider.h"

#include <map>
#include <mutex>

#include "platform/foundation/threads/Dispatch.h"

namespace {
struct Registry : NSObject {
    std::mutex mutex;
    std::map<PermissionKind, Ref<PermissionProvider>> providers;
};
}  // namespace

Ref<PermissionProvider> PermissionProvider::forKind(PermissionKind kind) {
    auto registry = Singletons::shared<Registry>();
    std::lock_guard lock(registry->mutex);
    // The lookup inserts a null entry for a new kind, which the next line fills, so later callers
    // get the same provider.
    auto& provider = registry->providers[kind];
    if (!provider) provider = make<PermissionProvider>();
    return provider;
}

void PermissionProvider::requestAccess(const std::string& what, Answer answer) {
    requests.push_back(what);
    bool granted;
    Json details = Json::object();
    // Only an undecided status shows the dialog. The status is set before the answer is
    // dispatched, so a second request already answers from it, with empty details.
    if (status == PlatformAuthorizationNotDetermined) {
        ++dialogsShown;
        granted = grants;
        status = granted ? (what == "whenInUse" ? PlatformAuthorizationAuthorizedWhenInUse : grantedStatus)
                         : PlatformAuthorizationDenied;
        if (!granted && refusalIsFailure) details = failureDetails;
    } else {
        granted = status == PlatformAuthorizationAuthorized || status == PlatformAuthorizationAuthorizedWhenInUse;
    }
    dispatch_async(dispatch_get_global_queue(DISPATCH_QUEUE_PRIORITY_DEFAULT, 0),
                   [answer, granted, details] { answer(granted, details); });
}
