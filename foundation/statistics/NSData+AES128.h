#pragma once
// AES-128 in ECB mode with PKCS#7 padding; the key text's UTF-8 bytes padded with zeros to 16.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

namespace NSData_AES128 {
std::optional<Bytes> AES128EncryptWithKey(const Bytes& data, const std::string& key);
std::optional<Bytes> AES128DecryptWithKey(const Bytes& data, const std::string& key);
}  // namespace NSData_AES128
