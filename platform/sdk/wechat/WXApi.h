#pragma once
// WeChat's app SDK: registration, whether the WeChat app is there and new enough, sending a
// request (which hands the user over to the WeChat app) and reading the URL it returns with.
//
// The WeChat app's state is one device setting, "device.wechatApp": "absent", "old" (installed
// but too old for the SDK's API) or "installed"; the share SDK reads the same one. A pay request
// that WeChat takes leaves the client; how the user ends it comes from a test or the driver
// (deliverOutcome, `vendorpay wechat paid|cancel|fail|lost|never`), and the WeChat app opens
// the client with "<app id>://pay/?returnKey=&ret=<code>[&errStr=<text>]".

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/handover/AnswerQueue.h"
#include "platform/sdk/handover/VendorPayOutcome.h"
#include "platform/sdk/wechat/WXApiObject.h"

class WXApiDelegate {
public:
    virtual ~WXApiDelegate() = default;
    virtual void onReq(const Ref<BaseReq>& req) { (void)req; }
    virtual void onResp(const Ref<BaseResp>& resp) { (void)resp; }
};

enum WXAppState { WXAppAbsent, WXAppOld, WXAppInstalled };

class WXApi : public NSObject {
public:
    static bool registerApp(const std::string& appid);
    static bool registerApp(const std::string& appid, const std::string& description);
    static bool isWXAppInstalled();
    static bool isWXAppSupportApi();
    // NO when WeChat is not there or too old, the app is not registered, or the request is
    // refused by script; else the user is handed to WeChat.
    static bool sendReq(const Ref<BaseReq>& req);
    // A URL WeChat opened the client with: "<registered id>://pay/..." answers the delegate's
    // onResp and YES; any other URL is not WeChat's and answers NO.
    static bool handleOpenURL(const Ref<NSURL>& url, const Ref<WXApiDelegate>& delegate);

    // --- the device and the scripted user
    static WXAppState appState();
    static void setAppState(WXAppState state);
    // "absent" / "old" / "installed"; nothing for another word.
    static std::optional<WXAppState> appStateFromWord(const std::string& word);

    static Ref<WXApi> shared();
    // Ends the request waiting in WeChat, else the next one.
    void deliverOutcome(const VendorPayOutcome& outcome) { answers_.deliver(outcome); }
    // The next sendReq answers NO.
    void refuseNextRequest() { refuseNext_ = true; }
    size_t waitingRequests() const { return answers_.waiting(); }

    std::string registeredAppId;
    std::string registeredDescription;
    // The requests WeChat took, in order.
    std::vector<Ref<BaseReq>> sentRequests;

private:
    void answer(const VendorPayOutcome& outcome);
    AnswerQueue<VendorPayOutcome> answers_;
    bool refuseNext_ = false;
};
