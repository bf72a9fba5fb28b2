#include "foundation/permissions/JLMicrophonePermission.h"

#include <condition_variable>
#include <mutex>

#include "platform/foundation/storage/NSUserDefaults.h"

JLAuthorizationStatus JLMicrophonePermission::authorizationStatus() {
    auto p = provider();
    if (p->hasStatusQuery) {
        switch (p->status) {
            case PlatformAuthorizationNotDetermined: return JLPermissionNotDetermined;
            case PlatformAuthorizationDenied: return JLPermissionDenied;
            default: return JLPermissionAuthorized;
        }
    }
    if (!NSUserDefaults::standardUserDefaults()->boolForKey(kJLAskedForMicrophonePermission)) return JLPermissionNotDetermined;
    // The platform answers from memory, without a dialog; this is the one blocking wait.
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false, granted = false;
    p->requestAccess("access", [&](bool g, const Json&) {
        std::lock_guard lock(mutex);
        granted = g;
        done = true;
        answered.notify_one();
    });
    std::unique_lock lock(mutex);
    answered.wait(lock, [&] { return done; });
    return granted ? JLPermissionAuthorized : JLPermissionDenied;
}

void JLMicrophonePermission::authorizeWithTitle(const std::optional<std::string>& title,
                                                const std::optional<std::string>& message, const std::string& cancelTitle,
                                                const std::string& grantTitle, AuthorizationHandler handler) {
    auto p = provider();
    if (!p->hasStatusQuery) {
        completion = std::move(handler);
        Weak<JLMicrophonePermission> weak = weakSelf<JLMicrophonePermission>();
        p->requestAccess("access", [weak](bool granted, const Json&) {
            auto defaults = NSUserDefaults::standardUserDefaults();
            defaults->setBool(true, kJLAskedForMicrophonePermission);
            defaults->synchronize();
            if (auto me = weak.lock()) me->complete(granted, nullptr);
        });
        return;
    }
    ProviderPermission::authorizeWithTitle(title, message, cancelTitle, grantTitle, std::move(handler));
}
