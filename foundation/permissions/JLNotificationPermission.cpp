#include "foundation/permissions/JLNotificationPermission.h"

#include <cstdio>

#include "foundation/common/detail/PlatformLog.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/text/NSRegularExpression.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"

namespace {
constexpr unsigned long kBadgeSoundAlert = 7;

bool hasUserNotificationSettings() { return std::atol(Settings::shared()->string("device.systemVersion", "0").c_str()) >= 8; }

// The platform's description of data: hexadecimal groups of four bytes in angle brackets.
std::string dataDescription(const Bytes& data) {
    std::string out = "<";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", data[i]);
        out += hex;
    }
    return out + ">";
}
}  // namespace

JLAuthorizationStatus JLNotificationPermission::authorizationStatus() {
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (defaults->stringForKey(kJLDeviceToken)) return JLPermissionAuthorized;
    return defaults->boolForKey(kJLAskedForNotificationPermission) ? JLPermissionDenied : JLPermissionNotDetermined;
}

void JLNotificationPermission::authorize(NotificationAuthorizationHandler handler) {
    authorizeWithTitle("\"" + appName() + "\" 想要给你发送通知",
                       std::string("通知可能包含提醒，声音，标记. 这些可以在设置进行配置."), defaultCancelTitle(),
                       defaultGrantTitle(), std::move(handler));
}

void JLNotificationPermission::authorizeWithTitle(const std::optional<std::string>& title,
                                                  const std::optional<std::string>& message, const std::string& cancelTitle,
                                                  const std::string& grantTitle, NotificationAuthorizationHandler handler) {
    auto defaults = NSUserDefaults::standardUserDefaults();
    if (auto token = defaults->stringForKey(kJLDeviceToken)) {
        if (handler) handler(token, nullptr);
        return;
    }
    if (provider()->enabledNotificationTypes != 0) {
        notificationCompletion = std::move(handler);
        actuallyAuthorize();
        return;
    }
    if (defaults->boolForKey(kJLAskedForNotificationPermission)) {
        if (handler) handler(std::nullopt, previouslyDeniedError());
        return;
    }
    notificationCompletion = std::move(handler);
    requestWithPrompt(JLPermissionNotDetermined, title, message, cancelTitle, grantTitle, nullptr);
}

void JLNotificationPermission::actuallyAuthorize() {
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setBool(true, kJLAskedForNotificationPermission);
    defaults->synchronize();
    auto app = UIApplication::sharedApplication();
    if (hasUserNotificationSettings()) {
        app->registerUserNotificationSettings(userNotificationSettings.is_null()
                                                  ? Json{{"types", kBadgeSoundAlert}, {"categories", Json::array()}}
                                                  : userNotificationSettings);
    } else {
        app->registerForRemoteNotifications();
    }
}

void JLNotificationPermission::canceledAuthorization(const Ref<NSError>& error) { finish(std::nullopt, error); }

void JLNotificationPermission::notificationResult(const std::optional<Bytes>& deviceToken, const Ref<NSError>& error) {
    if (!deviceToken) {
        Json details = Json::object();
        if (auto platform = std::dynamic_pointer_cast<JLPermissionError>(error)) details = platform->userInfo;
        else if (error) details = Json{{"NSLocalizedDescription", error->localizedDescription}};
        finish(std::nullopt, systemDeniedError(details));
        return;
    }
    auto regex = NSRegularExpression::regularExpressionWithPattern("[<> ]", NSRegularExpressionCaseInsensitive);
    if (!regex) {
        detail::platformLog("Failed to instantiate the regex parser due to [<> ]");
        return;
    }
    std::string token = regex->stringByReplacingMatchesInString(dataDescription(*deviceToken), "");
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setString(token, kJLDeviceToken);
    defaults->synchronize();
    finish(token, nullptr);
}

std::optional<std::string> JLNotificationPermission::deviceID() const {
    return NSUserDefaults::standardUserDefaults()->stringForKey(kJLDeviceToken);
}

void JLNotificationPermission::unauthorize() {
    UIApplication::sharedApplication()->unregisterForRemoteNotifications();
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->removeObjectForKey(kJLDeviceToken);
    defaults->setBool(false, kJLAskedForNotificationPermission);
    defaults->synchronize();
}

void JLNotificationPermission::displayReenableAlert() {
    showAlert(make<UIAlertView>("", "请到 设置 -> 通知 -> " + appName() + " 重新启用推送.", nullptr, std::string("确定")));
}

void JLNotificationPermission::finish(const std::optional<std::string>& token, const Ref<NSError>& error) {
    Weak<JLNotificationPermission> weak = weakSelf<JLNotificationPermission>();
    dispatch_main_async_safe([weak, token, error] {
        auto me = weak.lock();
        if (me && me->notificationCompletion) me->notificationCompletion(token, error);
    });
}
