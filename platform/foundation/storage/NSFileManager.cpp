/*
 * Wraps std::filesystem and the POSIX stat calls so that failures come back as values and not as
 * exceptions. The methods with an error parameter refuse an empty path, run the operation, and
 * give the reason for a failure to fail(), which fills the caller's NSError. There are two views
 * of existence: fileExistsAtPath() follows links, while exists() looks at the entry itself, and
 * removing, moving, copying and linking rely on the second.
 */
#include "platform/foundation/storage/NSFileManager.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/NSData.h"

namespace fs = std::filesystem;

namespace {
// The answer is false in every case, so a caller can return the call itself; those that answer an
// optional call it for the error alone and return nullopt. The system's reason is added only when
// ec is set, as in: Cannot remove "/a/b": Permission denied.
bool fail(Ref<NSError>* error, long code, const std::string& what, const std::string& path, const std::error_code& ec = {}) {
    if (error) {
        std::string text = what + " \"" + path + "\"";
        if (ec) text += ": " + ec.message();
        *error = NSError::errorWithDomain(NSCocoaErrorDomain, code, text);
    }
    return false;
}

// lstat looks at the link and not its target, so a dangling link counts as present: it can be
// removed, and it blocks a destination.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

Ref<NSFileManager> NSFileManager::defaultManager() { return Singletons::shared<NSFileManager>(); }

bool NSFileManager::fileExistsAtPath(const std::string& path) const { return fileExistsAtPath(path, nullptr); }

bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const {
    struct stat st {};
    // Like the platform, a link is followed here: a dangling one counts as missing.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        if (isDirectory) *isDirectory = false;
        return false;
    }
    if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
    return true;
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories, Ref<NSError>* error) const {
    std::error_code ec;
    if (path.empty()) return fail(error, NSFileWriteUnknownError, "Cannot create a folder at", path);
    if (withIntermediateDirectories) {
        fs::create_directories(path, ec);
        if (ec) return fail(error, NSFileWriteUnknownError, "Cannot create the folder", path, ec);
        if (!fs::is_directory(path, ec)) return fail(error, NSFileWriteFileExistsError, "A file is in the way at", path);
        return true;
    }
    if (exists(path)) return fail(error, NSFileWriteFileExistsError, "Something already exists at", path);
    // False without an error means that a folder appeared since the check above; that is a failure
    // too, because this form has to make a new one. A missing parent gets its own code,
    // NSFileNoSuchFileError.
    if (!fs::create_directory(path, ec) || ec) {
        return fail(error, ec == std::errc::no_such_file_or_directory ? NSFileNoSuchFileError : NSFileWriteUnknownError,
                    "Cannot create the folder", path, ec);
    }
    return true;
}

bool NSFileManager::createFileAtPath(const std::string& path, const Bytes& contents) const {
    return !path.empty() && NSDataWriteToFile(contents, path, true);
}

bool NSFileManager::removeItemAtPath(const std::string& path, Ref<NSError>* error) const {
    // remove_all takes a missing item for success with nothing removed, so the check has to come
    // first.
    if (path.empty() || !exists(path)) return fail(error, NSFileNoSuchFileError, "No such file", path);
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) return fail(error, NSFileWriteUnknownError, "Cannot remove", path, ec);
    return true;
}

bool NSFileManager::createSymbolicLinkAtPath(const std::string& path, const std::string& destination, Ref<NSError>* error) const {
    if (path.empty() || exists(path)) return fail(error, NSFileWriteFileExistsError, "Something already exists at", path);
    std::error_code ec;
    fs::create_symlink(destination, path, ec);
    if (ec) return fail(error, NSFileWriteUnknownError, "Cannot link", path, ec);
    return true;
}

std::optional<NSFileSystemAttributes> NSFileManager::attributesOfFileSystemForPath(const std::string& path,
                                                                                   Ref<NSError>* error) const {
    struct statvfs st {};
    if (path.empty() || ::statvfs(path.c_str(), &st) != 0) {
        fail(error, NSFileReadNoSuchFileError, "No file system for", path);
        return std::nullopt;
    }
    NSFileSystemAttributes a;
    // statvfs counts blocks in units of f_frsize, not f_bsize. The cast widens before the
    // multiplication: 4096 times 2,000,000 blocks is 8,192,000,000 bytes, more than 32 bits hold.
    a.fileSystemSize = static_cast<unsigned long long>(st.f_frsize) * st.f_blocks;
    a.fileSystemFreeSize = static_cast<unsigned long long>(st.f_frsize) * st.f_bfree;
    return a;
}

