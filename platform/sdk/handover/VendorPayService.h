#pragma once
// A vendor's own service. What the user decides in the vendor's app or plug-in reaches the vendor's
// server, which tells the merchant's pay service directly, server to server, never through the
// client. The vendors' services sit at the setting "vendor.payServiceUrl" (empty: no service
// hears anything); a vendor's answer is a form POST of "trade" (the vendor's id of the payment)
// and "result" ("paid", "cancel" or "fail") to "<url>/<vendor>/answer". The user is handed back
// to the client only after that, as a vendor's app shows its result once its server has it.

#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/handover/VendorPayOutcome.h"

namespace VendorPayService {
// The word the vendor's server reports for an outcome; none when the user decided nothing the
// server hears (came back by hand, stayed away). A plug-in's own result string: "success" is
// paid, "cancel" cancelled, anything else failed.
std::optional<std::string> resultWord(const VendorPayOutcome& outcome);
// Tells the vendor's service how the trade ended, then runs `then` on the main queue, whether
// or not a service heard it.
void tell(const std::string& vendor, const std::string& trade, const VendorPayOutcome& outcome, std::function<void()> then);
}  // namespace VendorPayService
