/*
 * Resizes photos by redrawing them through drawInContext, and shrinks their JPEGs by deriving a
 * quality from the length of a full-quality encoding. The size-driven functions therefore encode
 * twice, and the second result is not measured against the target.
 */
#include "media/Category/UIImage+Compress.h"

#include <algorithm>

#include "media/Category/UIImage+compressionSize.h"
#include "media/Category/UIImage+imagePickerOrientation.h"
#include "platform/foundation/NSLog.h"

using UIImage_imagePickerOrientation::drawInContext;

namespace UIImage_Compress {

// The larger of the two ratios makes the picture cover the target, and the overhang is split
// evenly. A 400 × 200 source into 100 × 100 has ratios 0.25 and 0.5, so it is drawn 200 × 100 at x
// = -50.
Ref<UIImage> imageByScalingAndCroppingForSize(const Ref<UIImage>& self, CGSize target) {
    if (!self) return nullptr;
    CGSize s = self->size();
    CGRect rect{{0, 0}, target};
    // An equal or empty size skips the ratios, which also avoids dividing by zero; the picture is
    // still redrawn into the whole target.
    if (s != target && s.width > 0 && s.height > 0) {
        double fw = target.width / s.width, fh = target.height / s.height;
        double f = std::max(fw, fh);
        rect.size = {s.width * f, s.height * f};
        if (fw > fh) rect.origin.y = (target.height - s.height * f) / 2;
        else if (fw < fh) rect.origin.x = (target.width - s.width * f) / 2;
    }
    auto out = drawInContext(self, target, rect);
    if (!out) NSLog("could not scale image");
    return out;
}

Ref<UIImage> imageWithImage(const Ref<UIImage>& image, CGSize size) { return drawInContext(image, size, {{0, 0}, size}); }

Ref<UIImage> compressedImage(const Ref<UIImage>& self) {
    if (!self) return nullptr;
    CGSize s = self->size();
    if ((s.width <= 1000 && s.height <= 1000) || s.width == 0 || s.height == 0) return self;
    // The tighter side decides: 4000 × 3000 gives min(0.25, 0.33), so 1000 × 750.
    double f = std::min(1000 / s.width, 1000 / s.height);
    CGSize fitted{s.width * f, s.height * f};
    return drawInContext(self, fitted, {{0, 0}, fitted});
}

Bytes compressedData(const Ref<UIImage>& self, double quality) {
    // A quality outside 0…1 is the caller's error; it is held to the range, never fatal.
    return UIImageJPEGRepresentation(self, std::clamp(quality, 0.0, 1.0));
}

double compressionQuality(const Ref<UIImage>& self) {
    double length = double(UIImageJPEGRepresentation(self, 1.0).size());
    return length > 1000000 ? 1 - 1000000 / length : 1.0;
}

double compressionQuality(const Ref<UIImage>& self, float targetKB) {
    float target = targetKB * 1000;
    double length = double(UIImageJPEGRepresentation(self, 1.0).size());
    // A 200 KB target against an 800,000-byte JPEG gives quality 0.25.
    return length > target ? double(target) / length : 1.0;
}

Bytes compressedData(const Ref<UIImage>& self) { return compressedData(self, compressionQuality(self)); }

Bytes compressedDataSize(const Ref<UIImage>& self, float targetKB) {
    return compressedData(self, compressionQuality(self, targetKB));
}

Bytes compressedDataWithRate(const Ref<UIImage>& self) {
    if (!self) return {};
    CGSize s = self->size();
    if (s.width <= 480 || s.height <= 0) return compressedData(self);
    float r = std::min(480.0f / float(s.width), 720.0f / float(s.height));
    // Cut to whole points: 960 × 1280 has r = min(0.5, 0.5625), so 480 × 640. Any small change of
    // proportions is cropped by the aspect fill, not stretched.
    CGSize target{double(long(r * float(s.width))), double(long(r * float(s.height)))};
    return compressedData(imageByScalingAndCroppingForSize(self, target));
}

}  // namespace UIImage_Compress

namespace UIImage_compressionSize {

Ref<UIImage> imageToSize(const Ref<UIImage>& self, CGSize size) { return UIImage_Compress::imageWithImage(self, size); }

Bytes vx_jpgDataWithCompressionSize(const Ref<UIImage>& self, int64_t limitMiB) {
    Bytes data = UIImageJPEGRepresentation(self, 1.0);
    size_t length = data.size();
    if (length == 0) return data;
    // With a limit of 2, a 4 MiB JPEG is encoded again at quality 0.5.
    if (float(length / 1024) / 1024.0f > float(limitMiB))
        return UIImageJPEGRepresentation(self, double(limitMiB) * 1048576.0 / double(length));
    return data;
}

}  // namespace UIImage_compressionSize
