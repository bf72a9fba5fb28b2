/*
 * Only adds public fields to CALayer: nothing here draws, and writing a field runs no other code
 * and does not set the needsDisplay flag.
 */
#pragma once
// A layer that shows a path: fill and stroke colours, line width, dash pattern, stroke range.

#include <vector>

#include "platform/uikit/drawing/CALayer.h"

inline constexpr const char* kCALineCapButt = "butt";
inline constexpr const char* kCALineCapRound = "round";
inline constexpr const char* kCALineCapSquare = "square";
inline constexpr const char* kCALineJoinMiter = "miter";
inline constexpr const char* kCALineJoinRound = "round";
inline constexpr const char* kCALineJoinBevel = "bevel";
inline constexpr const char* kCAFillRuleNonZero = "non-zero";
inline constexpr const char* kCAFillRuleEvenOdd = "even-odd";

class CAShapeLayer : public CALayer {
public:
    static Ref<CAShapeLayer> layer() { return make<CAShapeLayer>(); }
    Ref<UIBezierPath> path;
    CGColorRef fillColor = UIColor::blackColor();
    CGColorRef strokeColor;
    CGFloat lineWidth = 1;
    std::string lineCap = kCALineCapButt;
    std::string lineJoin = kCALineJoinMiter;
    std::string fillRule = kCAFillRuleNonZero;
    std::vector<CGFloat> lineDashPattern;
    CGFloat lineDashPhase = 0;
    // Fractions of the path's length: 0.25 to 0.75 on a 200-point path strokes the middle 100
    // points, and the defaults cover it all.
    CGFloat strokeStart = 0;
    CGFloat strokeEnd = 1;
};
