// Push notifications and URL opens: the registration, the device token, the notifications that
// carry payloads and URLs to their listeners, and the links they carry routed.
#include <fmt/format.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/MessagesDeliverManager.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/analytics/VXAnalysisTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "network/api/APIClient+Account.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/threads/Dispatch.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "platform/sdk/push/PushSDK.h"
#include "platform/sdk/share/ShareSDK.h"

// The user's answer about notification kinds arrives here, and the registration for remote pushes
// is then requested.
void AppDelegate::application_didRegisterUserNotificationSettings(const Ref<UIApplication>& app) {
    if (app) app->registerForRemoteNotifications();
}

// Five bytes 0a 1b 2c 3d 4e become "0a1b2c3d 4e". A token of 32 bytes gives 64 digits and 7
// spaces, 71 characters in all. Empty data gives empty text.
std::string AppDelegate::deviceTokenText(const Bytes& deviceToken) {
    // The platform's description of the data without its brackets: groups of four bytes.
    std::string text;
    for (size_t i = 0; i < deviceToken.size(); ++i) {
        // The test for i > 0 keeps a space from leading the text, as 0 is also a multiple of 4.
        if (i > 0 && i % 4 == 0) text += ' ';
        // Two digits with a leading zero keep each byte the same width: 10 is written "0a", not
        // "a".
        text += fmt::format("{:02x}", deviceToken[i]);
    }
    return text;
}

void AppDelegate::application_didRegisterForRemoteNotificationsWithDeviceToken(const Ref<UIApplication>&,
                                                                               const Bytes& deviceToken) {
    std::string text = deviceTokenText(deviceToken);
    auto push = PushSDK::shared();
    // The SDK takes the raw bytes and gets them before the channel is bound; the text form is for
    // the store and the server.
    push->registerDeviceToken(deviceToken);
    Weak<AppDelegate> weak = self<AppDelegate>();
    push->bindChannelWithCompleteHandler([weak, text](const Json& result, const Ref<NSError>&) {
        auto store = UserDefaultTool::shareInstance();
        store->setBaidu_cid(jsonAsText(jsonValue(result, "channel_id")));
        store->setBaidu_uid(jsonAsText(jsonValue(result, "user_id")));
        auto cid = store->baidu_cid(), uid = store->baidu_uid();
        // The server is told only when both IDs are there, as one alone doesn't identify the
        // channel.
        if (cid && uid) APIClient::networkUserSetPushInfoWithBaidu_cid(*cid, *uid, text, nullptr, nullptr);
        // The tags belong to the channel, so they are set once the binding has answered.
        if (auto me = weak.lock()) me->setBPushTags();
    });
    // Stored without waiting for the binding, so the token is kept even if that fails.
    UserDefaultTool::shareInstance()->setDeviceToken(text);
}

// Builds the tags by prefix, so a version of 3.2 becomes "V_3.2". A missing or empty value adds no
// tag, because a bare prefix would say nothing about the device.
std::vector<std::string> AppDelegate::pushTags() {
    std::vector<std::string> tags;
    auto add = [&](const char* prefix, const std::optional<std::string>& value) {
        if (value && !value->empty()) tags.push_back(prefix + *value);
    };
    auto city = UserDefaultTool::shareInstance()->getCity();
    add("CT_", city ? city->name : std::nullopt);
    add("V_", jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")));
    add("CH_", jsonAsText(jsonValue(UserDefaultTool::shareInstance()->appInfo(), "channel")));
    return tags;
}

// Replaces the channel's tags in up to three steps: list, delete, set. The new tags are worked out
// once at the start and copied into the callbacks, so each step uses the same set.
void AppDelegate::setBPushTags() {
    auto tags = pushTags();
    PushSDK::shared()->listTagsWithCompleteHandler([tags](const Json& result, const Ref<NSError>& error) {
        // Any error leaves the channel's tags as they are.
        if (error || jsonAsDouble(jsonValue(result, "error_code")).value_or(-1) != 0) return;
        Json params = jsonValue(result, "response_params");
        // With no old tags there is nothing to delete, so the new ones are set at once.
        if (jsonAsDouble(jsonValue(params, "tag_num")).value_or(0) <= 0) {
            PushSDK::shared()->setTags(tags, nullptr);
            return;
        }
        std::vector<std::string> old;
        Json list = jsonValue(params, "tags");
        if (list.is_array())
            for (const Json& entry : list)
                if (auto name = jsonAsText(jsonValue(entry, "name"))) old.push_back(*name);
        // Setting waits for the answer to the deletion: a tag in both the old and the new set
        // would otherwise risk being removed again. It goes ahead even if the deletion reports an
        // error.
        PushSDK::shared()->delTags(old, [tags](const Json&, const Ref<NSError>&) { PushSDK::shared()->setTags(tags, nullptr); });
    });
}

bool AppDelegate::application_didReceiveRemoteNotification(const Ref<UIApplication>& app, const Json& userInfo) {
    // Only a push the user opened counts for the analysis: one that arrives while the client is
    // in the foreground was not opened.
    bool opened = !app || app->applicationState() != UIApplicationStateActive;
    // The empty launch options mark a push that came while the client was running, which the
    // shared handler needs for its foreground test.
    VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(app, userInfo, Json(), opened);
    return true;
}

std::optional<bool> AppDelegate::application_openURL_sourceApplication_annotation(const Ref<UIApplication>&,
                                                                                  const std::string& url, const std::string&,
                                                                                  const Json&) {
    auto nsurl = NSURL::URLWithString(url);
    // A URL that can't be parsed is refused before anything is routed or posted.
    if (!nsurl) return false;
    if (nsurl->scheme() == "diziruzeziv") MessagesDeliverManager::messageDeliver(url);
    // Returns from the share platforms' apps (sign-in and sharing).
    else ShareSDK::shared()->handleOpenURL(url);
    // Posted for both kinds of URL, after routing, so listeners also hear of the returns from
    // share platforms.
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppOpenByUrlNotification, nsurl);
    return true;
}

