/*
 * Reads values out of JSON dictionaries without failing on an unexpected type. The numeric and
 * boolean readers first ask vxp_shouldDefalutValue whether the value is a string, number or
 * boolean, and then convert it through leadingNumber, leadingInteger or, for boolean texts, a scan
 * of their own. The string, dictionary and array readers check the type themselves. The reply
 * readers at the end apply these to fixed keys, with a stricter rule for the code.
 */
#include "pay/sdk/utils/NSDictionary+VXPJsonUtils.h"

#include <cstdlib>

#include "pay/sdk/network/VXPError.h"

namespace NSDictionary_VXPJsonUtils {

long vxp_jsonTypeForKey(const Json& dictionary, const std::string& key) {
    const Json& v = jsonValue(dictionary, key);
    if (v.is_string()) return 1;
    if (v.is_array()) return 2;
    if (v.is_object()) return 3;
    // Booleans count as numbers, so the numeric readers accept them as 1 or 0.
    if (v.is_number() || v.is_boolean()) return 4;
    return 0;
}

// The guard the numeric readers rely on: past it the value is a string, number or boolean, which
// is what the two converters below require.
bool vxp_shouldDefalutValue(const Json& dictionary, const std::string& key) {
    long type = vxp_jsonTypeForKey(dictionary, key);
    return type != 1 && type != 4;
}

namespace {
// The platform's numeric reading of a string: its leading number, 0 when none.
double leadingNumber(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number()) return v.get<double>();
    // Reached with strings alone, given the guard; asking another type for a string reference
    // would throw.
    const std::string& text = v.get_ref<const std::string&>();
    return std::strtod(text.c_str(), nullptr);
}
long long leadingInteger(const Json& v) {
    // Integers skip the double: beyond 2^53 it cannot hold each one, and 9007199254740993 would
    // come back as 9007199254740992.
    if (v.is_number_integer()) return v.get<long long>();
    // Parsing stops at the first character that does not fit, so "12abc" gives 12, "3.9" gives 3
    // and "abc" gives 0.
    if (v.is_string()) return std::strtoll(v.get_ref<const std::string&>().c_str(), nullptr, 10);
    return static_cast<long long>(leadingNumber(v));
}
}  // namespace

int vxp_intValueForkey(const Json& d, const std::string& key, int defaultValue) {
    return vxp_shouldDefalutValue(d, key) ? defaultValue : static_cast<int>(leadingInteger(jsonValue(d, key)));
}
int64_t vxp_integerValueForKey(const Json& d, const std::string& key, int64_t defaultValue) {
    return vxp_shouldDefalutValue(d, key) ? defaultValue : static_cast<int64_t>(leadingInteger(jsonValue(d, key)));
}
long long vxp_longLongValueForKey(const Json& d, const std::string& key, long long defaultValue) {
    return vxp_shouldDefalutValue(d, key) ? defaultValue : leadingInteger(jsonValue(d, key));
}
bool vxp_boolValueForKey(const Json& d, const std::string& key, bool defaultValue) {
    if (vxp_shouldDefalutValue(d, key)) return defaultValue;
    const Json& v = jsonValue(d, key);
    // Numbers are true when not zero, so 0.5 is true although its integer part is 0.
    if (!v.is_string()) return leadingNumber(v) != 0;
    // YES for a text that begins with Y, y, T, t or a digit 1 to 9 (after blanks and zeros).
    const std::string& text = v.get_ref<const std::string&>();
    // For "-012" the scan passes the sign and the zero and stops at 1, which is true; "000" runs
    // out of characters and is false, as is a blank text.
    size_t i = text.find_first_not_of(" \t\n");
    while (i != std::string::npos && i < text.size() && (text[i] == '0' || text[i] == '+' || text[i] == '-')) ++i;
    if (i == std::string::npos || i >= text.size()) return false;
    char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}
float vxp_floatValueForKey(const Json& d, const std::string& key, float defaultValue) {
    return vxp_shouldDefalutValue(d, key) ? defaultValue : static_cast<float>(leadingNumber(jsonValue(d, key)));
}
double vxp_doubleValueForKey(const Json& d, const std::string& key, double defaultValue) {
    return vxp_shouldDefalutValue(d, key) ? defaultValue : leadingNumber(jsonValue(d, key));
}

int vxp_intValueForkeys(const Json& d, const std::vector<std::string>& keys, int defaultValue) {
    // The first key that is present settles the result even if its value is unusable: with keys a
    // and b, {"a": [], "b": 5} gives the default, not 5.
    for (const auto& key : keys)
        if (jsonHas(d, key)) return vxp_intValueForkey(d, key, defaultValue);
    return defaultValue;
}
long long vxp_longLongValueForKeys(const Json& d, const std::vector<std::string>& keys, long long defaultValue) {
    for (const auto& key : keys)
        if (jsonHas(d, key)) return vxp_longLongValueForKey(d, key, defaultValue);
    return defaultValue;
}

std::string vxp_stringValueForKey(const Json& d, const std::string& key, const std::string& defaultValue) {
    const Json& v = jsonValue(d, key);
    if (v.is_string()) return v.get<std::string>();
    // A boolean is neither string nor number here and gives the default, unlike in the numeric
    // readers.
    if (v.is_number()) return NSNumberText(v);
    return defaultValue;
}

Json vxp_objectValueForKey(const Json& d, const std::string& key) { return jsonValue(d, key); }
Json vxp_dictionaryValueForKey(const Json& d, const std::string& key) {
    const Json& v = jsonValue(d, key);
    // Another type gives a null Json, not an empty dictionary, so callers can tell the two apart.
    return v.is_object() ? v : Json();
}
Json vxp_arrayValueForKey(const Json& d, const std::string& key) {
    const Json& v = jsonValue(d, key);
    return v.is_array() ? v : Json();
}

}  // namespace NSDictionary_VXPJsonUtils

namespace NSDictionary_VXPResponseParse {
using namespace NSDictionary_VXPJsonUtils;

// A code text that is not a number is no code: it must never read as 0, success.
long long vxp_errorCode(const Json& reply) {
    const Json& code = jsonValue(reply, "code");
    if (code.is_string()) {
        const std::string& text = code.get_ref<const std::string&>();
        char* end = nullptr;
        long long value = std::strtoll(text.c_str(), &end, 10);
        // The whole text has to be used up: "0" gives 0, while "0x" leaves the x and gives the
        // general error. The empty text needs its own check, because parsing it yields 0 with
        // nothing left over.
        return text.empty() || *end != '\0' ? static_cast<long long>(VXPErrorCodeGeneral) : value;
    }
    // A missing code, or one that is an array or dictionary, also becomes the general error.
    return vxp_longLongValueForKey(reply, "code", VXPErrorCodeGeneral);
}
std::string vxp_message(const Json& reply) { return vxp_stringValueForKey(reply, "msg", "未知错误"); }
Json vxp_data(const Json& reply) { return vxp_objectValueForKey(reply, "data"); }
double vxp_timestamp(const Json& reply) { return vxp_doubleValueForKey(reply, "ts", 0); }
std::string vxp_rid(const Json& reply) { return vxp_stringValueForKey(reply, "rid", ""); }
}  // namespace NSDictionary_VXPResponseParse
