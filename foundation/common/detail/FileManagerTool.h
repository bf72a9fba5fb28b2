#pragma once
// The standard folder paths of the application and small file operations; stateless, shared
// by the common and foundation libraries' file tools. Where an operation takes a name and a
// path, the name is only for the caller's readability: the path is acted on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace detail {

class FileManagerTool {
public:
    static std::string homeDir();
    static std::string appDir();
    static std::string docDir();
    static std::string libraryDir();
    static std::string libPrefDir();
    static std::string cachesDir();
    static std::string tmpDir();

    static bool isFileExisted(const std::optional<std::string>& name, const std::string& path);
    // YES when nothing was there (even if the creation failed), NO when something exists.
    static bool createFile(const std::optional<std::string>& name, const std::string& path);
    static bool createDirectory(const std::optional<std::string>& name, const std::string& path);
    static std::string getFile(const std::string& name, const std::string& dirPath);
    static bool deleteFile(const std::optional<std::string>& name, const std::string& path);
    static std::optional<std::vector<std::string>> filePathsWithDirPath(const std::optional<std::string>& dirPath);
    static bool deleteFilesWithDirPath(const std::optional<std::string>& dirPath);
    // Megabytes (1,048,576 bytes) of everything below the folder.
    // The path of a resource in the application bundle (or one of its folders), absent when none.
    std::optional<std::string> pathForBundleResource(const std::string& name, const std::string& type) const;
    std::optional<std::string> pathForBundleResource(const std::string& name, const std::string& type,
                                                     const std::string& directory) const;
    static float folderSizeAtPath(const std::string& path);
    static int64_t fileSizeAtPath(const std::string& path);
    // Removes the item and logs "%@下文件删除成功" or "%@下文件删除失败:error:%@".
    static void removeItemLogged(const std::string& path);
};

}  // namespace detail
