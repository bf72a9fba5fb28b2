// Push notifications and URL opens: the registration, the device token, the notifications that
// carry payloads and URLs to their listeners, and the links they carry routed.
#include <fmt/format.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/MessagesDeliverManager.h"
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
    if (nsurl->scheme() == "diziruzeziv") MessagesDeliverManager::messageDeliver(url);
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppOpenByUrlNotification, nsurl);
    return true;
}

void AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(
    const Ref<UIApplication>& app, const Json& userInfo, const Json& launchOptions, bool analysis) {
    if (!userInfo.is_object()) return;
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppRemoteNotification, nullptr, userInfo);
    if (analysis) VXAnalysisTool::pushAnalysis(jsonAsText(jsonValue(userInfo, "cc")));
    // In the foreground only the two kinds that must interrupt are routed.
    bool foreground = (launchOptions.is_null() || launchOptions.empty()) && app &&
                      app->applicationState() == UIApplicationStateActive;
    std::string kind = jsonAsText(jsonValue(userInfo, "c")).value_or("");
    if (foreground && kind != "12001" && kind != "12002") return;
    // Pushes of the push service carry the link to route.
    if (jsonAsText(jsonValue(userInfo, "f")) == "b") MessagesDeliverManager::messageDeliverWithMessageDic(userInfo);
}
