/*
 * Translates between files in the photo folder and asset URLs, and sorts files into photos and
 * movies by extension alone. The URL's id is the file's path relative to the folder, written as
 * hex, so the reverse needs no lookup table: it decodes the id and puts the folder back in front.
 */
#include "platform/uikit/images/PhotoLibraryFiles.h"

#include <algorithm>
#include <filesystem>

#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/NSPathUtilities.h"

namespace fs = std::filesystem;

namespace {
// Upper case without the dot: "a/b.jpg" gives "JPG", and a name without an extension gives an
// empty string.
std::string extensionOf(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return ext;
}
std::optional<std::string> unhex(const std::string& hex) {
    if (hex.size() % 2) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        // Both digits are checked first because std::stoi throws on text it cannot parse and
        // accepts a sign or leading space.
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) || !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return std::nullopt;
        out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return out;
}
}  // namespace

namespace PhotoLibraryFiles {
std::string folder() { return NSHomeDirectory() + "/Media/Photos"; }

std::optional<std::string> assetURLForPath(const std::string& path) {
    std::error_code ec;
    // Resolves links and ".." on both sides before the purely textual comparison below; the file
    // need not exist.
    fs::path root = fs::weakly_canonical(folder(), ec), file = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    fs::path relative = file.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    // Hex keeps spaces, slashes and "&" in a name from disturbing the URL: "A b" becomes 412062.
    std::string rel = relative.generic_string();
    std::string ext = extensionOf(path);
    return "assets-library://asset/asset." + ext + "?id=" + hexLowercase(Bytes(rel.begin(), rel.end())) + "&ext=" + ext;
}

std::optional<std::string> pathForAssetURL(const std::string& url) {
    const std::string prefix = "assets-library://asset/";
    size_t id = url.find("?id=");
    if (url.rfind(prefix, 0) != 0 || id == std::string::npos) return std::nullopt;
    // The id ends at the next "&" or at the end of the URL; the ext part is not read.
    size_t end = url.find('&', id);
    auto rel = unhex(url.substr(id + 4, end == std::string::npos ? std::string::npos : end - id - 4));
    if (!rel || rel->empty()) return std::nullopt;
    fs::path relative(*rel);
    if (relative.is_absolute()) return std::nullopt;
    // Whole path parts are compared, so a name such as "a..b" is still accepted.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return folder() + "/" + *rel;
}

bool isPhotoFile(const std::string& path) {
    std::string ext = extensionOf(path);
    return ext == "JPG" || ext == "JPEG" || ext == "PNG" || ext == "GIF";
}

bool isMovieFile(const std::string& path) {
    std::string ext = extensionOf(path);
    return ext == "MOV" || ext == "MP4" || ext == "M4V";
}
}  // namespace PhotoLibraryFiles
