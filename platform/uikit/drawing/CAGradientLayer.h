#pragma once
// A layer filled with a gradient between colours, along a line from startPoint to endPoint
// (unit coordinates of the bounds).

#include <vector>

#include "platform/uikit/drawing/CALayer.h"

inline constexpr const char* kCAGradientLayerAxial = "axial";
inline constexpr const char* kCAGradientLayerRadial = "radial";

class CAGradientLayer : public CALayer {
public:
    static Ref<CAGradientLayer> layer() { return make<CAGradientLayer>(); }
    std::vector<CGColorRef> colors;
    std::vector<CGFloat> locations;  // empty: evenly spread
    CGPoint startPoint = {0.5, 0};
    CGPoint endPoint = {0.5, 1};
    std::string type = kCAGradientLayerAxial;
};
