#pragma once
// Images from the kit's resource bundle.
#include <string>

#include "platform/uikit/images/UIImage.h"

namespace UIImage_vxck {
inline constexpr const char* kKitBundleName = "VEXO-Kit-iOS.bundle";
// The image "VEXO-Kit-iOS.bundle/<name>"; none when there is no such file.
Ref<UIImage> vxck_imageNamed(const std::string& name);
}  // namespace UIImage_vxck
