/*
 * Stores cached bytes as files, with no state kept between calls. Disk errors are taken as error
 * codes, and writing and reading report failure through their return values.
 */
#include "platform/net/CacheFiles.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/foundation/storage/NSPathUtilities.h"

namespace fs = std::filesystem;

namespace CacheFiles {

std::string fileNameForKey(const std::string& key) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(key.data(), key.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    // Two digits per byte, zero-padded (10 gives "0a"), so 32 digest bytes make 64 characters with
    // no slash, however long the key.
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

bool writeAtomically(const std::string& path, const Bytes& data) {
    std::error_code ec;
    // A failure here shows when the open below fails; the rename later overwrites ec.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Flushing brings out a late write error, such as a full disk, while the old file is still
        // untouched.
        if (!out.flush()) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

std::optional<Bytes> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file gives empty Bytes, distinct from nullopt.
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint64_t folderSize(const std::string& folder) {
    std::error_code ec;
    uint64_t total = 0;
    if (!fs::exists(folder, ec)) return 0;
    // An iteration error ends the walk with the sum so far.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    }
    return total;
}

void clearFolder(const std::string& folder) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
}

std::string cachesFolder(const std::string& name) {
    auto caches = NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, true);
    std::string folder = NSStringByAppendingPathComponent(caches.at(0), name);
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

}  // namespace CacheFiles
