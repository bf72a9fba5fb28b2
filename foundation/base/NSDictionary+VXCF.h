#pragma once
// Typed, nil-safe reads of server dictionaries: a value converts only when it is a text or a
// number; a missing key, the null object, a list or a dictionary gives the caller's default.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/coding/JsonFwd.h"

namespace NSDictionary_VXCF {
// A new dictionary with `other`'s entries added over the receiver's; the receiver itself when
// `other` is absent or empty.
Json VXCF_addEntriesFromDictionary(const Json& dictionary, const Json& other);
}  // namespace NSDictionary_VXCF

namespace NSDictionary_VXCFDataValue {

bool VXCF_isNumberOrString(const Json& object);

int32_t VXCF_intForKey(const Json& dictionary, const std::string& key, int32_t defaultValue = 0);
int64_t VXCF_integerForKey(const Json& dictionary, const std::string& key, int64_t defaultValue = 0);
int64_t VXCF_longForKey(const Json& dictionary, const std::string& key, int64_t defaultValue = 0);
int64_t VXCF_longLongForKey(const Json& dictionary, const std::string& key, int64_t defaultValue = 0);
float VXCF_floatForKey(const Json& dictionary, const std::string& key, float defaultValue = 0);
double VXCF_doubleForKey(const Json& dictionary, const std::string& key, double defaultValue = 0);
bool VXCF_boolForKey(const Json& dictionary, const std::string& key, bool defaultValue = false);
std::string VXCF_stringForKey(const Json& dictionary, const std::string& key, const std::string& defaultValue = "");

std::optional<Json> VXCF_arrayForKey(const Json& dictionary, const std::string& key);
std::optional<Json> VXCF_dictionaryForKey(const Json& dictionary, const std::string& key);

}  // namespace NSDictionary_VXCFDataValue
