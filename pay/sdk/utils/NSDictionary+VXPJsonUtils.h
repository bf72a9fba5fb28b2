#pragma once
// Tolerant readers of JSON dictionaries: a missing key, a null or a value of another type
// gives the default; a string or a number converts as the platform converts it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"

namespace NSDictionary_VXPJsonUtils {
// 0 none or null, 1 string, 2 array, 3 dictionary, 4 number (JSON values are never the
// mutable kinds 5 and 6).
long vxp_jsonTypeForKey(const Json& dictionary, const std::string& key);
bool vxp_shouldDefalutValue(const Json& dictionary, const std::string& key);
int vxp_intValueForkey(const Json& dictionary, const std::string& key, int defaultValue);
int64_t vxp_integerValueForKey(const Json& dictionary, const std::string& key, int64_t defaultValue);
long long vxp_longLongValueForKey(const Json& dictionary, const std::string& key, long long defaultValue);
bool vxp_boolValueForKey(const Json& dictionary, const std::string& key, bool defaultValue);
float vxp_floatValueForKey(const Json& dictionary, const std::string& key, float defaultValue);
double vxp_doubleValueForKey(const Json& dictionary, const std::string& key, double defaultValue);
// The first key present and not null decides.
int vxp_intValueForkeys(const Json& dictionary, const std::vector<std::string>& keys, int defaultValue);
long long vxp_longLongValueForKeys(const Json& dictionary, const std::vector<std::string>& keys, long long defaultValue);
std::string vxp_stringValueForKey(const Json& dictionary, const std::string& key, const std::string& defaultValue);
// Null when missing or null.
Json vxp_objectValueForKey(const Json& dictionary, const std::string& key);
Json vxp_dictionaryValueForKey(const Json& dictionary, const std::string& key);
Json vxp_arrayValueForKey(const Json& dictionary, const std::string& key);
}  // namespace NSDictionary_VXPJsonUtils

// The pay envelope's readers.
namespace NSDictionary_VXPResponseParse {
long long vxp_errorCode(const Json& reply);
std::string vxp_message(const Json& reply);
Json vxp_data(const Json& reply);
double vxp_timestamp(const Json& reply);
std::string vxp_rid(const Json& reply);
}  // namespace NSDictionary_VXPResponseParse
