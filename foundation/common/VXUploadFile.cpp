#include "foundation/common/VXUploadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "foundation/common/VXFileManagerTool.h"

namespace VXUploadFile {

std::string privateDirectory(const std::string& folder) {
    std::string dir = VXFileManagerTool::tmpDir() + "/" + folder;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return "";
    if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) return "";
    return dir;
}

std::optional<std::string> write(const Bytes& data, const std::string& folder, const std::string& stem,
                                 const std::string& suffix) {
    std::string dir = privateDirectory(folder);
    if (dir.empty()) return std::nullopt;
    std::string path = dir + "/" + stem + "-XXXXXX" + suffix;
    // mkstemps opens with O_CREAT | O_EXCL and mode 0600.
    int fd = ::mkstemps(path.data(), int(suffix.size()));
    if (fd < 0) return std::nullopt;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    bool written = done == data.size();
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

bool isPrivate(const std::string& path, const std::string& folder) {
    std::string dir = VXFileManagerTool::tmpDir() + "/" + folder + "/";
    return path.rfind(dir, 0) == 0;
}

void remove(const std::string& path) {
    if (!path.empty()) ::unlink(path.c_str());
}

}  // namespace VXUploadFile
