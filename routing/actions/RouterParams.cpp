/*
 * Reads a link's values as optional texts or integers; the keyed readers all go through text(), so
 * they agree on what counts as absent.
 */
#include "routing/actions/RouterParams.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/text/NSString.h"

namespace RouterParams {

std::optional<std::string> text(const Json& params, const char* key) {
    const Json& value = jsonValue(params, key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) return std::nullopt;
    return value.get<std::string>();
}

// strtoll reads exactly the leading-number form and saturates on overflow.
int64_t leadingInteger64(const std::string& text) { return static_cast<int64_t>(std::strtoll(text.c_str(), nullptr, 10)); }

int64_t integer64(const Json& params, const char* key) {
    auto value = text(params, key);
    return value ? leadingInteger64(*value) : 0;
}

long integer(const Json& params, const char* key) {
    // Clamping keeps the sign: "3000000000" becomes 2147483647, where a bare 32-bit cast would
    // turn negative.
    return static_cast<long>(std::clamp<int64_t>(integer64(params, key), INT_MIN, INT_MAX));
}

std::string decodedAgain(const std::string& value) {
    std::string spaced = value;
    // Must precede the unescaping, or an escaped plus would become a blank too: "a+b%2Bc" gives "a
    // b+c".
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    return NSString_stringByRemovingPercentEncoding(spaced).value_or(spaced);
}

}  // namespace RouterParams
