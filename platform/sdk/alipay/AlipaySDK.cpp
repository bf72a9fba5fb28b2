/*
 * Plays a payment from order to result. payOrder notes the order and leaves an answer waiting in
 * the queue; a delivered outcome is told to the pay service and then turned into a status. With
 * the app installed, the result travels back as a return URL, which the client hands to
 * processOrderWithPaymentResult; otherwise it goes to the callback on the main queue. Both routes
 * carry the same three result fields.
 */
#include "platform/sdk/alipay/AlipaySDK.h"

#include <algorithm>

#include "platform/foundation/threads/Dispatch.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/handover/AppHandOver.h"
#include "platform/sdk/handover/VendorPayService.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace {
constexpr const char* kAlipayAppSetting = "device.alipayApp";
constexpr const char* kAlipayApplication = "alipay";

void recordAlipay(const std::string& call) { SDKJournal::shared()->record("alipay", call); }
}  // namespace

Ref<AlipaySDK> AlipaySDK::defaultService() { return Singletons::shared<AlipaySDK>(); }

bool AlipaySDK::isAppInstalled() { return Settings::shared()->boolean(kAlipayAppSetting, false); }

void AlipaySDK::setAppInstalled(bool installed) { Settings::shared()->set(kAlipayAppSetting, installed); }

Json AlipaySDK::resultFor(const VendorPayOutcome& outcome) {
    // Only a failure can bring its own code: a failed outcome with 6002 gives "6002", one without
    // a code gives "4000".
    long status = outcome.kind == VendorPayOutcome::Paid        ? 9000
                  : outcome.kind == VendorPayOutcome::Cancelled ? 6001
                                                                : outcome.code.value_or(4000);
    return Json{{"resultStatus", std::to_string(status)}, {"memo", outcome.text}, {"result", ""}};
}

// The order string's out_trade_no="…" field; empty when it has none.
std::string AlipaySDK::tradeNumber(const std::string& orderStr) {
    static const std::string kField = "out_trade_no=\"";
    const auto start = orderStr.find(kField);
    if (start == std::string::npos) return "";
    // Searches for the closing quote from behind the opening one. In
    // partner="2088"&out_trade_no="Q1" the field starts at 15 and is 14 long, so the value runs
    // from 29 up to the quote at 31: "Q1". Without a closing quote the number counts as absent.
    const auto end = orderStr.find('"', start + kField.size());
    return end == std::string::npos ? "" : orderStr.substr(start + kField.size(), end - start - kField.size());
}

void AlipaySDK::payOrder(const std::string& orderStr, const std::string& schemeStr, CompletionBlock completionBlock) {
    recordAlipay("payOrder");
    orders_.push_back({orderStr, schemeStr});
    // Read once and captured, so a change of the setting while the payment waits does not switch
    // its route.
    bool viaApp = isAppInstalled();
    if (viaApp) AppHandOver::shared()->leave(kAlipayApplication);
    // The waiting answer sits in this object's own queue, so a strong reference would keep the
    // object alive through itself.
    Weak<AlipaySDK> weak = weakSelf<AlipaySDK>();
    auto answer = [weak, viaApp, schemeStr, completionBlock](const VendorPayOutcome& outcome) {
        if (!weak.lock() || outcome.kind == VendorPayOutcome::NeverBack) return;
        Json result = resultFor(outcome);
        if (viaApp) {
            // Stays empty when the return is lost: the client comes back to the front, but without
            // a URL and so without a result.
            std::optional<std::string> url;
            if (outcome.kind != VendorPayOutcome::ReturnLost) {
                auto components = make<NSURLComponents>();
                components->scheme = schemeStr;
                components->host = "safepay";
                components->setPath("/");
                components->setQueryItems(
                    {{"resultStatus", result["resultStatus"].get<std::string>()}, {"memo", outcome.text}, {"result", ""}});
                url = components->string();
            }
            AppHandOver::shared()->comeBack(kAlipayApplication, url, outcome.after);
            return;
        }
        // The SDK's own page answers inside the client; a user who leaves it by hand gets nothing.
        if (outcome.kind == VendorPayOutcome::ReturnLost || !completionBlock) return;
        // A negative delay counts as zero. The result is copied into the block because this answer
        // has returned by the time it runs.
        dispatch_after(dispatch_time(DISPATCH_TIME_NOW, int64_t(std::max(0.0, outcome.after) * double(NSEC_PER_SEC))),
                       dispatch_get_main_queue(), [completionBlock, result] { completionBlock(result); });
    };
    // Alipay's server hears the user's decision, by the order's trade number, before the answer.
    answers_.wait([answer, trade = tradeNumber(orderStr)](const VendorPayOutcome& outcome) {
        VendorPayService::tell(kAlipayApplication, trade, outcome, [answer, outcome] { answer(outcome); });
    });
}

void AlipaySDK::processOrderWithPaymentResult(const Ref<NSURL>& resultUrl, CompletionBlock completionBlock) {
    recordAlipay("processOrderWithPaymentResult");
    if (!resultUrl || resultUrl->host() != "safepay") return;
    // These keys are also the filter: a query item with another name is dropped, a repeated one
    // keeps its last value, and one without a value becomes empty.
    Json result = Json{{"resultStatus", ""}, {"memo", ""}, {"result", ""}};
    if (auto components = NSURLComponents::componentsWithURL(resultUrl))
        for (const auto& item : components->queryItems())
            if (result.contains(item.name)) result[item.name] = item.value.value_or("");
    // A return whose status is not a number is a failure, never a payment.
    const std::string status = result["resultStatus"].get<std::string>();
    // Each character must be a digit, so "9000abc" becomes "4000" instead of passing as 9000; a
    // missing status ends the same way.
    if (status.empty() || status.find_first_not_of("0123456789") != std::string::npos) result["resultStatus"] = "4000";
    if (completionBlock) completionBlock(result);
}
