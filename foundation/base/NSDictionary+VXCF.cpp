#include "foundation/base/NSDictionary+VXCF.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "platform/foundation/coding/Json.h"

namespace NSDictionary_VXCF {
Json VXCF_addEntriesFromDictionary(const Json& dictionary, const Json& other) {
    if (!other.is_object() || other.empty()) return dictionary;
    Json out = dictionary.is_object() ? dictionary : Json::object();
    for (auto it = other.begin(); it != other.end(); ++it) out[it.key()] = it.value();
    return out;
}
}  // namespace NSDictionary_VXCF

namespace NSDictionary_VXCFDataValue {
namespace {

const Json* convertible(const Json& dictionary, const std::string& key) {
    const Json& v = jsonValue(dictionary, key);
    return VXCF_isNumberOrString(v) ? &v : nullptr;
}

// The platform's longLongValue: white space, an optional sign, the longest decimal prefix.
int64_t textInteger(const std::string& text) {
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return (int64_t)v;
}

int64_t numberInteger(const Json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number_unsigned()) return (int64_t)v.get<uint64_t>();
    if (v.is_number_integer()) return v.get<int64_t>();
    double d = v.get<double>();
    if (d != d) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return (int64_t)d;
}

int64_t readInteger(const Json& dictionary, const std::string& key, int64_t fallback) {
    const Json* v = convertible(dictionary, key);
    if (!v) return fallback;
    return v->is_string() ? textInteger(v->get<std::string>()) : numberInteger(*v);
}

double readDouble(const Json& dictionary, const std::string& key, double fallback) {
    const Json* v = convertible(dictionary, key);
    if (!v) return fallback;
    if (v->is_string()) return jsonAsDouble(*v).value_or(0);
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    return v->get<double>();
}

// The platform's boolValue: after white space, a sign and leading zeros, Y/T in either case
// or a digit 1 to 9.
bool textBool(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace((unsigned char)text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    char c = (char)std::toupper((unsigned char)text[i]);
    return c == 'Y' || c == 'T' || (c >= '1' && c <= '9');
}

}  // namespace

bool VXCF_isNumberOrString(const Json& object) { return object.is_string() || object.is_number() || object.is_boolean(); }

int32_t VXCF_intForKey(const Json& dictionary, const std::string& key, int32_t defaultValue) {
    return (int32_t)readInteger(dictionary, key, defaultValue);
}
int64_t VXCF_integerForKey(const Json& dictionary, const std::string& key, int64_t defaultValue) {
    return readInteger(dictionary, key, defaultValue);
}
int64_t VXCF_longForKey(const Json& dictionary, const std::string& key, int64_t defaultValue) {
    return readInteger(dictionary, key, defaultValue);
}
int64_t VXCF_longLongForKey(const Json& dictionary, const std::string& key, int64_t defaultValue) {
    return readInteger(dictionary, key, defaultValue);
}
float VXCF_floatForKey(const Json& dictionary, const std::string& key, float defaultValue) {
    return (float)readDouble(dictionary, key, defaultValue);
}
double VXCF_doubleForKey(const Json& dictionary, const std::string& key, double defaultValue) {
    return readDouble(dictionary, key, defaultValue);
}
bool VXCF_boolForKey(const Json& dictionary, const std::string& key, bool defaultValue) {
    const Json* v = convertible(dictionary, key);
    if (!v) return defaultValue;
    if (v->is_string()) return textBool(v->get<std::string>());
    if (v->is_boolean()) return v->get<bool>();
    return v->get<double>() != 0;
}
std::string VXCF_stringForKey(const Json& dictionary, const std::string& key, const std::string& defaultValue) {
    const Json* v = convertible(dictionary, key);
    if (!v) return defaultValue;
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        return s.empty() ? defaultValue : s;
    }
    return NSNumberText(*v);
}

std::optional<Json> VXCF_arrayForKey(const Json& dictionary, const std::string& key) {
    const Json& v = jsonValue(dictionary, key);
    if (!v.is_array()) return std::nullopt;
    return v;
}
std::optional<Json> VXCF_dictionaryForKey(const Json& dictionary, const std::string& key) {
    const Json& v = jsonValue(dictionary, key);
    if (!v.is_object()) return std::nullopt;
    return v;
}

}  // namespace NSDictionary_VXCFDataValue
