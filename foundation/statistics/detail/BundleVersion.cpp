#include "foundation/statistics/detail/BundleVersion.h"

#include "platform/foundation/storage/NSBundle.h"

namespace detail {
std::optional<std::string> bundleShortVersion() {
    auto bundle = NSBundle::mainBundle();
    for (const char* key : {"CFBundleShortVersionString", "CFBundleVersion"}) {
        Json value = bundle->objectForInfoDictionaryKey(key);
        if (value.is_string()) return value.get<std::string>();
    }
    return std::nullopt;
}
}  // namespace detail
