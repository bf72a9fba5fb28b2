#include "foundation/statistics/VXLogStat.h"

#include <unistd.h>

#include <mutex>

#include "foundation/statistics/VXCrashManager.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "foundation/statistics/detail/BundleVersion.h"
#include "platform/foundation/time/NSDate.h"
#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "platform/uikit/UIDevice.h"

Ref<VXLogStat> VXLogStat::shareInstance() { return Singletons::shared<VXLogStat>(); }

void VXLogStat::setUUID(const std::optional<std::string>& uuid) { shareInstance()->UUID = uuid; }
void VXLogStat::setChannel(const std::optional<std::string>& channel) { shareInstance()->channel = channel; }
void VXLogStat::setAppType(unsigned long appType) { shareInstance()->appType = appType; }
void VXLogStat::setUserID(const std::optional<std::string>& userID) { shareInstance()->userID = userID; }
void VXLogStat::setCityID(const std::optional<std::string>& cityID) { shareInstance()->cityID = cityID; }
void VXLogStat::setLocation(double latitude, double longitude) {
    auto me = shareInstance();
    me->latitude = latitude;
    me->longitude = longitude;
}
void VXLogStat::setDevMode(unsigned long devMode) { shareInstance()->devMode = devMode; }

void VXLogStat::startNotifier() {
    VXCrashManager::shareInstance()->start();
    VXLogReportManager::shareInstance()->startNotifier();
}

void VXLogStat::setReportPolicy(unsigned long policy) { VXLogReportManager::shareInstance()->reportPolicy = policy; }
void VXLogStat::setBatchSize(unsigned long batchSize) { VXLogReportManager::shareInstance()->batchSize = batchSize; }
void VXLogStat::setReportTimeInterval(double seconds) { VXLogReportManager::shareInstance()->reportTimeInterval = seconds; }
void VXLogStat::setCrashReportEnabled(bool enabled) { VXCrashManager::shareInstance()->setCrashReportEnabled(enabled); }
void VXLogStat::setCrashMailEnabled(bool enabled) { VXCrashManager::shareInstance()->setCrashMailEnabled(enabled); }
void VXLogStat::setMailToRecipients(const std::vector<std::string>& recipients) {
    VXCrashManager::shareInstance()->mailToRecipients = recipients;
}
void VXLogStat::setRootViewController(const Ref<NSObject>& controller) {
    VXCrashManager::shareInstance()->rootViewController = controller;
}

void VXLogStat::event(const std::string& name, const std::optional<Json>& attributes) {
    event(name, std::nullopt, std::nullopt, attributes);
}
void VXLogStat::event(const std::string& name, const std::optional<std::string>& tag, const std::optional<Json>& attributes) {
    event(name, tag, std::nullopt, attributes);
}
void VXLogStat::event(const std::string& name, const std::optional<std::string>& tag, const std::optional<std::string>& className,
                      const std::optional<Json>& attributes) {
    Json attr = Json::object();
    attr["click_id"] = name;
    if (tag) attr["click_sub_tag"] = *tag;
    if (className) attr["class"] = *className;
    if (attributes && attributes->is_object())
        for (auto it = attributes->begin(); it != attributes->end(); ++it) attr[it.key()] = it.value();
    auto message = make<VXLogMessage>();
    message->eventType = 2;
    message->event_attr = attr;
    populateMessageInfo(message);
    VXLogReportManager::shareInstance()->reportMessage(message);
}

void VXLogStat::populateMessageInfo(const Ref<VXLogMessage>& m) {
    if (!m) return;
    auto me = shareInstance();
    m->event_time = NSDate::date();
    m->device_id = me->UUID;
    m->device_platform = devicePlatform();
    m->device_os = device_os();
    m->device_model = deviceModel();
    m->jail_break = isJailbroken();
    static const char* const kTypes[] = {"student", "teacher", "organization"};
    static const unsigned long long kRoles[] = {2, 0, 1};
    m->app_type = me->appType < 3 ? std::optional<std::string>(kTypes[me->appType]) : std::nullopt;
    m->user_role = std::to_string(me->appType < 3 ? kRoles[me->appType] : 0ull);
    m->app_terminal = "iOS";
    m->app_version = detail::bundleShortVersion();
    m->app_channel = me->channel;
    m->app_test = (long)me->devMode;
    m->user_id = me->userID;
    m->user_city_id = me->cityID;
    m->user_longitude = me->longitude;
    m->user_latitude = me->latitude;
}

void VXLogStat::beginLogPageView(const std::optional<std::string>& pageName) {
    beginLogPageView(pageName, std::nullopt, std::nullopt);
}
void VXLogStat::beginLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                                 const std::optional<std::string>& sku) {
    beginLogPageView(pageName, pageType, sku, std::nullopt);
}
void VXLogStat::beginLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                                 const std::optional<std::string>& sku, const std::optional<std::string>& pageUrl) {
    auto me = shareInstance();
    Json attr = Json::object();
    attr["access_type"] = me->accessType == 1 ? "backward" : "forward";
    attr["page_type"] = pageType.value_or("");
    attr["class"] = pageName.value_or("");
    attr["rpage_type"] = me->currentPageType.value_or("");
    attr["rclass"] = me->currentPageName.value_or("");
    attr["sku_id"] = sku.value_or("");
    attr["page_url"] = pageUrl.value_or("");
    auto message = make<VXLogMessage>();
    message->eventType = 1;
    message->event_attr = attr;
    populateMessageInfo(message);
    VXLogReportManager::shareInstance()->reportMessage(message);
    me->currentPageName = pageName;
    me->currentPageType = pageType;
}

void VXLogStat::endLogPageView(const std::optional<std::string>& pageName, unsigned long accessType) {
    endLogPageView(pageName, std::nullopt, accessType);
}
void VXLogStat::endLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType) {
    endLogPageView(pageName, pageType, 0);
}
void VXLogStat::endLogPageView(const std::optional<std::string>& pageName, const std::optional<std::string>& pageType,
                               unsigned long accessType) {
    auto me = shareInstance();
    me->currentPageName = pageName;
    me->currentPageType = pageType;
    me->accessType = accessType;
}

std::string VXLogStat::deviceModel() { return UIDevice_VXCFIdentifier::vxcf_platformString(); }

std::string VXLogStat::devicePlatform() {
    const std::string model = deviceModel();
    for (const char* family : {"iPhone", "iPod", "iPad", "AppleTV"})
        if (model.rfind(family, 0) == 0) return family;
    return "Unkown Apple Device";
}

std::string VXLogStat::device_os() {
    auto device = UIDevice::currentDevice();
    return device->systemName() + device->systemVersion();
}

bool VXLogStat::isSimulator() { return deviceModel().find("x86") != std::string::npos; }

bool VXLogStat::isJailbroken() {
    static std::once_flag once;
    static bool jailbroken = false;
    std::call_once(once, [] {
        if (isSimulator()) return;
        for (const char* path : {"/Applications/Cydia.app", "/private/var/lib/apt", "/private/var/lib/cydia"})
            if (access(path, F_OK) == 0) jailbroken = true;
        if (getenv("DYLD_INSERT_LIBRARIES")) jailbroken = true;
    });
    return jailbroken;
}