std::optional<Bytes> NSFileManager::contentsAtPath(const std::string& path, size_t length) const {
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return std::nullopt;
    // The buffer takes the full length before the read and is then cut to what arrived: a 10-byte
    // file asked for 64 bytes gives 10.
    Bytes bytes(length);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(length));
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

bool NSFileManager::moveItemAtPath(const std::string& source, const std::string& destination, Ref<NSError>* error) const {
    if (source.empty() || !exists(source)) return fail(error, NSFileNoSuchFileError, "No such file", source);
    // rename() would silently replace an existing file, so an occupied destination is refused
    // beforehand.
    if (destination.empty() || exists(destination))
        return fail(error, NSFileWriteFileExistsError, "Something already exists at", destination);
    std::error_code ec;
    fs::rename(source, destination, ec);
    if (ec == std::errc::cross_device_link) {
        // Another file system: copy, then remove the original.
        ec.clear();
        fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
        if (!ec) fs::remove_all(source, ec);
    }
    if (ec) return fail(error, NSFileWriteUnknownError, "Cannot move to", destination, ec);
    return true;
}

bool NSFileManager::copyItemAtPath(const std::string& source, const std::string& destination, Ref<NSError>* error) const {
    if (source.empty() || !exists(source)) return fail(error, NSFileNoSuchFileError, "No such file", source);
    if (destination.empty() || exists(destination))
        return fail(error, NSFileWriteFileExistsError, "Something already exists at", destination);
    std::error_code ec;
    fs::copy(source, destination, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        // A second error_code leaves ec alone, which still holds the reason the copy failed for
        // the message below.
        std::error_code ignored;
        fs::remove_all(destination, ignored);  // no half copy is left behind
        return fail(error, NSFileWriteUnknownError, "Cannot copy to", destination, ec);
    }
    return true;
}

std::optional<std::vector<std::string>> NSFileManager::contentsOfDirectoryAtPath(const std::string& path,
                                                                                 Ref<NSError>* error) const {
    std::error_code ec;
    if (path.empty()) {
        fail(error, NSFileReadNoSuchFileError, "Cannot list the folder", path);
        return std::nullopt;
    }
    fs::directory_iterator it(path, ec);
    if (ec) {
        fail(error, NSFileReadNoSuchFileError, "Cannot list the folder", path, ec);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    // An error part of the way through discards the names read so far, so a partial list is not
    // taken for the whole. An empty folder gives an empty list, not nullopt.
    if (ec) {
        fail(error, NSFileReadUnknownError, "Cannot list the folder", path, ec);
        return std::nullopt;
    }
    return names;
}

std::optional<NSFileAttributes> NSFileManager::attributesOfItemAtPath(const std::string& path, Ref<NSError>* error) const {
    struct stat st {};
    if (path.empty() || ::lstat(path.c_str(), &st) != 0) {
        fail(error, NSFileReadNoSuchFileError, "No such file", path);
        return std::nullopt;
    }
    NSFileAttributes attributes;
    attributes.fileSize = static_cast<unsigned long long>(st.st_size);
    attributes.fileModificationDate =
        NSDate(static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) / 1e9);
    attributes.fileType = S_ISREG(st.st_mode)   ? NSFileTypeRegular
                          : S_ISDIR(st.st_mode) ? NSFileTypeDirectory
                          : S_ISLNK(st.st_mode) ? NSFileTypeSymbolicLink
                                                : NSFileTypeUnknown;
    // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644.
    attributes.filePosixPermissions = st.st_mode & 07777;
    return attributes;
}

unsigned long long NSFileManager::folderSizeAtPath(const std::string& path) const {
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a folder gives 0, as does a plain file.
    if (path.empty() || !fs::is_directory(fs::symlink_status(path, ec))) return 0;
    unsigned long long total = 0;
    fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
    // Folders without read permission are skipped, and an error ends the walk with the sum so far.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0) total += static_cast<unsigned long long>(st.st_size);
    }
    return total;
}

// Works byte by byte, so a UTF-8 letter outside ASCII becomes several %XX groups. The percent sign
// is escaped as well, which keeps different texts from sharing a name. "a/b" becomes "a%2Fb", and
// ".." becomes "%2E.", since only the first dot leads.
std::string NSFileNameFromText(const std::string& text) {
    std::string out;
    // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 127; a signed char could give
    // a negative index.
    for (unsigned char c : text) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                     (c == '.' && !out.empty());
        if (plain) {
            out += static_cast<char>(c);
        } else {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
