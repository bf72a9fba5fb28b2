#pragma once
// A JPEG encoding held under a limit in mebibytes (one re-encode, not measured again), and a
// plain resize.

#include <cstdint>

#include "platform/uikit/images/UIImage.h"

namespace UIImage_compressionSize {
Ref<UIImage> imageToSize(const Ref<UIImage>& self, CGSize size);
Bytes vx_jpgDataWithCompressionSize(const Ref<UIImage>& self, int64_t limitMiB);
}  // namespace UIImage_compressionSize
