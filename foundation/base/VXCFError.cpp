#include "foundation/base/VXCFError.h"

#include <cstdlib>

#include "foundation/base/VXCFErrorConfig.h"

Ref<VXCFErrorConfig> VXCFErrorConfig::sharedInstance() { return Singletons::shared<VXCFErrorConfig>(); }

void VXCFError::configDefaultWithDomain(const std::string& domain, const std::string& query, const std::string& subsystem,
                                        const std::string& platform) {
    auto config = VXCFErrorConfig::sharedInstance();
    config->domain = domain;
    config->query = query;
    config->subsystem = subsystem;
    config->platform = platform;
}

Ref<VXCFError> VXCFError::errorWithDomain(const std::optional<std::string>& domain, int64_t code,
                                          const std::optional<std::string>& reason) {
    auto error = make<VXCFError>();
    error->domain = domain;
    error->code = code;
    error->reason = reason;
    return error;
}

Ref<VXCFError> VXCFError::errorWithCode(int64_t code, const std::optional<std::string>& reason) {
    return errorWithDomain(VXCFErrorConfig::sharedInstance()->domain, code, reason);
}

int64_t VXCFError::errorCodeWithCode(int64_t code) {
    std::string digits = std::to_string(code);
    if (!digits.empty() && digits[0] == '-') digits.erase(0, 1);
    if (digits.size() > 4) digits = digits.substr(digits.size() - 4);
    digits.insert(0, 4 - digits.size(), '0');
    auto config = VXCFErrorConfig::sharedInstance();
    return NSString_VXCFError::vxcf_errorIntegerValue(config->query + config->subsystem + config->platform + digits);
}

int64_t NSString_VXCFError::vxcf_errorIntegerValue(const std::string& text) {
    return (int64_t)std::strtoll(text.c_str(), nullptr, 10);
}
