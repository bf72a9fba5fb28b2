#pragma once
// The share service's SDK: registered with the app key, connected to share platforms, and
// posting its user-info-update notification (user info: "type" = the platform number,
// "user" = {"nickname"}) when a test or the demo delivers one.

#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* ShareSDKUserInfoUpdateNotification = "ShareSDKUserInfoUpdateNotification";

class ShareSDK : public NSObject {
public:
    static Ref<ShareSDK> shared();
    void registerApp(const std::string& appKey);
    // A share platform ("weibo", "wechat", ...) with its app id and key.
    void connectPlatform(const std::string& platform, const std::string& appId, const std::string& appKey);
    // The service's answer: posts ShareSDKUserInfoUpdateNotification on the default centre.
    void deliverUserInfoUpdate(long platformType, const Json& user);

    std::string appKey;
    std::vector<std::string> connectedPlatforms;
};
