/*
 * Looks images up inside the kit's bundle and treats a placeholder result as not found.
 */
#include "foundation/kit/categories/UIImage+vxck.h"

namespace UIImage_vxck {
Ref<UIImage> vxck_imageNamed(const std::string& name) {
    auto image = UIImage::imageNamed(std::string(kKitBundleName) + "/" + name);
    if (!image || image->isPlaceholder()) return nullptr;
    return image;
}
}  // namespace UIImage_vxck
