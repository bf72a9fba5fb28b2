#pragma once
// File helpers shared by the image cache and the key-value cache.
#include <cstdint>
#include <optional>
#include <string>
#include "platform/foundation/NSObject.h"

namespace CacheFiles {
// A file name for a cache key: hex SHA-256 of its UTF-8 bytes (keys may hold any character).
std::string fileNameForKey(const std::string& key);
// Write-then-rename, so a reader never sees half a file.
bool writeAtomically(const std::string& path, const Bytes& data);
std::optional<Bytes> read(const std::string& path);
// Bytes of every file below the folder.
uint64_t folderSize(const std::string& folder);
void clearFolder(const std::string& folder);
std::string cachesFolder(const std::string& name);  // Library/Caches/<name>, created
}  // namespace CacheFiles