void AppDelegate::VXApplication_didReceiveRemoteNotification_launchingWithOptions_analysis(const Ref<UIApplication>& app,
                                                                                           const Json& userInfo,
                                                                                           const Json& launchOptions,
                                                                                           bool analysis) {
    // A launch without a push passes no payload, and the handler ends here.
    if (!userInfo.is_object()) return;
    // Posted ahead of the filters below, so listeners get the payload even of pushes that aren't
    // routed.
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppRemoteNotification, nullptr, userInfo);
    // Every push clears the icon badge, whatever the badge setting.
    dispatch_async(dispatch_get_main_queue(), [] { UIApplication::sharedApplication()->applicationIconBadgeNumber = 0; });
    if (analysis) VXAnalysisTool::pushAnalysis(jsonAsText(jsonValue(userInfo, "cc")));
    // In the foreground only the two kinds that must interrupt are routed.
    bool foreground =
        (launchOptions.is_null() || launchOptions.empty()) && app && app->applicationState() == UIApplicationStateActive;
    // A client launched by a push has launch options, so foreground is false for it even if the
    // application is already active, and its link is still routed.
    std::string kind = jsonAsText(jsonValue(userInfo, "c")).value_or("");
    if (foreground && kind != "12001" && kind != "12002") return;
    // Pushes of the push service carry the link to route.
    if (jsonAsText(jsonValue(userInfo, "f")) != "b") return;
    PushSDK::shared()->handleNotification(userInfo);
    // An empty "s" means no link: the SDK has been told of the push, but nothing is delivered.
    if (!jsonAsText(jsonValue(userInfo, "s")).value_or("").empty())
        MessagesDeliverManager::messageDeliverWithMessageDic(userInfo);
}

std::optional<bool> AppDelegate::application_handleOpenURL(const Ref<UIApplication>& app, const std::string& url) {
    return application_openURL_sourceApplication_annotation(app, url, "", Json());
}

void AppDelegate::application_didReceiveLocalNotification(const Ref<UIApplication>& app, const Json& notification) {
    if (app) app->cancelLocalNotification(notification);
    handleLocalMessageNotification(jsonValue(notification, "userInfo"));
}

// Every local notification leads to the message tab; its content plays no part.
void AppDelegate::handleLocalMessageNotification(const Json&) { navigateToMessage(); }

void AppDelegate::navigateToMessage() {
    Weak<AppDelegate> weak = self<AppDelegate>();
    dispatch_async(dispatch_get_main_queue(), [weak] {
        auto me = weak.lock();
        // The tab is set only when another one is selected, so a user already there doesn't
        // trigger a second selection.
        if (me && me->customTabBar && me->customTabBar->selectedIndex() != 2) me->customTabBar->setSelectedIndex(2);
    });
}

// The types are bits. Allowed 7 and asked 1 gives true; allowed 6 and asked 1 gives false. For
// several bits at once, one of them allowed is enough. Missing settings count as 0 and allow
// nothing.
bool AppDelegate::checkNotificationType(long types) {
    auto app = UIApplication::sharedApplication();
    long allowed = app ? long(jsonAsDouble(jsonValue(app->notificationSettings, "types")).value_or(0)) : 0;
    return (allowed & types) != 0;
}

void AppDelegate::setApplicationBadgeNumber(long number) {
    std::string version = Settings::shared()->string("device.systemVersion", "9.0");
    // Systems before 8 have no notification settings to ask, so the badge is set directly. From 8
    // on the badge bit, 1, must be allowed, or the number is left as it is.
    if (std::atof(version.c_str()) < 8.0 || checkNotificationType(1))
        UIApplication::sharedApplication()->applicationIconBadgeNumber = number;
}

void AppDelegate::wxPayNotification() { NSNotificationCenter::defaultCenter()->postNotificationName(kAppWXPayNotification); }
