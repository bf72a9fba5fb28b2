#include "network/core/Response.h"

#include <fmt/format.h>

#include "platform/foundation/coding/Json.h"

Response::Response(const Json& dictionary) {
    if (!dictionary.is_object()) return;
    if (jsonHas(dictionary, "code")) code = (int32_t)jsonLong(dictionary, "code");
    // "status" overrides "code": 0 is success.
    if (jsonHas(dictionary, "status")) code = jsonLong(dictionary, "status") == 0 ? 1 : 0;
    const Json& r = jsonValue(dictionary, "result");
    result = r.is_null() ? Json::object() : r;
    common = jsonValue(dictionary, "common");
    const Json& m = jsonValue(dictionary, "message");
    message = m.is_null() ? "" : jsonAsText(m).value_or(m.dump());
}

Response::Response(int32_t state, Json r, Json c, std::string m)
    : code(state),
      result(std::move(r)),
      common(std::move(c)),
      message(std::move(m)) {}

std::string Response::description() const {
    auto text = [](const Json& j) { return j.is_null() ? std::string("(null)") : j.dump(); };
    return fmt::format("status={},data={},common={},msg={}", code, text(result), text(common), message);
}
