#pragma once
// The stack blur of a picture (a background behind text, say): a triangle-weighted blur of
// `radius` pixels each way. It runs on the platform's one blur routine: a triangle of radius R
// has the spread of three box passes of about R / √6 pixels, which that routine performs.

#include "platform/uikit/images/UIImage.h"

namespace UIImage_StackBlur {
// A new image of the same size and scale; the image itself when the radius is below 1, nil for
// nil.
Ref<UIImage> stackBlurImage(const Ref<UIImage>& image, int radius);
// The box radius of the three passes standing in for a stack blur of that radius.
int boxRadiusForStackRadius(int radius);
}  // namespace UIImage_StackBlur
