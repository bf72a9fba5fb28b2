/*
 * Plays both sides of a trip to the WeChat app. sendReq checks the app state and registration,
 * leaves the client and queues a callback; a delivered outcome goes to the vendor service and on
 * to answer, which builds a return URL and brings the client back. The client passes that URL to
 * handleOpenURL, which turns it into a PayResp for the delegate. The registered id ties the halves
 * together: it is the scheme answer writes and the one handleOpenURL accepts, so registerApp must
 * come first.
 */
#include "platform/sdk/wechat/WXApi.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/handover/AppHandOver.h"
#include "platform/sdk/handover/VendorPayService.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace {
constexpr const char* kWeChatAppSetting = "device.wechatApp";
constexpr const char* kWeChatApplication = "wechat";
// What the WeChat app says when its return cannot be read.
constexpr const char* kUnreadableReturn = "支付结果无法识别";

void recordWeChat(const std::string& call) { SDKJournal::shared()->record("wechat", call); }

// Gives a value only when the text is read to its end and fits an int: "-2" gives -2, while "0x"
// stops at the x and gives nothing.
std::optional<long> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // strtol reports overflow through errno and does not reset it on success, so an old value must
    // be cleared first.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 4294967296 parses without an error, so the int range is tested
    // separately before the caller's cast.
    if (errno != 0 || *end != '\0' || value < INT_MIN || value > INT_MAX) return std::nullopt;
    return value;
}
}  // namespace

Ref<WXApi> WXApi::shared() { return Singletons::shared<WXApi>(); }

bool WXApi::registerApp(const std::string& appid) { return registerApp(appid, ""); }

bool WXApi::registerApp(const std::string& appid, const std::string& description) {
    recordWeChat("registerApp");
    if (appid.empty()) return false;
    auto me = shared();
    me->registeredAppId = appid;
    me->registeredDescription = description;
    return true;
}

WXAppState WXApi::appState() {
    return appStateFromWord(Settings::shared()->string(kWeChatAppSetting, "absent")).value_or(WXAppAbsent);
}

void WXApi::setAppState(WXAppState state) {
    // Indexed by WXAppState, so the order must follow the enum, and the words must match those
    // appStateFromWord reads.
    static const char* const kWords[] = {"absent", "old", "installed"};
    Settings::shared()->set(kWeChatAppSetting, kWords[state]);
}

std::optional<WXAppState> WXApi::appStateFromWord(const std::string& word) {
    if (word == "absent") return WXAppAbsent;
    if (word == "old") return WXAppOld;
    if (word == "installed") return WXAppInstalled;
    return std::nullopt;
}

bool WXApi::isWXAppInstalled() { return appState() != WXAppAbsent; }

bool WXApi::isWXAppSupportApi() { return appState() == WXAppInstalled; }

bool WXApi::sendReq(const Ref<BaseReq>& req) {
    recordWeChat("sendReq");
    auto me = shared();
    bool refused = me->refuseNext_;
    // Cleared before the checks, so a request turned down for another reason also uses up a
    // scripted refusal.
    me->refuseNext_ = false;
    if (!req || refused || !isWXAppSupportApi() || me->registeredAppId.empty()) return false;
    me->sentRequests.push_back(req);
    AppHandOver::shared()->leave(kWeChatApplication);
    Weak<WXApi> weak = me;
    auto pay = std::dynamic_pointer_cast<PayReq>(req);
    // A request that is not a PayReq has no prepay id, so its outcome is reported with an empty
    // trade.
    const std::string trade = pay ? pay->prepayId : "";
    me->answers_.wait([weak, trade](const VendorPayOutcome& outcome) {
        // WeChat's server hears the user's decision before the app hands back.
        VendorPayService::tell(kWeChatApplication, trade, outcome, [weak, outcome] {
            if (auto api = weak.lock()) api->answer(outcome);
        });
    });
    return true;
}

// The WeChat app hands back with its return URL; a user who comes back by hand brings none.
void WXApi::answer(const VendorPayOutcome& outcome) {
    if (outcome.kind == VendorPayOutcome::NeverBack) return;
    std::optional<std::string> url;
    if (outcome.kind != VendorPayOutcome::ReturnLost) {
        // A failure keeps its own code if it has one: Failed with -3 writes ret=-3, and without a
        // code ret=-1.
        long code = outcome.kind == VendorPayOutcome::Paid        ? long(WXSuccess)
                    : outcome.kind == VendorPayOutcome::Cancelled ? long(WXErrCodeUserCancel)
                                                                  : outcome.code.value_or(long(WXErrCodeCommon));
        auto components = make<NSURLComponents>();
        components->scheme = registeredAppId;
        components->host = "pay";
        components->setPath("/");
        std::vector<NSURLQueryItem> items{{"returnKey", ""}, {"ret", std::to_string(code)}};
        if (outcome.kind == VendorPayOutcome::Failed && !outcome.text.empty()) items.push_back({"errStr", outcome.text});
        components->setQueryItems(items);
        url = components->string();
    }
    AppHandOver::shared()->comeBack(kWeChatApplication, url, outcome.after);
}

bool WXApi::handleOpenURL(const Ref<NSURL>& url, const Ref<WXApiDelegate>& delegate) {
    recordWeChat("handleOpenURL");
    auto me = shared();
    // Only WeChat's own return to this registration is read: another app's URL is not WeChat's.
    if (!url || me->registeredAppId.empty() || url->scheme() != me->registeredAppId || url->host() != "pay") return false;
    auto resp = make<PayResp>();
    std::optional<long> code;
    bool hasText = false;
    if (auto components = NSURLComponents::componentsWithURL(url)) {
        for (const auto& item : components->queryItems()) {
            // If ret is repeated the last one counts, so an unreadable later value discards a good
            // earlier one and the return ends as a failure.
            if (item.name == "ret") code = wholeNumber(item.value.value_or(""));
            else if (item.name == "errStr") resp->errStr = item.value.value_or(""), hasText = true;
            else if (item.name == "returnKey") resp->returnKey = item.value.value_or("");
        }
    }
    // A return that cannot be read is a failure, never a payment.
    if (!code) {
        resp->errCode = WXErrCodeCommon;
        resp->errStr = kUnreadableReturn;
    } else {
        resp->errCode = int(*code);
        if (!hasText) resp->errStr = "";
    }
    // The URL counts as handled even when there is no delegate to hear the response.
    if (delegate) delegate->onResp(resp);
    return true;
}
