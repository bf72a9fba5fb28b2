#pragma once
// Where the device's photos live: a folder under the home (Media/Photos), one sub-folder per
// album, the saved-photos album being "Camera Roll". An asset's URL names its file relative to
// that folder; a URL that would lead outside it names nothing.

#include <optional>
#include <string>

namespace PhotoLibraryFiles {
inline constexpr const char* kSavedPhotosAlbum = "Camera Roll";
std::string folder();
// "assets-library://asset/asset.JPG?id=…&ext=JPG"; nothing for a file outside the library.
std::optional<std::string> assetURLForPath(const std::string& path);
std::optional<std::string> pathForAssetURL(const std::string& url);
bool isPhotoFile(const std::string& path);
bool isMovieFile(const std::string& path);
}  // namespace PhotoLibraryFiles
