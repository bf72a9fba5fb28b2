/*
 * Builds the paths of the chat's cache folders and files and makes up names for new pictures and
 * sound clips. Absolute paths all go through chatRootPath, which first creates the basic folders,
 * so asking for one touches the disk. The names given out are remembered in one locked set for the
 * life of the process.
 */
#include "chat/files/VXChatFileCacheManager.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "foundation/common/VXFileManagerTool.h"
#include "platform/foundation/time/NSDate.h"

namespace {
// The last part of the caches path, "Caches" for ".../Library/Caches". The path must not end in a
// slash, for which filename() would be empty.
std::string cachesFolderName() { return std::filesystem::path(VXFileManagerTool::cachesDir()).filename().string(); }

// The base folders exist before any path is handed out.
void ensureChatFolders() {
    // Runs on each request for an absolute path; once the folders exist it costs three existence
    // checks, and it brings them back if the cache was emptied meanwhile.
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat");
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat/Images");
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat/Audio");
}
constexpr double kReferenceDate = 978307200;  // 2001-01-01 00:00 UTC

std::string freshName(const std::string& folder, const char* prefix, const char* extension) {
    static std::mutex lock;
    static std::set<std::string> handedOut;
    char stem[64];
    // "%.f" rounds to whole seconds: at 1000000000 seconds since 1970 the picture stem is
    // "image_21692800".
    std::snprintf(stem, sizeof stem, "%s%.f", prefix, NSDate::date().timeIntervalSince1970() - kReferenceDate);
    // Held over both the search and the insert, so two threads cannot settle on the same name.
    std::lock_guard<std::mutex> guard(lock);
    std::string name = std::string(stem) + extension;
    std::error_code error;
    // The disk check alone is not enough, since a name handed out has no file until its caller
    // writes one. If the check itself fails, exists returns false and the name counts as free.
    for (int n = 1; handedOut.count(name) || std::filesystem::exists(folder + "/" + name, error); ++n)
        name = std::string(stem) + "_" + std::to_string(n) + extension;
    handedOut.insert(name);
    return name;
}
}  // namespace

std::string VXChatFileCacheManager::generateJpgImageName() { return freshName(chatImagesPath(), "image_", ".jpg"); }
std::string VXChatFileCacheManager::generateMp3AudioName() { return freshName(chatAudiosPath(), "audio_", ".mp3"); }

// Makes missing parent folders too. Errors are swallowed, so a caller learns of a failure only
// when it tries to write.
void VXChatFileCacheManager::createDir(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) std::filesystem::create_directories(path, error);
}

std::string VXChatFileCacheManager::chatRootPath() {
    ensureChatFolders();
    return VXFileManagerTool::cachesDir() + "/Chat";
}
std::string VXChatFileCacheManager::chatImagesPath() { return chatRootPath() + "/Images"; }
std::string VXChatFileCacheManager::chatAudiosPath() { return chatRootPath() + "/Audio"; }
std::string VXChatFileCacheManager::chatUploadFilePath() { return chatRootPath() + "/UploadFile"; }
std::string VXChatFileCacheManager::chatDownloadFilePath() { return chatRootPath() + "/DownloadFile"; }
std::string VXChatFileCacheManager::chatGroupFilePath() { return chatRootPath() + "/GroupFile"; }
std::optional<std::string> VXChatFileCacheManager::uploadFileCachePathwithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatUploadFilePath() + "/" + name;
}
std::optional<std::string> VXChatFileCacheManager::downloadFileCacherPathWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatDownloadFilePath() + "/" + name;
}
std::optional<std::string> VXChatFileCacheManager::groupFileCachePathWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatGroupFilePath() + "/" + name;
}

std::optional<std::string> VXChatFileCacheManager::imageCachePathWithName(const std::string& name) {
    // An empty name would otherwise produce the folder's own path with a slash at the end.
    if (name.empty()) return std::nullopt;
    return chatImagesPath() + "/" + name;
}
std::optional<std::string> VXChatFileCacheManager::audioCachePathWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatAudiosPath() + "/" + name;
}
// Begins at the caches folder's own name, leaving out the directories above it. An empty name is
// not turned away here and gives just the folder part.
std::string VXChatFileCacheManager::imageCacheRelativePathWithName(const std::string& name) {
    return "/" + cachesFolderName() + "/Chat/Images/" + name;
}
std::string VXChatFileCacheManager::audioCacheRelativePathWithName(const std::string& name) {
    return "/" + cachesFolderName() + "/Chat/Audio/" + name;
}
