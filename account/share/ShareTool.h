#pragma once
// The client's one way to share a page's content: registration with the share SDK and its
// destinations at start-up; a share dictionary ({"title", "content", "url", "img",
// "share_sms", "share_weibo", "share_weixin", "share_pyq", "share_qq", "share_qzone"}) made
// into content with an entry per destination; the share panel, one destination or a QR card;
// the outcome toast and the stat/share report of every successful share.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/sdk/share/ShareSDK.h"

class UIImage;
class UIViewController;

class ShareTool {
public:
    // Registers the app with the share SDK (setting "share.appKey").
    static void setUpAppKey();
    // Connects Weibo, WeChat, QZone, QQ, mail, SMS and copy with the settings "share.weibo.*",
    // "wechat.production.appId", "share.qq.*"; no app secret (those stay with the server).
    static void setUpShareComponent();

    static void shareMultContent(const Json& shareDic, const Ref<UIViewController>& viewController);
    static void shareContent(const Json& shareDic, long shareType, const Ref<UIViewController>& viewController);
    static void shareQRContent(const Json& shareDic, const Ref<UIImage>& image, const Ref<UIViewController>& viewController);
    // The share SDK's own sheet (Weibo, WeChat, Moments, mail, SMS) for a dictionary with a
    // "content"; nothing in the client opens it.
    static void shareContent(const Json& shareDic, const Ref<UIViewController>& viewController);
    // The URL without the client's own tracking parameters (sw, pw, net, d, category_id);
    // nil for nil or for a text whose part before "?" is no well-formed URL.
    static std::optional<std::string> filterUrl(const std::optional<std::string>& url);

    // --- the pieces, for the panel and the tests
    // The content of a share dictionary, every destination's entry included.
    static Ref<ShareContent> buildContent(const Json& shareDic);
    // The channel stat/share names a destination by (none: the field is left out).
    static std::optional<std::string> channelOf(long platform);
    // The same for a share from the SDK's own sheet.
    static std::optional<std::string> sheetChannelOf(long platform);
    // The destinations the panel offers, in order.
    static std::vector<long> panelPlatforms();
    // The outcome of a share: the toast, and the report of a success.
    static ShareSDK::ShareResult resultHandler(const std::optional<std::string>& url,
                                               std::optional<std::string> (*channel)(long) = channelOf);
};
