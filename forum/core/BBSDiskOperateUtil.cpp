#include "forum/core/BBSDiskOperateUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "platform/foundation/storage/NSPathUtilities.h"

namespace {
constexpr int kAttempts = 4;

bool privateDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

bool writeAll(int fd, const Bytes& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::string BBSDiskOperateUtil::directoryPath(const std::string& directoryName) {
    return (std::filesystem::path(NSTemporaryDirectory()) / directoryName).string();
}

bool BBSDiskOperateUtil::saveImageToTempDirectory(const Bytes& data, const std::string& directoryName,
                                                  std::vector<std::string>& imagePaths) {
    // A folder name is one path component: nothing that leaves the temporary directory.
    if (directoryName.empty() || directoryName.find('/') != std::string::npos || directoryName == "." || directoryName == "..")
        return false;
    auto folder = directoryPath(directoryName);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    if (!privateDirectory(folder)) return false;
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        auto name = std::to_string(static_cast<int32_t>(random())) + ".jpg";
        auto path = (std::filesystem::path(folder) / name).string();
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        bool written = writeAll(fd, data);
        written = (::close(fd) == 0) && written;
        if (!written) {
            ::unlink(path.c_str());
            continue;
        }
        imagePaths.push_back(path);
        return true;
    }
    return false;
}

bool BBSDiskOperateUtil::deleteTargetFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return true;
    std::filesystem::remove_all(path, error);
    return !error && !std::filesystem::exists(std::filesystem::symlink_status(path, error));
}
