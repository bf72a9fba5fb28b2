#pragma once
// MD5 of a text's UTF-8 bytes up to its first NUL, as 32 lowercase hexadecimal digits; nothing
// for an absent or empty text. The common library's stringFromMD5 is the same operation.

#include <optional>
#include <string>

namespace NSString_VXCFMD5 {
std::optional<std::string> vxcf_stringFromMD5(const std::optional<std::string>& text);
}
namespace NSString_MD5Addition {
std::optional<std::string> stringFromMD5(const std::optional<std::string>& text);
}
