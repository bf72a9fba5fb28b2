#include "platform/sdk/handover/VendorPayService.h"

#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/HTTPClient.h"
#include "platform/sdk/journal/SDKJournal.h"

namespace VendorPayService {

std::optional<std::string> resultWord(const VendorPayOutcome& outcome) {
    if (outcome.pluginResult)
        return *outcome.pluginResult == "success" ? "paid" : *outcome.pluginResult == "cancel" ? "cancel" : "fail";
    switch (outcome.kind) {
        case VendorPayOutcome::Paid: return "paid";
        case VendorPayOutcome::Cancelled: return "cancel";
        case VendorPayOutcome::Failed: return "fail";
        case VendorPayOutcome::ReturnLost:
        case VendorPayOutcome::NeverBack: return std::nullopt;
    }
    return std::nullopt;
}

void tell(const std::string& vendor, const std::string& trade, const VendorPayOutcome& outcome, std::function<void()> then) {
    const std::string base = Settings::shared()->string("vendor.payServiceUrl");
    const auto word = resultWord(outcome);
    if (base.empty() || trade.empty() || !word) {
        dispatch_async(dispatch_get_main_queue(), std::move(then));
        return;
    }
    SDKJournal::shared()->record(vendor, "service." + *word);
    HTTPRequest request;
    request.method = "POST";
    request.url = base + "/" + vendor + "/answer";
    request.form = {{"trade", trade}, {"result", *word}};
    request.timeout = 10;
    request.handleCookies = false;
    // The completion runs on the main queue; the client hears back whatever the service said.
    (void)HTTPClient::sharedClient()->start(std::move(request), [then = std::move(then)](const HTTPResponse&) {
        if (then) then();
    });
}

}  // namespace VendorPayService
