#pragma once
// How a payment handed to a vendor's app or plug-in ends, as the user's side decides it. Each
// vendor's stand-in turns it into its own answer (WeChat's code, Alipay's status, UnionPay's
// string) and, for an app, into the way back to the client.

#include <optional>
#include <string>
#include <utility>

struct VendorPayOutcome {
    enum Kind {
        Paid,
        Cancelled,
        Failed,      // with the vendor's code and text when given, else the vendor's usual failure
        ReturnLost,  // the user comes back by hand: the client becomes active, no answer arrives
        NeverBack,   // the user stays in the other app
    };
    VendorPayOutcome(Kind kind = Paid, std::optional<long> code = std::nullopt, std::string text = "")
        : kind(kind),
          code(code),
          text(std::move(text)) {}
    // UnionPay's plug-in answering a string of its own.
    static VendorPayOutcome pluginAnswer(std::string result) {
        VendorPayOutcome outcome(Failed);
        outcome.pluginResult = std::move(result);
        return outcome;
    }

    Kind kind = Paid;
    std::optional<long> code;
    std::string text;
    // UnionPay's plug-in: a result string of its own in place of the kind's.
    std::optional<std::string> pluginResult;
    // Seconds on the platform clock before the answer comes back.
    double after = 0;

    // The driver's words: "paid", "cancel", "fail", "lost", "never"; nothing for another word.
    static std::optional<VendorPayOutcome> fromWord(const std::string& word);
};
