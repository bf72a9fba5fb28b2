#include "app/Base/NSDictionary+utils.h"

#include "foundation/base/NSDictionary+VXCF.h"

namespace NSDictionary_utils {

namespace V = NSDictionary_VXCFDataValue;

std::optional<Json> objectValueForKey(const Json& dictionary, const std::string& key) {
    if (!dictionary.is_object()) return std::nullopt;
    auto it = dictionary.find(key);
    if (it == dictionary.end() || it->is_null()) return std::nullopt;
    return *it;
}
Json objectValueForKey(const Json& dictionary, const std::string& key, const Json& defaultValue) {
    return objectValueForKey(dictionary, key).value_or(defaultValue);
}
Json stringValueForKey(const Json& dictionary, const std::string& key, const Json& defaultValue) {
    return objectValueForKey(dictionary, key, defaultValue);
}
int64_t integerValueForkey(const Json& d, const std::string& key, int64_t def) { return V::VXCF_integerForKey(d, key, def); }
int32_t intValueForkey(const Json& d, const std::string& key, int32_t def) { return V::VXCF_intForKey(d, key, def); }
int64_t longLongValueForKey(const Json& d, const std::string& key, int64_t def) { return V::VXCF_longLongForKey(d, key, def); }
bool boolValueForKey(const Json& d, const std::string& key, bool def) { return V::VXCF_boolForKey(d, key, def); }
float floatValueForKey(const Json& d, const std::string& key, float def) { return V::VXCF_floatForKey(d, key, def); }
double doubleValueForKey(const Json& d, const std::string& key, double def) { return V::VXCF_doubleForKey(d, key, def); }

}  // namespace NSDictionary_utils
