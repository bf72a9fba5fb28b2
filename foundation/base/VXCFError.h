#pragma once
// The foundation library's error record, with a composed decimal code: the configured
// query, subsystem and platform parts followed by the last four digits of the code.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class VXCFError : public NSObject {
public:
    int64_t code = 0;
    std::optional<std::string> reason;
    std::optional<std::string> domain;
    int64_t originalCode = 0;
    std::optional<std::string> originalReason;

    static void configDefaultWithDomain(const std::string& domain, const std::string& query, const std::string& subsystem,
                                        const std::string& platform);
    static Ref<VXCFError> errorWithDomain(const std::optional<std::string>& domain, int64_t code,
                                          const std::optional<std::string>& reason);
    // The config's domain; the code is kept as given.
    static Ref<VXCFError> errorWithCode(int64_t code, const std::optional<std::string>& reason);
    static int64_t errorCodeWithCode(int64_t code);
};

namespace NSString_VXCFError {
// The text's leading decimal number (0 when there is none).
int64_t vxcf_errorIntegerValue(const std::string& text);
}
