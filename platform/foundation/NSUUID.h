#pragma once
// Random (version 4) UUIDs, written as the platform writes them: 36 characters, upper-case
// hexadecimal in groups of 8-4-4-4-12.

#include <array>
#include <cstdint>
#include <string>

class NSUUID {
public:
    static NSUUID UUID();
    std::string UUIDString() const;

private:
    std::array<uint8_t, 16> bytes_{};
};
