// Push notifications and URL opens, as far as the launch reaches them: the registration, the
// device token, and the notifications that carry payloads and URLs to their listeners.
#include <fmt/format.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/analytics/VXAnalysisTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"

void AppDelegate::application_didRegisterUserNotificationSettings(const Ref<UIApplication>& app) {
    if (app) app->registerForRemoteNotifications();
}

void AppDelegate::application_didRegisterForRemoteNotificationsWithDeviceToken(const Ref<UIApplication>&,
                                                                               const Bytes& deviceToken) {
    std::string text;
    for (uint8_t byte : deviceToken) text += fmt::format("{:02x}", byte);
    UserDefaultTool::shareInstance()->setDeviceToken(text);
}

bool AppDelegate::application_didReceiveRemoteNotification(const Ref<UIApplication>& app, const Json& userInfo) {
    VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(app, userInfo, Json(), true);
    return true;
}

std::optional<bool> AppDelegate::application_openURL_sourceApplication_annotation(const Ref<UIApplication>&,
                                                                                  const std::string& url,
                                                                                  const std::string&, const Json&) {
    auto nsurl = NSURL::URLWithString(url);
    if (!nsurl) return false;
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppOpenByUrlNotification, nsurl);
    return true;
}

void AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(
    const Ref<UIApplication>&, const Json& userInfo, const Json&, bool analysis) {
    if (!userInfo.is_object()) return;
    if (analysis) VXAnalysisTool::pushAnalysis(jsonAsText(jsonValue(userInfo, "cc")));
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppRemoteNotification, nullptr, userInfo);
}
