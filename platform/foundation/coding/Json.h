#pragma once
// JSON and property-list values (NSDictionary / NSArray / NSNumber / NSNull) are Json, with
// insertion-ordered objects. Replies are read through the nil-safe typed reads below: a
// missing key, a null or a value of another type gives the caller's default.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/foundation/coding/JsonFwd.h"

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

// Writing and reading JSON text the way the platform's JSON serialiser does.
enum NSJSONWritingOptions : unsigned long {
    // One member or element per line, indented by two spaces, " : " between key and value.
    NSJSONWritingPrettyPrinted = 1 << 0,
};
enum NSJSONReadingOptions : unsigned long {
    // A top-level value other than an object or an array is accepted.
    NSJSONReadingAllowFragments = 1 << 2,
};

class NSJSONSerialization {
public:
    // An object or an array whose numbers are finite and whose texts are UTF-8.
    static bool isValidJSONObject(const Json& value);
    // UTF-8 JSON text; nothing for a value that is not valid. Texts are written as UTF-8 with
    // "/" escaped as "\/" and control characters as short or "\u00xx" escapes. An empty object
    // or array pretty-printed is "{\n\n}" / "[\n\n]".
    static std::optional<std::string> dataWithJSONObject(const Json& value, unsigned long options = 0);
    // Nothing for text that is not JSON, nested deeper than the reader allows, or (without
    // NSJSONReadingAllowFragments) not an object or an array at the top; `error` then says why.
    static std::optional<Json> JSONObjectWithData(std::string_view data, unsigned long options = 0, std::string* error = nullptr);
    static std::optional<Json> JSONObjectWithData(const std::vector<uint8_t>& data, unsigned long options = 0,
                                                  std::string* error = nullptr);
};

// The value with every object member whose value is null removed, at any depth (inside arrays
// too); nulls that are array elements stay.
Json jsonRemovingNulls(const Json& value);

// Room in an object (a null becomes an empty one) for `count` more members. An ordered object
// keeps its members in a list whose keys cannot be moved: each time it grows it copies every
// member, values and all, so one that is filled member by member reserves first.
void jsonReserveMembers(Json& object, size_t count);
