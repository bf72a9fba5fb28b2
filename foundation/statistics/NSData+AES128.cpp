#include "foundation/statistics/NSData+AES128.h"

#include "platform/foundation/Crypto.h"

namespace NSData_AES128 {
std::optional<Bytes> AES128EncryptWithKey(const Bytes& data, const std::string& key) {
    return AES128ECBEncrypt(data, AES128KeyFromText(key));
}
std::optional<Bytes> AES128DecryptWithKey(const Bytes& data, const std::string& key) {
    return AES128ECBDecrypt(data, AES128KeyFromText(key));
}
}  // namespace NSData_AES128
