#include "platform/foundation/NSUUID.h"

#include <random>

#include <openssl/rand.h>

NSUUID NSUUID::UUID() {
    NSUUID uuid;
    if (RAND_bytes(uuid.bytes_.data(), static_cast<int>(uuid.bytes_.size())) != 1) {
        // The system's random source as the fallback; never a fixed value.
        std::random_device device;
        for (auto& b : uuid.bytes_) b = static_cast<uint8_t>(device());
    }
    uuid.bytes_[6] = uint8_t((uuid.bytes_[6] & 0x0F) | 0x40);  // version 4
    uuid.bytes_[8] = uint8_t((uuid.bytes_[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return uuid;
}

std::string NSUUID::UUIDString() const {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += hex[bytes_[i] >> 4];
        out += hex[bytes_[i] & 15];
    }
    return out;
}
