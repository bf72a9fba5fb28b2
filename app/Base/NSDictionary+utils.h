#pragma once
// Reading reply dictionaries with defaults: a missing key and null are both absent; a present
// value converts when it is a number or a text, else the default is given.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/coding/Json.h"

namespace NSDictionary_utils {
std::optional<Json> objectValueForKey(const Json& dictionary, const std::string& key);
Json objectValueForKey(const Json& dictionary, const std::string& key, const Json& defaultValue);
// The value unchanged, whatever its type.
Json stringValueForKey(const Json& dictionary, const std::string& key, const Json& defaultValue);
int64_t integerValueForkey(const Json& dictionary, const std::string& key, int64_t defaultValue);
int32_t intValueForkey(const Json& dictionary, const std::string& key, int32_t defaultValue);
int64_t longLongValueForKey(const Json& dictionary, const std::string& key, int64_t defaultValue);
bool boolValueForKey(const Json& dictionary, const std::string& key, bool defaultValue);
float floatValueForKey(const Json& dictionary, const std::string& key, float defaultValue);
double doubleValueForKey(const Json& dictionary, const std::string& key, double defaultValue);
}  // namespace NSDictionary_utils
