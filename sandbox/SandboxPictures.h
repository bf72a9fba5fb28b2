#pragma once
// The pictures of sandbox/data/pictures.txt (avatars, banners, course covers, album photos),
// drawn by the build and served at /pictures/<name>, as the image service serves photos.

#include <string>

#include "sandbox/SandboxPictureResizer.h"

namespace SandboxPictures {
inline constexpr const char* kPrefix = "/pictures";
// The folder the build draws them into.
std::string directory();
// Serves the folder at kPrefix on `server`, the image service's resize suffixes included; the
// result reads the sizes they asked for.
SandboxPictureResizer serve(SandboxServer& server);
// The address of one picture on `server`: "<base>/pictures/<name>".
std::string url(const SandboxServer& server, const std::string& name);
}  // namespace SandboxPictures
