#include "foundation/common/detail/FileManagerTool.h"

#include "foundation/common/detail/PlatformLog.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/storage/NSFileManager.h"
#include "platform/foundation/storage/NSPathUtilities.h"

namespace detail {
namespace {
std::string firstPath(NSSearchPathDirectory directory) {
    auto paths = NSSearchPathForDirectoriesInDomains(directory, NSUserDomainMask, true);
    return paths.empty() ? std::string() : paths[0];
}
std::string lastComponent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

std::string FileManagerTool::homeDir() { return NSHomeDirectory(); }
std::string FileManagerTool::appDir() { return firstPath(NSApplicationDirectory); }
std::string FileManagerTool::docDir() { return firstPath(NSDocumentDirectory); }
std::string FileManagerTool::libraryDir() { return firstPath(NSLibraryDirectory); }
std::string FileManagerTool::libPrefDir() { return libraryDir() + "/Preference"; }
std::string FileManagerTool::cachesDir() { return firstPath(NSCachesDirectory); }
std::string FileManagerTool::tmpDir() { return NSTemporaryDirectory(); }

bool FileManagerTool::isFileExisted(const std::optional<std::string>&, const std::string& path) {
    return NSFileManager::defaultManager()->fileExistsAtPath(path);
}

bool FileManagerTool::createFile(const std::optional<std::string>&, const std::string& path) {
    auto fm = NSFileManager::defaultManager();
    if (fm->fileExistsAtPath(path)) return false;
    return fm->createFileAtPath(path);
}

bool FileManagerTool::createDirectory(const std::optional<std::string>&, const std::string& path) {
    auto fm = NSFileManager::defaultManager();
    if (fm->fileExistsAtPath(path)) return false;
    fm->createDirectoryAtPath(path, true);
    return true;
}

std::string FileManagerTool::getFile(const std::string& name, const std::string& dirPath) {
    return NSStringByAppendingPathComponent(dirPath, name);
}

bool FileManagerTool::deleteFile(const std::optional<std::string>&, const std::string& path) {
    auto fm = NSFileManager::defaultManager();
    if (!fm->fileExistsAtPath(path)) return false;
    fm->removeItemAtPath(path);
    return true;
}

std::optional<std::vector<std::string>> FileManagerTool::filePathsWithDirPath(const std::optional<std::string>& dirPath) {
    if (!dirPath || dirPath->empty()) return std::nullopt;
    Ref<NSError> error;
    auto names = NSFileManager::defaultManager()->contentsOfDirectoryAtPath(*dirPath, &error);
    if (!names) {
        platformLog("获取目录下的所有文件：" + (error ? error->localizedDescription : std::string()));
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (const auto& name : *names) paths.push_back(NSStringByAppendingPathComponent(*dirPath, name));
    return paths;
}

bool FileManagerTool::deleteFilesWithDirPath(const std::optional<std::string>& dirPath) {
    if (auto paths = filePathsWithDirPath(dirPath))
        for (const auto& path : *paths) deleteFile(lastComponent(path), path);
    return true;
}

float FileManagerTool::folderSizeAtPath(const std::string& path) {
    return (float)((double)NSFileManager::defaultManager()->folderSizeAtPath(path) / 1048576.0);
}

int64_t FileManagerTool::fileSizeAtPath(const std::string& path) {
    auto attributes = NSFileManager::defaultManager()->attributesOfItemAtPath(path);
    return attributes ? (int64_t)attributes->fileSize : 0;
}

void FileManagerTool::removeItemLogged(const std::string& path) {
    Ref<NSError> error;
    if (NSFileManager::defaultManager()->removeItemAtPath(path, &error)) platformLog(path + "下文件删除成功");
    else platformLog(path + "下文件删除失败:error:" + (error ? error->localizedDescription : std::string()));
}

std::optional<std::string> FileManagerTool::pathForBundleResource(const std::string& name, const std::string& type) const {
    return NSBundle::mainBundle()->pathForResource(name, type);
}

std::optional<std::string> FileManagerTool::pathForBundleResource(const std::string& name, const std::string& type,
                                                                  const std::string& directory) const {
    return NSBundle::mainBundle()->pathForResource(name, type, directory);
}

}  // namespace detail
