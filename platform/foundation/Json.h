#pragma once
// JSON and property-list values (NSDictionary / NSArray / NSNumber / NSNull) are Json, with
// insertion-ordered objects. Replies are read through the nil-safe typed reads below: a
// missing key, a null or a value of another type gives the caller's default.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// The value under `key` of an object, or a shared null when `j` is no object or lacks it.
const Json& jsonValue(const Json& j, const std::string& key);
bool jsonHas(const Json& j, const std::string& key);  // present and not null

// Strict reads: only a value of the asked type counts.
std::string jsonString(const Json& j, const std::string& key, const std::string& fallback = "");
std::optional<std::string> jsonOptString(const Json& j, const std::string& key);
const Json& jsonObject(const Json& j, const std::string& key);  // an object, else null
const Json& jsonArray(const Json& j, const std::string& key);   // an array, else null

// Converting reads, as integerValue / doubleValue / boolValue / stringValue behave: numbers
// from numeric texts, texts from numbers (in the platform's number text form).
std::string jsonText(const Json& j, const std::string& key, const std::string& fallback = "");
long jsonLong(const Json& j, const std::string& key, long fallback = 0);
double jsonDouble(const Json& j, const std::string& key, double fallback = 0);
bool jsonBool(const Json& j, const std::string& key, bool fallback = false);

// The same conversions on a value itself.
std::optional<std::string> jsonAsText(const Json& v);
std::optional<long> jsonAsLong(const Json& v);
std::optional<double> jsonAsDouble(const Json& v);
std::optional<bool> jsonAsBool(const Json& v);

// The platform's text form of a number: "12", "4.5", "-0.25" (shortest round trip).
std::string NSNumberText(double value);
std::string NSNumberText(const Json& number);
