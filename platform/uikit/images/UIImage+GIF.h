#pragma once
// Animated images from GIF data: every frame composed onto the canvas as the file's disposal
// rules say, with its own delay. The image's duration is the sum of the delays (a delay under
// 0.02 s counts as 0.1 s, as the platform plays such files).

#include <vector>

#include "platform/uikit/images/UIImage.h"

namespace UIImage_GIF {
struct Frame {
    Ref<UIImage> image;
    double delay;  // seconds
};
// Nothing for data that is not a GIF, holds no frame, or would decode to an unreasonable size.
std::vector<Frame> framesOfGIFData(const Bytes& data);
// An animated image of the frames (the first frame is its own bitmap); nil as above.
Ref<UIImage> animatedImageWithGIFData(const Bytes& data);
}  // namespace UIImage_GIF
