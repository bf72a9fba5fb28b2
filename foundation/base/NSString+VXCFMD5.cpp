#include "foundation/base/NSString+VXCFMD5.h"

#include <cstring>

#include "platform/foundation/Crypto.h"

namespace NSString_VXCFMD5 {
std::optional<std::string> vxcf_stringFromMD5(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    return md5Hex(std::string_view(text->c_str(), std::strlen(text->c_str())));
}
}  // namespace NSString_VXCFMD5

namespace NSString_MD5Addition {
std::optional<std::string> stringFromMD5(const std::optional<std::string>& text) {
    return NSString_VXCFMD5::vxcf_stringFromMD5(text);
}
}  // namespace NSString_MD5Addition
