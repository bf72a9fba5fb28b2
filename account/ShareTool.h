#pragma once
// The app's access to the share service: registration and the share platforms it connects.

class ShareTool {
public:
    // Registers the app with the share SDK (app key: setting "share.appKey").
    static void setUpAppKey();
    // Connects Weibo, WeChat, QZone, QQ, mail, SMS and copy; ids and keys are settings
    // "share.<platform>.appId" / "share.<platform>.appKey".
    static void setUpShareComponent();
};
