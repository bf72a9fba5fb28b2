#include "platform/foundation/coding/Json.h"

#include "platform/foundation/coding/JsonReader.h"

#include "platform/foundation/text/NSString.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
const Json& nullJson() {
    static const Json null;
    return null;
}

std::optional<double> parseNumber(const std::string& text) {
    // Leading white space and a leading sign are accepted, trailing garbage is ignored,
    // the way the platform's doubleValue reads a text.
    const char* s = text.c_str();
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s) return std::nullopt;
    return v;
}
}  // namespace

const Json& jsonValue(const Json& j, const std::string& key) {
    if (!j.is_object()) return nullJson();
    auto it = j.find(key);
    return it == j.end() ? nullJson() : *it;
}

bool jsonHas(const Json& j, const std::string& key) { return !jsonValue(j, key).is_null(); }

std::string jsonString(const Json& j, const std::string& key, const std::string& fallback) {
    const Json& v = jsonValue(j, key);
    return v.is_string() ? v.get<std::string>() : fallback;
}

std::optional<std::string> jsonOptString(const Json& j, const std::string& key) {
    const Json& v = jsonValue(j, key);
    if (v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

const Json& jsonObject(const Json& j, const std::string& key) {
    const Json& v = jsonValue(j, key);
    return v.is_object() ? v : nullJson();
}

const Json& jsonArray(const Json& j, const std::string& key) {
    const Json& v = jsonValue(j, key);
    return v.is_array() ? v : nullJson();
}

std::optional<std::string> jsonAsText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return NSNumberText(v);
    if (v.is_boolean()) return std::string(v.get<bool>() ? "1" : "0");
    return std::nullopt;
}

std::optional<double> jsonAsDouble(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_string()) return parseNumber(v.get<std::string>());
    return std::nullopt;
}

std::optional<long> jsonAsLong(const Json& v) {
    if (v.is_number_integer()) return v.get<long>();
    if (auto d = jsonAsDouble(v)) {
        if (!std::isfinite(*d)) return std::nullopt;
        // Out-of-range values saturate rather than overflow the conversion.
        if (*d >= 9.2233720368547758e18) return std::numeric_limits<long>::max();
        if (*d <= -9.2233720368547758e18) return std::numeric_limits<long>::min();
        return (long)*d;
    }
    return std::nullopt;
}

std::optional<bool> jsonAsBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    if (v.is_string()) {
        // boolValue: "Y", "y", "T", "t" or a non-zero number after optional white space.
        std::string s = v.get<std::string>();
        size_t i = s.find_first_not_of(" \t\n");
        if (i == std::string::npos) return false;
        char c = s[i];
        if (c == 'Y' || c == 'y' || c == 'T' || c == 't') return true;
        if (auto d = parseNumber(s)) return *d != 0;
        return false;
    }
    return std::nullopt;
}

std::string jsonText(const Json& j, const std::string& key, const std::string& fallback) {
    return jsonAsText(jsonValue(j, key)).value_or(fallback);
}
long jsonLong(const Json& j, const std::string& key, long fallback) { return jsonAsLong(jsonValue(j, key)).value_or(fallback); }
double jsonDouble(const Json& j, const std::string& key, double fallback) {
    return jsonAsDouble(jsonValue(j, key)).value_or(fallback);
}
bool jsonBool(const Json& j, const std::string& key, bool fallback) { return jsonAsBool(jsonValue(j, key)).value_or(fallback); }

std::string NSNumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, (long long)value);
        return std::string(buf, r.ptr);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string NSNumberText(const Json& number) {
    if (number.is_number_unsigned()) return std::to_string(number.get<unsigned long long>());
    if (number.is_number_integer()) return std::to_string(number.get<long long>());
    if (number.is_boolean()) return number.get<bool>() ? "1" : "0";
    if (number.is_number_float()) return NSNumberText(number.get<double>());
    return "";
}

namespace {
bool validValue(const Json& v, int depth) {
    if (depth > kJsonMaxDepth) return false;
    switch (v.type()) {
        case Json::value_t::null:
        case Json::value_t::boolean:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return true;
        case Json::value_t::number_float: return std::isfinite(v.get<double>());
        case Json::value_t::string: return NSString_isValidUTF8(v.get_ref<const std::string&>());
        case Json::value_t::array:
            for (const auto& e : v)
                if (!validValue(e, depth + 1)) return false;
            return true;
        case Json::value_t::object:
            for (auto it = v.begin(); it != v.end(); ++it)
                if (!NSString_isValidUTF8(it.key()) || !validValue(it.value(), depth + 1)) return false;
            return true;
        default: return false;
    }
}

void writeString(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '/': out += "\\/"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

void writeValue(std::string& out, const Json& v, bool pretty, int indent) {
    auto newline = [&](int level) {
        out += '\n';
        out.append(size_t(level) * 2, ' ');
    };
    switch (v.type()) {
        case Json::value_t::null: out += "null"; break;
        case Json::value_t::boolean: out += v.get<bool>() ? "true" : "false"; break;
        case Json::value_t::string: writeString(out, v.get_ref<const std::string&>()); break;
        case Json::value_t::array: {
            out += '[';
            if (pretty) out += '\n';
            bool first = true;
            for (const auto& e : v) {
                if (!first) out += ',';
                if (pretty) {
                    if (!first) out += '\n';
                    out.append(size_t(indent + 1) * 2, ' ');
                }
                writeValue(out, e, pretty, indent + 1);
                first = false;
            }
            if (pretty) newline(indent);
            out += ']';
            break;
        }
        case Json::value_t::object: {
            out += '{';
            if (pretty) out += '\n';
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!first) out += ',';
                if (pretty) {
                    if (!first) out += '\n';
                    out.append(size_t(indent + 1) * 2, ' ');
                }
                writeString(out, it.key());
                out += pretty ? " : " : ":";
                writeValue(out, it.value(), pretty, indent + 1);
                first = false;
            }
            if (pretty) newline(indent);
            out += '}';
            break;
        }
        default: out += NSNumberText(v); break;
    }
}

}  // namespace

bool NSJSONSerialization::isValidJSONObject(const Json& value) {
    return (value.is_object() || value.is_array()) && validValue(value, 0);
}

std::optional<std::string> NSJSONSerialization::dataWithJSONObject(const Json& value, unsigned long options) {
    if (!isValidJSONObject(value)) return std::nullopt;
    std::string out;
    writeValue(out, value, (options & NSJSONWritingPrettyPrinted) != 0, 0);
    return out;
}

std::optional<Json> NSJSONSerialization::JSONObjectWithData(std::string_view data, unsigned long options, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<Json> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    Json value = jsonParse(data, &why);
    if (value.is_discarded()) return fail(std::move(why));
    if (!(options & NSJSONReadingAllowFragments) && !value.is_object() && !value.is_array())
        return fail("the top-level value is not an object or an array");
    return value;
}

std::optional<Json> NSJSONSerialization::JSONObjectWithData(const std::vector<uint8_t>& data, unsigned long options,
                                                            std::string* error) {
    return JSONObjectWithData(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), options, error);
}

Json jsonRemovingNulls(const Json& value) {
    Json out = value;
    jsonRemoveNulls(out);
    return out;
}

void jsonReserveMembers(Json& object, size_t count) {
    if (object.is_null()) object = Json::object();
    if (!object.is_object()) return;
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    members.reserve(members.size() + count);
}
