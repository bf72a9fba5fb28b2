/*
 * Turns raw JSON replies into checked envelopes and gives callers typed access to their payload. A
 * wrong shape is answered with null and, where it helps, a log line, so callers test for null
 * instead of catching exceptions. The helpers at the end build the library's errors and convert
 * between JSON and text.
 */
#include "im/core/Engine/BaseResponse.h"
#include "platform/foundation/coding/JsonReader.h"

#include "im/core/Service/IMLog.h"

namespace {
// The accessors return references, so their null value needs static storage to outlive the call.
const Json& nullJson() {
    static const Json null;
    return null;
}
}  // namespace

Ref<BaseResponse> BaseResponse::fromJson(const Json& reply) {
    if (!reply.is_object()) return nullptr;
    // A single unknown key rejects the whole reply, while a missing key does not.
    for (auto it = reply.begin(); it != reply.end(); ++it)
        if (it.key() != "code" && it.key() != "msg" && it.key() != "data" && it.key() != "ts") return nullptr;
    auto r = make<BaseResponse>();
    r->code = jsonLong(reply, "code");
    r->msg = jsonText(reply, "msg");
    r->data_ = jsonValue(reply, "data");
    r->ts = jsonLong(reply, "ts");
    return r;
}

const Json& BaseResponse::data() const { return data_.is_object() || data_.is_array() ? data_ : nullJson(); }

const Json& BaseResponse::dictionaryData() const {
    if (data_.is_object()) return data_;
    // An absent payload is normal and stays silent; only a payload of another type is logged.
    if (!data_.is_null()) IMLog::error("返回数据类型不对 [data:" + data_.dump() + "]");
    return nullJson();
}

const Json& BaseResponse::arrayData() const {
    if (data_.is_array()) return data_;
    if (!data_.is_null()) IMLog::error("返回数据类型不对 [data:" + data_.dump() + "]");
    return nullJson();
}

namespace NSError_VXIM {
Ref<NSError> vxim_errorWithReason(const std::string& reason, long code) {
    return NSError::errorWithDomain(kVXIMErrorDomain, code, reason);
}
Ref<NSError> vxim_errorWithReason(const std::string& reason) { return vxim_errorWithReason(reason, -3); }
Ref<NSError> vxim_loginError() { return vxim_errorWithReason("未登录", -1); }
std::string vxim_Reason(const Ref<NSError>& error) { return error ? error->localizedDescription : std::string(); }
}  // namespace NSError_VXIM

namespace IMJson {
std::optional<std::string> jsonString(const Json& value) {
    if (value.is_null()) return std::nullopt;
    // Dumping throws when a string is not valid UTF-8.
    try {
        return value.dump(2);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
Json jsonValue(const std::string& text) {
    Json v = jsonParse(text);
    // The text "null" also gives a null value, so the result alone does not tell it from a parse
    // failure; only the latter is logged.
    if (v.is_discarded()) {
        IMLog::error("json解析失败：invalid JSON");
        return Json();
    }
    return v;
}
}  // namespace IMJson
