#include "pay/sdk/network/VXPHTTPResult.h"

#include <cerrno>
#include <cstdlib>

namespace {
// A number, or a text that is one whole number.
std::optional<int64_t> envelopeCode(const Json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_number()) return int64_t(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long code = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return int64_t(code);
}
}  // namespace

Ref<VXPHTTPResult> VXPHTTPResult::initWithResponse(const Json& response) {
    auto result = make<VXPHTTPResult>();
    const Json& reply = response.is_object() ? response : Json::object();
    result->rid = jsonString(reply, "rid");
    const Json& ts = jsonValue(reply, "ts");
    result->timestamp = ts.is_number() ? ts.get<double>() : 0;
    result->data = jsonValue(reply, "data");
    int64_t code = envelopeCode(jsonValue(reply, "code")).value_or(VXPErrorCodeGeneral);
    if (code != 0) {
        const Json& msg = jsonValue(reply, "msg");
        std::string reason = msg.is_string() || msg.is_number() ? jsonAsText(msg).value_or("未知错误") : "未知错误";
        result->error = VXPError::errorWithCode(code, reason);
    }
    return result;
}

Ref<VXPHTTPResult> VXPHTTPResult::initWithError(const Ref<NSError>& error) {
    return initWithVXPError(VXPError::errorWithError(error));
}

Ref<VXPHTTPResult> VXPHTTPResult::initWithVXPError(const Ref<VXPError>& error) {
    auto result = make<VXPHTTPResult>();
    result->error = error;
    return result;
}
