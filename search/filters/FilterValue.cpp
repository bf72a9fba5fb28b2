#include "search/filters/FilterValue.h"

#include "platform/foundation/coding/Json.h"

FilterValue::FilterValue() : value_(std::make_unique<Json>()) {}
FilterValue::FilterValue(std::string text) : value_(std::make_unique<Json>()) {
    if (!text.empty()) *value_ = std::move(text);
}
FilterValue::FilterValue(long number) : value_(std::make_unique<Json>(number)) {}
FilterValue::FilterValue(double number) : value_(std::make_unique<Json>(number)) {}
FilterValue::FilterValue(bool on) : value_(std::make_unique<Json>(on)) {}
FilterValue::FilterValue(const FilterValue& other) : value_(std::make_unique<Json>(*other.value_)) {}
FilterValue& FilterValue::operator=(const FilterValue& other) {
    *value_ = *other.value_;
    return *this;
}
FilterValue::~FilterValue() = default;

FilterValue FilterValue::fromJson(const Json& value) {
    if (value.is_string()) return FilterValue(value.get<std::string>());
    FilterValue made;
    if (value.is_boolean() || value.is_number()) *made.value_ = value;
    return made;
}

bool FilterValue::isNone() const { return value_->is_null(); }
bool FilterValue::isText() const { return value_->is_string(); }

std::optional<std::string> FilterValue::text() const {
    if (value_->is_string()) return value_->get<std::string>();
    return std::nullopt;
}

long FilterValue::integerValue() const { return jsonAsLong(*value_).value_or(0); }
bool FilterValue::boolValue() const { return jsonAsBool(*value_).value_or(false); }
std::string FilterValue::stringValue() const { return jsonAsText(*value_).value_or(""); }

bool operator==(const FilterValue& a, const FilterValue& b) {
    if (a.isNone() || b.isNone()) return a.isNone() && b.isNone();
    if (a.isText() || b.isText()) return a.text() == b.text();
    // Numbers and switches compare by value, as numbers do.
    return jsonAsDouble(*a.value_) == jsonAsDouble(*b.value_);
}
