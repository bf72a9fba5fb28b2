/*
 * Keeps a folder for partial files under the temporary directory, remembering its path between
 * calls, and passes digest work on to the platform's MD5 helper.
 */
#include "network/download/QFURLSessionDownloader.h"

#include <filesystem>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"

std::optional<std::string> QFURLSessionDownloader::cacheFolder() {
    if (!cacheFolder_) cacheFolder_ = (std::filesystem::path(NSTemporaryDirectory()) / "Incomplete").string();
    std::error_code ec;
    std::filesystem::create_directories(*cacheFolder_, ec);
    if (ec || !std::filesystem::is_directory(*cacheFolder_, ec)) {
        NSLog("Failed to create cache directory at {}", *cacheFolder_);
        // Forgetting the path makes the next call build it afresh from the temporary directory.
        cacheFolder_.reset();
        return std::nullopt;
    }
    return cacheFolder_;
}

std::string QFURLSessionDownloader::md5StringForString(const std::string& text) { return md5Hex(text); }
