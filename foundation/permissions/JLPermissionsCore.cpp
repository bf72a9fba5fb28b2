#include "foundation/permissions/JLPermissionsCore.h"

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/scrolling/UITableView.h"

namespace {
[[noreturn]] void mustOverride(const char* name) {
    throw NSInternalInconsistencyException(std::string("You must override ") + name + " in a subclass");
}
constexpr const char* kSettingsURL = "app-settings:";
}  // namespace

JLPermissionType JLPermissionsCore::permissionType() const { mustOverride("permissionType"); }
JLAuthorizationStatus JLPermissionsCore::authorizationStatus() { mustOverride("authorizationStatus"); }
void JLPermissionsCore::actuallyAuthorize() { mustOverride("actuallyAuthorize"); }
void JLPermissionsCore::canceledAuthorization(const Ref<NSError>&) { mustOverride("canceledAuthorization:"); }

void JLPermissionsCore::authorize(AuthorizationHandler handler) {
    authorizeWithTitle(defaultTitle(permissionName().value_or("")), defaultMessage(), defaultCancelTitle(), defaultGrantTitle(),
                       std::move(handler));
}

void JLPermissionsCore::authorizeWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                           const std::string& cancelTitle, const std::string& grantTitle,
                                           AuthorizationHandler handler) {
    requestWithPrompt(authorizationStatus(), title, message, cancelTitle, grantTitle, std::move(handler));
}

void JLPermissionsCore::requestWithPrompt(JLAuthorizationStatus status, const std::optional<std::string>& title,
                                          const std::optional<std::string>& message, const std::string& cancelTitle,
                                          const std::string& grantTitle, AuthorizationHandler handler) {
    switch (status) {
        case JLPermissionDenied:
            if (handler) handler(false, previouslyDeniedError());
            return;
        case JLPermissionNotDetermined: {
            completion = std::move(handler);
            showAlert(make<UIAlertView>(title.value_or(""), message.value_or(""), self<JLPermissionsCore>(), cancelTitle,
                                        std::vector<std::string>{grantTitle}));
            return;
        }
        case JLPermissionAuthorized:
            if (handler) handler(true, nullptr);
            return;
    }
}

void JLPermissionsCore::displayReenableAlert() {
    std::string message = "请到 设置 -> 隐私 -> " + permissionName().value_or("") + " 重新启用 " + appName() + " 访问.";
    if (canDisplaySystemSettings()) {
        auto alert =
            make<UIAlertView>("", message, self<JLPermissionsCore>(), std::string("取消"), std::vector<std::string>{"跳转"});
        alert->tag = kReenableAlertTag;
        showAlert(alert);
    } else {
        showAlert(make<UIAlertView>("", message, nullptr, std::string("确定")));
    }
}

std::string JLPermissionsCore::defaultTitle(const std::string& name) const {
    return "\"" + appName() + "\" 想要访问您的 " + name;
}

std::string JLPermissionsCore::appName() {
    Json name = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleDisplayName");
    return name.is_string() ? name.get<std::string>() : std::string();
}

std::optional<std::string> JLPermissionsCore::permissionName() const {
    static const char* const kNames[] = {"日历",   "相机", "通讯录", "Facebook", "健康",   "位置",
                                         "麦克风", "通知", "照片",   "提醒",     "Twitter"};
    long type = permissionType();
    if (type < 0 || type > 10) return std::nullopt;
    return kNames[type];
}

Ref<NSError> JLPermissionsCore::userDeniedError() { return make<JLPermissionError>("UserDenied", 42, Json()); }
Ref<NSError> JLPermissionsCore::previouslyDeniedError() { return make<JLPermissionError>("SystemDenied", 44, Json()); }
Ref<NSError> JLPermissionsCore::systemDeniedError(const Json& details) {
    return make<JLPermissionError>("SystemDenied", 43, details);
}

bool JLPermissionsCore::canDisplaySystemSettings() {
    std::string version = Settings::shared()->string("device.systemVersion", "0");
    return std::atol(version.c_str()) >= 8;
}

void JLPermissionsCore::displayAppSystemSettings() {
    if (canDisplaySystemSettings()) UIApplication::sharedApplication()->openURL(kSettingsURL);
}

void JLPermissionsCore::alertView_clickedButtonAtIndex(const Ref<UIAlertView>& alert, long buttonIndex) {
    // Handled on the main queue, after the alert has gone.
    Weak<JLPermissionsCore> weak = weakSelf<JLPermissionsCore>();
    bool reenable = alert && alert->tag == kReenableAlertTag;
    bool cancel = alert && buttonIndex == alert->cancelButtonIndex;
    dispatch_async(dispatch_get_main_queue(), [weak, reenable, cancel] {
        auto me = weak.lock();
        if (!me) return;
        if (reenable) {
            if (!cancel) displayAppSystemSettings();
        } else if (cancel) {
            me->canceledAuthorization(userDeniedError());
        } else {
            me->actuallyAuthorize();
        }
    });
}

void JLPermissionsCore::showAlert(const Ref<UIAlertView>& alert) {
    dispatch_async(dispatch_get_main_queue(), [alert] { alert->show(); });
}

void JLPermissionsCore::complete(bool granted, const Ref<NSError>& error) {
    Weak<JLPermissionsCore> weak = weakSelf<JLPermissionsCore>();
    dispatch_main_async_safe([weak, granted, error] {
        auto me = weak.lock();
        if (me && me->completion) me->completion(granted, error);
    });
}
