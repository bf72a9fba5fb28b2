/*
 * Hashes, authenticates, encrypts and Base64-codes bytes through OpenSSL. The digest functions
 * choose a digest and meet in digestHex, which passes the raw result to hexOf; both AES directions
 * meet in aes128ecb and differ by a flag. Failure shows in the result: an empty string from a
 * digest, empty bytes from the MAC, nullopt from AES and Base64 decoding. A thread's digests share
 * one context, while each cipher call makes its own.
 */
#include "platform/foundation/Crypto.h"

#include <memory>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace {
// The provider's implementation of a digest, looked up once per process: handed the built-in
// descriptors, every digest would look it up again, which costs more than hashing a request's form.
const EVP_MD* md5Digest() {
    // Set on the first call and never freed, since later digests keep using it. If the fetch gives
    // null, the built-in descriptor serves instead.
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md ? md : EVP_md5();
}

const EVP_MD* sha1Digest() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "SHA1", nullptr);
    return md ? md : EVP_sha1();
}

std::string hexOf(const unsigned char* data, size_t size) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        // High half first: 0x3a gives hex[3], then hex[10], "3a".
        out += hex[data[i] >> 4];
        out += hex[data[i] & 15];
    }
    return out;
}

struct DigestFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

std::string digestHex(const EVP_MD* md, const void* data, size_t size) {
    // One context per thread, set up again for each digest: a request signs its form, and making
    // and freeing a context cost more than hashing the form.
    thread_local std::unique_ptr<EVP_MD_CTX, DigestFree> ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Init clears whatever the thread's previous digest left in the context, even one that failed
    // midway. Final sets the length (16 for MD5, 20 for SHA-1), so only the filled part of the
    // buffer is turned into text.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 || EVP_DigestUpdate(ctx.get(), data, size) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return "";
    return hexOf(digest, length);
}

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<Bytes> aes128ecb(const Bytes& data, const Bytes& key, bool encrypt) {
    // The cipher reads 16 bytes from this pointer whatever the key's size, so it gets a
    // zero-filled copy and not key.data().
    unsigned char keyBytes[16] = {};
    for (size_t i = 0; i < key.size() && i < sizeof keyBytes; ++i) keyBytes[i] = key[i];
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Room for one block more than the input, as padding adds 1 to 16 bytes: 20 bytes encrypt to
    // 32, and 16 also to 32.
    Bytes out(data.size() + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) return std::nullopt;
    // Final continues where Update stopped. Decrypting 32 bytes that held 20, Update writes 16 and
    // keeps back the last block; Final checks its padding, fails if that is bad, and writes the
    // other 4.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(size_t(written + last));
    return out;
}

// The decoder below uses only the sign: -1 marks a character outside the alphabet, "=" included.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string hexLowercase(const Bytes& data) { return hexOf(data.data(), data.size()); }

std::string md5Hex(std::string_view text) { return digestHex(md5Digest(), text.data(), text.size()); }
std::string md5Hex(const Bytes& data) { return digestHex(md5Digest(), data.data(), data.size()); }
std::string sha1Hex(std::string_view text) { return digestHex(sha1Digest(), text.data(), text.size()); }
std::string sha1Hex(const Bytes& data) { return digestHex(sha1Digest(), data.data(), data.size()); }

Bytes hmacSHA256(const Bytes& key, const Bytes& data) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // data() of an empty vector may be null, so a real address goes in its place; the length
    // passed stays 0 and the byte is not read.
    static const unsigned char kNoKey = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()),
              data.empty() ? &kNoKey : data.data(), data.size(), mac, &length))
        return {};
    return Bytes(mac, mac + length);
}

bool equalInConstantTime(const Bytes& a, const Bytes& b) {
    // The sizes must match first, because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && (a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0);
}

std::optional<Bytes> AES128ECBEncrypt(const Bytes& data, const Bytes& key) { return aes128ecb(data, key, true); }

std::optional<Bytes> AES128ECBDecrypt(const Bytes& data, const Bytes& key) {
    // Padding makes even empty data a full block, so encrypted data is 16, 32, 48 bytes and so on.
    if (data.empty() || data.size() % 16 != 0) return std::nullopt;
    return aes128ecb(data, key, false);
}

Bytes AES128KeyFromText(std::string_view keyText) {
    Bytes key(16, 0);
    // Counts bytes, not characters: "abc" gives 3 bytes and 13 zeros, and the cut at 16 can fall
    // inside a multi-byte character.
    for (size_t i = 0; i < keyText.size() && i < key.size(); ++i) key[i] = static_cast<uint8_t>(keyText[i]);
    return key;
}

std::string NSData_base64EncodedString(const Bytes& data) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The
    // encoder's closing NUL lands on the string's own terminator and is not in the count it
    // returns.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(size_t(written));
    return out;
}

std::optional<Bytes> NSData_initWithBase64EncodedString(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    // "TWE=" has padding 1 and "TQ==" 2, which decode to 3 - 1 = 2 bytes and 3 - 2 = 1 byte. Any
    // other "=" falls to the alphabet check below, which also stops white space that
    // EVP_DecodeBlock would trim at the ends.
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (base64Value(text[i]) < 0) return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes out(text.size() / 4 * 3);
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block decoder counts padding as zero bytes.
    out.resize(size_t(written) - padding);
    return out;
}
