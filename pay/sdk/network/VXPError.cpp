#include "pay/sdk/network/VXPError.h"

Ref<VXPError> VXPError::errorWithDomain(const std::string& domain, int64_t code, const std::string& reason) {
    return make<VXPError>(domain, code, reason);
}

Ref<VXPError> VXPError::errorWithCode(int64_t code, const std::string& reason) {
    return errorWithDomain(VXPErrorDomain, code, reason);
}

int64_t VXPError::errorCodeWithCode(int64_t code) {
    std::string digits;
    for (char c : std::to_string(code))
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() >= 5) digits = digits.substr(digits.size() - 4);
    while (digits.size() < 4) digits = "0" + digits;
    return std::stoll("100301" + digits);
}

Ref<VXPError> VXPError::errorWithError(const Ref<NSError>& error) {
    if (!error) return errorWithCode(VXPErrorCodeGeneral, "未知错误");
    std::string reason = error->localizedFailureReason;
    if (reason.empty()) reason = error->domain == NSURLErrorDomain ? "您的网络不流畅哦" : "未知错误";
    auto out = errorWithDomain(error->domain, errorCodeWithCode(error->code), reason);
    out->originalCode = error->code;
    out->originalReason = error->localizedFailureReason.empty() ? error->localizedDescription : error->localizedFailureReason;
    return out;
}
