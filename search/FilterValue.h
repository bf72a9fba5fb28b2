#pragma once
// The value of a filter: nothing, a text, a whole number, a number with a fraction or a switch.
// The empty text is nothing. Texts and numbers are never equal ("1" is not 1), so an option
// list ticks only the option whose value is the very value stored.

#include <optional>
#include <string>
#include <variant>

#include "platform/foundation/JsonFwd.h"

class FilterValue {
public:
    FilterValue() = default;
    FilterValue(std::nullopt_t) {}
    FilterValue(const char* text) : FilterValue(std::string(text)) {}
    FilterValue(std::string text);
    FilterValue(int number) : value_(static_cast<long>(number)) {}
    FilterValue(long number) : value_(number) {}
    FilterValue(long long number) : value_(static_cast<long>(number)) {}
    FilterValue(double number) : value_(number) {}
    FilterValue(bool on) : value_(on) {}
    // A condition from a link or a reply: texts, numbers and booleans; anything else is nothing.
    static FilterValue fromJson(const Json& value);

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return !isNone() && !isText(); }  // booleans are numbers too
    explicit operator bool() const { return !isNone(); }

    // The text itself, nothing for a number.
    std::optional<std::string> text() const;
    // The whole part: of a number, of a switch (1/0), of a text's leading digits (as integerValue).
    long integerValue() const;
    // A switch as stored; a number not 0; a text starting with Y, y, T, t or a digit 1-9.
    bool boolValue() const;
    // How the value is sent: a text unchanged, a whole number in decimal, other numbers as %g,
    // a switch on as "1" and off as "0"; nothing as "".
    std::string stringValue() const;
    // Present and not a number whose whole part is 0.
    bool carriesValue() const { return !isNone() && !(isNumber() && integerValue() == 0); }

    friend bool operator==(const FilterValue& a, const FilterValue& b);

private:
    std::variant<std::monostate, std::string, long, double, bool> value_;
};
