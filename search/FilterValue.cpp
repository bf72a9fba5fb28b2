#include "search/FilterValue.h"

#include <fmt/format.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/foundation/Json.h"

FilterValue::FilterValue(std::string text) {
    if (!text.empty()) value_ = std::move(text);
}

FilterValue FilterValue::fromJson(const Json& value) {
    if (value.is_string()) return FilterValue(value.get<std::string>());
    if (value.is_boolean()) return FilterValue(value.get<bool>());
    if (value.is_number_integer()) return FilterValue(value.get<long>());
    if (value.is_number_float()) return FilterValue(value.get<double>());
    return FilterValue();
}

std::optional<std::string> FilterValue::text() const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    return std::nullopt;
}

long FilterValue::integerValue() const {
    if (auto s = std::get_if<std::string>(&value_)) {
        errno = 0;
        long n = std::strtol(s->c_str(), nullptr, 10);
        return errno == ERANGE ? (n < 0 ? LONG_MIN : LONG_MAX) : n;
    }
    if (auto n = std::get_if<long>(&value_)) return *n;
    if (auto d = std::get_if<double>(&value_)) {
        if (!std::isfinite(*d)) return 0;
        if (*d >= static_cast<double>(LONG_MAX)) return LONG_MAX;
        if (*d <= static_cast<double>(LONG_MIN)) return LONG_MIN;
        return static_cast<long>(*d);
    }
    if (auto b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    return 0;
}

bool FilterValue::boolValue() const {
    if (auto s = std::get_if<std::string>(&value_)) {
        size_t i = s->find_first_not_of(" \t\n");
        if (i == std::string::npos) return false;
        size_t j = i < s->size() && ((*s)[i] == '+' || (*s)[i] == '-') ? i + 1 : i;
        while (j < s->size() && (*s)[j] == '0') ++j;
        char c = j < s->size() ? (*s)[j] : '\0';
        char first = (*s)[i];
        return first == 'Y' || first == 'y' || first == 'T' || first == 't' || (c >= '1' && c <= '9');
    }
    if (auto d = std::get_if<double>(&value_)) return *d != 0;
    return integerValue() != 0;
}

std::string FilterValue::stringValue() const {
    if (auto s = std::get_if<std::string>(&value_)) return *s;
    if (auto n = std::get_if<long>(&value_)) return std::to_string(*n);
    if (auto d = std::get_if<double>(&value_)) return fmt::format("{:g}", *d);
    if (auto b = std::get_if<bool>(&value_)) return *b ? "1" : "0";
    return "";
}

bool operator==(const FilterValue& a, const FilterValue& b) {
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    if (a.isText() || b.isText()) return a.text() == b.text();
    auto number = [](const FilterValue& v) -> double {
        if (auto d = std::get_if<double>(&v.value_)) return *d;
        return static_cast<double>(v.integerValue());
    };
    return number(a) == number(b);
}
