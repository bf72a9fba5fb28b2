#pragma once
// The file manager of the sandbox: existence, folders, removal, move, copy, listing,
// attributes and sizes. Stateless, so usable from any thread. Failures return false or
// nullopt and, when `error` is given, an NSError of NSCocoaErrorDomain with the reason.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/NSError.h"
#include "platform/foundation/NSObject.h"

// NSCocoaErrorDomain codes of file operations.
enum : long {
    NSFileNoSuchFileError = 4,
    NSFileReadUnknownError = 256,
    NSFileReadNoSuchFileError = 260,
    NSFileWriteUnknownError = 512,
    NSFileWriteFileExistsError = 516,
};

inline constexpr const char* NSFileTypeRegular = "NSFileTypeRegular";
inline constexpr const char* NSFileTypeDirectory = "NSFileTypeDirectory";
inline constexpr const char* NSFileTypeSymbolicLink = "NSFileTypeSymbolicLink";
inline constexpr const char* NSFileTypeUnknown = "NSFileTypeUnknown";

// attributesOfItemAtPath:error: — the item itself (a symbolic link is not followed).
struct NSFileAttributes {
    unsigned long long fileSize = 0;
    NSDate fileModificationDate;
    std::string fileType = NSFileTypeUnknown;
    unsigned long filePosixPermissions = 0;
};

// attributesOfFileSystemForPath:error: — NSFileSystemSize and NSFileSystemFreeSize: block size
// times all blocks, and times all free blocks (reserved ones included).
struct NSFileSystemAttributes {
    unsigned long long fileSystemSize = 0;
    unsigned long long fileSystemFreeSize = 0;
};

class NSFileManager : public NSObject {
public:
    static Ref<NSFileManager> defaultManager();

    bool fileExistsAtPath(const std::string& path) const;
    bool fileExistsAtPath(const std::string& path, bool* isDirectory) const;

    bool createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories, Ref<NSError>* error = nullptr) const;
    // Writes `contents` atomically, replacing an existing file.
    [[nodiscard]] bool createFileAtPath(const std::string& path, const Bytes& contents = {}) const;
    // Removes a file or a whole folder. A missing item is an error.
    bool removeItemAtPath(const std::string& path, Ref<NSError>* error = nullptr) const;
    // Both fail when something already exists at the destination.
    [[nodiscard]] bool moveItemAtPath(const std::string& source, const std::string& destination,
                                      Ref<NSError>* error = nullptr) const;
    [[nodiscard]] bool copyItemAtPath(const std::string& source, const std::string& destination,
                                      Ref<NSError>* error = nullptr) const;

    // The names of the folder's direct entries, in the order the file system lists them.
    std::optional<std::vector<std::string>> contentsOfDirectoryAtPath(const std::string& path,
                                                                      Ref<NSError>* error = nullptr) const;
    std::optional<NSFileAttributes> attributesOfItemAtPath(const std::string& path, Ref<NSError>* error = nullptr) const;
    // createSymbolicLinkAtPath:withDestinationPath:error: — fails when something (a dangling
    // link included) is already at `path`.
    [[nodiscard]] bool createSymbolicLinkAtPath(const std::string& path, const std::string& destination,
                                                Ref<NSError>* error = nullptr) const;
    // attributesOfFileSystemForPath:error: — the volume holding `path`.
    std::optional<NSFileSystemAttributes> attributesOfFileSystemForPath(const std::string& path,
                                                                        Ref<NSError>* error = nullptr) const;
    // At most `length` bytes from the start of the file (NSFileHandle's readDataOfLength:);
    // nullopt when it cannot be opened for reading.
    std::optional<Bytes> contentsAtPath(const std::string& path, size_t length) const;
    // The sum of the reported sizes of every file and folder below `path`, at any depth
    // (links are counted, not followed); 0 when nothing is there.
    unsigned long long folderSizeAtPath(const std::string& path) const;
};

// A text made safe as one file name: characters other than letters, digits, "-", "_" and a
// "." that does not lead are written as %XX, so the name can never leave its folder.
std::string NSFileNameFromText(const std::string& text);
