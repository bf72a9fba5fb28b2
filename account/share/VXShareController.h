#pragma once
// Shows the share panel as a sheet from the bottom (portrait) or an alert in the middle
// (landscape). An item tap closes the frame and then opens that destination's share flow;
// closing it any other way reports a cancel (-1, state 3) to the result closure, once.
#include <string>
#include <vector>

#include "platform/sdk/share/ShareSDK.h"

class UIImage;

class VXShareController {
public:
    static constexpr long kCancelPlatform = -1;
    static void showShareActionSheet(const Ref<NSObject>& container, const std::vector<long>& shareList,
                                     const Ref<ShareContent>& content, bool statusBarTips,
                                     const Ref<ShareAuthOptions>& authOptions, const Json& shareOptions,
                                     ShareSDK::ShareResult result);
    static void showShareAlert(const Ref<NSObject>& container, const std::vector<long>& shareList,
                               const Ref<ShareContent>& content, bool statusBarTips, const Ref<ShareAuthOptions>& authOptions,
                               const Json& shareOptions, ShareSDK::ShareResult result);
    static std::string getClientNameWithType(long type);
    // The SDK's default share options: no title, its one-key list, QQ and WeChat buttons shown,
    // no keyboard raised by its editor.
    static Json defaultShareOptions();
    static Ref<UIImage> getClientIconWithType(long type);
};
