#pragma once
// The pay library's error: the reason shown to the user, the library's code, the domain
// ("VOVevUZE" unless taken from a platform error) and the platform error's own code and text.

#include <cstdint>
#include <string>

#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* VXPErrorDomain = "VOVevUZE";

// The library's codes.
enum : int64_t {
    VXPErrorCodeGeneral = 1003013000,
    VXPErrorCodeParameter = 1003013002,
    VXPErrorCodeOtherAccount = 1003013009,
    VXPErrorCodeRegistrationIncomplete = 1003013013,
    VXPErrorCodeLoginCancelled = 1003013014,
    VXPErrorCodeVendorStartFailed = 1003013015,
    VXPErrorCodeOtherUser = 1003013016,
    VXPErrorCodeUnsupportedPayType = 1003013017,
    VXPErrorCodePurchaseNotAllowed = 1003013100,
    VXPErrorCodePurchaseCancelled = 1003013101,
    VXPErrorCodeProductInvalid = 1003013102,
    VXPErrorCodeWeChatMissing = 1003013150,
    VXPErrorCodePosOrderFailed = 1003013200,
};

class VXPError : public NSObject {
public:
    VXPError(std::string domain, int64_t code, std::string reason)
        : reason(std::move(reason)),
          code(code),
          domain(std::move(domain)) {}

    static Ref<VXPError> errorWithDomain(const std::string& domain, int64_t code, const std::string& reason);
    static Ref<VXPError> errorWithCode(int64_t code, const std::string& reason);
    // A platform code as the library's: "100301" and its last four digits (sign dropped,
    // zero-padded).
    static int64_t errorCodeWithCode(int64_t code);
    static Ref<VXPError> errorWithError(const Ref<NSError>& error);

    std::string reason;
    int64_t code = 0;
    std::string domain;
    int64_t originalCode = 0;
    std::string originalReason;
};
