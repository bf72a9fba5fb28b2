#include "chat/files/VXChatFileCacheManager.h"

#include <filesystem>
#include <system_error>

#include "foundation/common/VXFileManagerTool.h"

namespace {
std::string cachesFolderName() { return std::filesystem::path(VXFileManagerTool::cachesDir()).filename().string(); }

// The base folders exist before any path is handed out.
void ensureChatFolders() {
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat");
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat/Images");
    VXChatFileCacheManager::createDir(VXFileManagerTool::cachesDir() + "/Chat/Audio");
}
}  // namespace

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

std::optional<std::string> VXChatFileCacheManager::imageCachePathWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatImagesPath() + "/" + name;
}
std::optional<std::string> VXChatFileCacheManager::audioCachePathWithName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return chatAudiosPath() + "/" + name;
}
std::string VXChatFileCacheManager::imageCacheRelativePathWithName(const std::string& name) {
    return "/" + cachesFolderName() + "/Chat/Images/" + name;
}
std::string VXChatFileCacheManager::audioCacheRelativePathWithName(const std::string& name) {
    return "/" + cachesFolderName() + "/Chat/Audio/" + name;
}
