#pragma once
// Digests, AES-128 and Base64 as the platform's crypto and data classes give them (OpenSSL
// underneath). Texts are digested and encrypted as their UTF-8 bytes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/NSObject.h"

// 32 / 40 lower-case hexadecimal digits ("%02x" per byte).
std::string md5Hex(std::string_view text);
std::string md5Hex(const Bytes& data);
std::string sha1Hex(std::string_view text);
std::string sha1Hex(const Bytes& data);
std::string hexLowercase(const Bytes& data);

// HMAC with SHA-256 (32 bytes); any key length. `equalInConstantTime` compares two MACs without
// stopping at the first differing byte, so the time taken does not tell how much matched.
Bytes hmacSHA256(const Bytes& key, const Bytes& data);
bool equalInConstantTime(const Bytes& a, const Bytes& b);

// AES-128 in ECB mode with PKCS#7 padding, no initialisation vector. The key is 16 bytes: a
// shorter key is padded with zero bytes, a longer one cut to its first 16. Nothing on failure
// (for decryption: data that is empty, not whole blocks, or badly padded, as a wrong key gives).
std::optional<Bytes> AES128ECBEncrypt(const Bytes& data, const Bytes& key);
std::optional<Bytes> AES128ECBDecrypt(const Bytes& data, const Bytes& key);
Bytes AES128KeyFromText(std::string_view keyText);

// Standard alphabet, "=" padding, no line breaks.
std::string NSData_base64EncodedString(const Bytes& data);
// Nothing for text with characters outside the alphabet (line breaks included), a length that
// is not a multiple of 4, or misplaced padding.
std::optional<Bytes> NSData_initWithBase64EncodedString(std::string_view text);
