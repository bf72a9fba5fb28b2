#pragma once
// The reply envelope of the IM HTTP API and the library's error objects.

#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

inline constexpr const char* kVXIMErrorDomain = "API_VXIM_Error";

class BaseResponse : public NSObject {
public:
    long code = 0;
    std::string msg;
    Json data_;  // the payload as sent; null when absent
    long ts = 0;

    BaseResponse() = default;
    BaseResponse(long code, std::string msg) : code(code), msg(std::move(msg)) {}

    // The envelope of a parsed reply: nullptr unless it is an object whose keys are among
    // "code", "msg", "data" and "ts".
    static Ref<BaseResponse> fromJson(const Json& reply);
    // `data` when it is an object or an array, else null.
    const Json& data() const;
    const Json& dictionaryData() const;
    const Json& arrayData() const;
    bool isSuccess() const { return code == 0; }
};

// NSError(VXIM): errors of the library; the failure reason is the description.
namespace NSError_VXIM {
Ref<NSError> vxim_errorWithReason(const std::string& reason, long code);
Ref<NSError> vxim_errorWithReason(const std::string& reason);
Ref<NSError> vxim_loginError();
std::string vxim_Reason(const Ref<NSError>& error);
}  // namespace NSError_VXIM

// NSDictionary(Json) / NSString(Json).
namespace IMJson {
std::optional<std::string> jsonString(const Json& value);  // readable layout
Json jsonValue(const std::string& text);                   // null when it does not parse
}  // namespace IMJson
