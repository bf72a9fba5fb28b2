#pragma once
// Support for a downloader built on session tasks: its target and cache paths, the folder where
// partial files wait ("Incomplete" in the temporary directory) and the digest that names them.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class QFURLSessionDownloader : public NSObject {
public:
    QFURLSessionDownloader() = default;
    QFURLSessionDownloader(std::string targetPath, std::string cachePath, bool shouldResume)
        : targetPath(std::move(targetPath)),
          cachePath(std::move(cachePath)),
          shouldResume(shouldResume) {}

    std::string targetPath;
    std::string cachePath;
    bool shouldResume = false;

    // Created on each call with any missing parents; none (and logged) when it cannot be.
    std::optional<std::string> cacheFolder();
    // 32 lowercase hexadecimal digits of the MD5 of the UTF-8 bytes.
    static std::string md5StringForString(const std::string& text);

private:
    std::optional<std::string> cacheFolder_;
};
