#pragma once
// Scaling, aspect-fill cropping and JPEG compression of photos before upload. Results are
// drawn at scale 1 (one pixel a point), honouring the source's orientation tag.

#include "platform/uikit/images/UIImage.h"

namespace UIImage_Compress {
// Exactly `size`: aspect fill, centred crop; nil (logged) when nothing could be drawn.
Ref<UIImage> imageByScalingAndCroppingForSize(const Ref<UIImage>& self, CGSize size);
// `image` stretched to `size`.
Ref<UIImage> imageWithImage(const Ref<UIImage>& image, CGSize size);
// Scaled down to fit 1000 × 1000, or the receiver itself.
Ref<UIImage> compressedImage(const Ref<UIImage>& self);
// JPEG at `quality`, held to 0…1.
Bytes compressedData(const Ref<UIImage>& self, double quality);
// From the full-quality JPEG's length L: 1 − 1,000,000 / L above a million bytes, else 1.
double compressionQuality(const Ref<UIImage>& self);
// Target in thousands of bytes: T / L when L is above it, else 1.
double compressionQuality(const Ref<UIImage>& self, float targetKB);
Bytes compressedData(const Ref<UIImage>& self);
Bytes compressedDataSize(const Ref<UIImage>& self, float targetKB);
// Fitted to 480 × 720 when wider than 480, then compressedData.
Bytes compressedDataWithRate(const Ref<UIImage>& self);
}  // namespace UIImage_Compress
