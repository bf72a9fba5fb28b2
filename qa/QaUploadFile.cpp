/*
 * Forwards each call to VXUploadFile; the folder name is fixed in one constant, so the directory,
 * the written files and the isPrivate check refer to the same place.
 */
#include "qa/QaUploadFile.h"

#include "foundation/common/VXUploadFile.h"

namespace QaUploadFile {

namespace {
constexpr const char* kFolder = "qa-uploads";
}

std::string privateDirectory() { return VXUploadFile::privateDirectory(kFolder); }

std::optional<std::string> write(const Bytes& data, const std::string& stem, const std::string& suffix) {
    return VXUploadFile::write(data, kFolder, stem, suffix);
}

bool isPrivate(const std::string& path) { return VXUploadFile::isPrivate(path, kFolder); }

void remove(const std::string& path) { VXUploadFile::remove(path); }

}  // namespace QaUploadFile
