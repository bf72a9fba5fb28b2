#include "platform/sdk/share/ShareSDK.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/journal/SDKJournal.h"

Ref<ShareSDK> ShareSDK::shared() { return Singletons::shared<ShareSDK>(); }

void ShareSDK::registerApp(const std::string& key) {
    appKey = key;
    SDKJournal::shared()->record("share", "registerApp");
}

void ShareSDK::connectPlatform(const std::string& platform, const std::string&, const std::string&) {
    connectedPlatforms.push_back(platform);
    SDKJournal::shared()->record("share", "connectPlatform");
}

void ShareSDK::deliverUserInfoUpdate(long platformType, const Json& user) {
    NSNotificationCenter::defaultCenter()->postNotificationName(ShareSDKUserInfoUpdateNotification, nullptr,
                                                                Json{{"type", platformType}, {"user", user}});
}
