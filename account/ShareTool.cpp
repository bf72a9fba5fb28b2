/*
 * Passes the app key and the platform credentials from the settings to the share SDK.
 */
#include "account/ShareTool.h"

#include "platform/foundation/Settings.h"
#include "platform/sdk/share/ShareSDK.h"

void ShareTool::setUpAppKey() { ShareSDK::shared()->registerApp(Settings::shared()->string("share.appKey")); }

void ShareTool::setUpShareComponent() {
    auto settings = Settings::shared();
    for (const char* platform : {"weibo", "wechat", "qzone", "qq", "mail", "sms", "copy"}) {
        // The name is used both for the SDK and for the settings: "wechat" reads
        // "share.wechat.appId" and "share.wechat.appKey".
        std::string prefix = std::string("share.") + platform;
        ShareSDK::shared()->connectPlatform(platform, settings->string(prefix + ".appId"),
                                            settings->string(prefix + ".appKey"));
    }
}
