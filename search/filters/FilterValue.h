#pragma once
// The value of a filter: nothing, a text, a whole number, a number with a fraction or a switch.
// The empty text is nothing. Texts and numbers are never equal ("1" is not 1), so an option
// list ticks only the option whose value is the very value stored.

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"

class FilterValue {
public:
    FilterValue();
    FilterValue(std::nullopt_t) : FilterValue() {}
    FilterValue(const char* text) : FilterValue(std::string(text)) {}
    FilterValue(std::string text);
    FilterValue(int number) : FilterValue(static_cast<long>(number)) {}
    FilterValue(long number);
    FilterValue(long long number) : FilterValue(static_cast<long>(number)) {}
    FilterValue(double number);
    FilterValue(bool on);
    FilterValue(const FilterValue& other);
    FilterValue& operator=(const FilterValue& other);
    ~FilterValue();
    // A condition from a link or a reply: texts, numbers and booleans; anything else is nothing.
    static FilterValue fromJson(const Json& value);

    bool isNone() const;
    bool isText() const;
    bool isNumber() const { return !isNone() && !isText(); }  // booleans are numbers too
    explicit operator bool() const { return !isNone(); }

    // The text itself, nothing for a number.
    std::optional<std::string> text() const;
    // The platform's integerValue / boolValue / stringValue of the value (0, NO, "" for nothing):
    // a number is sent in its shortest decimal form, a switch as "1" or "0".
    long integerValue() const;
    bool boolValue() const;
    std::string stringValue() const;
    // Present and not a number whose whole part is 0.
    bool carriesValue() const { return !isNone() && !(isNumber() && integerValue() == 0); }

    friend bool operator==(const FilterValue& a, const FilterValue& b);

private:
    // A null, text, number or boolean; never the empty text.
    std::unique_ptr<Json> value_;
};
