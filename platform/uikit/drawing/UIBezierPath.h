#pragma once
// A path of lines, curves and arcs, kept as elements so layers and the renderer can draw it
// with cairo; bounds and hit testing come from the same elements.

#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

enum : unsigned {
    UIRectCornerTopLeft = 1 << 0,
    UIRectCornerTopRight = 1 << 1,
    UIRectCornerBottomLeft = 1 << 2,
    UIRectCornerBottomRight = 1 << 3,
    UIRectCornerAllCorners = 0xF,
};
using UIRectCorner = unsigned;

class UIBezierPath : public NSObject {
public:
    enum class Op { Move, Line, Curve, Quad, Close };
    struct Element {
        Op op;
        CGPoint p1, p2, p3;  // end point is p1 for move/line, p3 for a cubic, p2 for a quadratic
    };

    static Ref<UIBezierPath> bezierPath() { return make<UIBezierPath>(); }
    static Ref<UIBezierPath> bezierPathWithRect(CGRect rect);
    static Ref<UIBezierPath> bezierPathWithOvalInRect(CGRect rect);
    static Ref<UIBezierPath> bezierPathWithRoundedRect(CGRect rect, CGFloat cornerRadius);
    static Ref<UIBezierPath> bezierPathWithRoundedRect(CGRect rect, UIRectCorner corners, CGSize radii);
    static Ref<UIBezierPath> bezierPathWithArcCenter(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                                                     bool clockwise);

    void moveToPoint(CGPoint p);
    void addLineToPoint(CGPoint p);
    void addCurveToPoint(CGPoint end, CGPoint control1, CGPoint control2);
    void addQuadCurveToPoint(CGPoint end, CGPoint control);
    // An arc as cubic pieces (y grows downwards, so "clockwise" turns with increasing angle).
    void addArcWithCenter(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void closePath();
    void appendPath(const Ref<UIBezierPath>& other);
    void removeAllPoints() { elements_.clear(); }
    void applyTransform(CGAffineTransform t);

    bool isEmpty() const { return elements_.empty(); }
    CGPoint currentPoint() const { return current_; }
    // The control-point box, as the platform's `bounds`.
    CGRect bounds() const;
    // Even-odd or non-zero fill test on the flattened path.
    bool containsPoint(CGPoint p) const;
    const std::vector<Element>& elements() const { return elements_; }

    CGFloat lineWidth = 1;
    bool usesEvenOddFillRule = false;

private:
    std::vector<Element> elements_;
    CGPoint current_;
    CGPoint start_;
};
