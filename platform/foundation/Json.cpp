/*
 * Reads typed values out of JSON, giving a default where a value is missing or does not fit, and
 * writes numbers as text. Keyed reads start at jsonValue; the strict ones then test the type,
 * while the converting ones pass the value to a jsonAs function and turn its nullopt into the
 * fallback. A failed lookup yields a shared null that can itself be read, so lookups nest without
 * checks between them.
 */
#include "platform/foundation/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// Static because callers receive a reference that must stay valid after the call.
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
    // No number at the start, as in "" or "abc", gives nullopt, while "12abc" gives 12. strtod
    // also accepts "inf" and "nan", so a result need not be finite.
    if (end == s) return std::nullopt;
    return v;
}
}  // namespace

// The result refers into `j` when the key is found, so `j` must outlive it.
const Json& jsonValue(const Json& j, const std::string& key) {
    if (!j.is_object()) return nullJson();
    auto it = j.find(key);
    return it == j.end() ? nullJson() : *it;
}

// False, 0 and "" count as present.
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
    // Integers are read directly because a double is exact only up to 2^53. Other values go
    // through double and lose their fraction towards zero: "12.9" gives 12, -1.5 gives -1.
    if (v.is_number_integer()) return v.get<long>();
    if (auto d = jsonAsDouble(v)) {
        if (!std::isfinite(*d)) return std::nullopt;
        return (long)*d;
    }
    return std::nullopt;
}

std::optional<bool> jsonAsBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    // A text always gets an answer, so jsonBool uses its fallback for none: "", "no" and "0" are
    // false, " yes" and "0.5" true.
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
// The fallback is for values that cannot be read, not for zero: "0" gives 0, "abc" the fallback.
long jsonLong(const Json& j, const std::string& key, long fallback) {
    return jsonAsLong(jsonValue(j, key)).value_or(fallback);
}
double jsonDouble(const Json& j, const std::string& key, double fallback) {
    return jsonAsDouble(jsonValue(j, key)).value_or(fallback);
}
bool jsonBool(const Json& j, const std::string& key, bool fallback) {
    return jsonAsBool(jsonValue(j, key)).value_or(fallback);
}

std::string NSNumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Whole numbers are written as integers because the shortest form of a double may use an
    // exponent, "1e+05" for 100000. The limit keeps the cast within long long; -0.0 comes out as
    // "0".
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
    // Tested first because is_number_integer also holds for unsigned values, and those above the
    // signed range would not fit long long. Integers skip double and so keep all their digits.
    if (number.is_number_unsigned()) return std::to_string(number.get<unsigned long long>());
    if (number.is_number_integer()) return std::to_string(number.get<long long>());
    if (number.is_boolean()) return number.get<bool>() ? "1" : "0";
    if (number.is_number_float()) return NSNumberText(number.get<double>());
    return "";
}
