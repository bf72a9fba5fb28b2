/*
 * Defines plain value types whose default member values are already the zero or identity value, so
 * the constants below are just empty initialisers. The inline Make functions fill the members in
 * declaration order and check nothing. The functions declared here take values or const references
 * and return new values, so no call changes its argument. Calls therefore chain: build a
 * transform, concatenate it with another, then apply the result to a point or a rectangle.
 */
#pragma once
// Geometry values of the drawing model: points, sizes, rectangles, insets, 2-D affine and
// 3-D transforms, with the usual free functions. Rectangles may have negative sizes; the
// Get/Inset/Intersect functions standardise them first, as the platform does.

#include <cmath>
#include <limits>
#include <string>

using CGFloat = double;

// The defaulted comparison is exact, member by member, with no tolerance. Coordinates that come
// out of arithmetic can differ in the last bit and compare unequal, and a NaN never equals itself.
struct CGPoint {
    CGFloat x = 0, y = 0;
    bool operator==(const CGPoint&) const = default;
};
struct CGSize {
    CGFloat width = 0, height = 0;
    bool operator==(const CGSize&) const = default;
};
struct CGVector {
    CGFloat dx = 0, dy = 0;
    bool operator==(const CGVector&) const = default;
};
// Equality looks at the stored members, not at the area covered: {10, 0, -10, 5} and {0, 0, 10, 5}
// cover the same area but are not equal under ==.
struct CGRect {
    CGPoint origin;
    CGSize size;
    bool operator==(const CGRect&) const = default;
};
struct UIEdgeInsets {
    CGFloat top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const UIEdgeInsets&) const = default;
};
struct UIOffset {
    CGFloat horizontal = 0, vertical = 0;
    bool operator==(const UIOffset&) const = default;
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};
inline constexpr CGRect CGRectZero{};
inline constexpr UIEdgeInsets UIEdgeInsetsZero{};
inline constexpr UIOffset UIOffsetZero{};
// The largest finite double, not infinity: it still compares below infinity, and doubling it
// overflows to infinity.
inline constexpr CGFloat CGFLOAT_MAX = std::numeric_limits<double>::max();
// The "null" rectangle that intersections of disjoint rectangles give.
inline const CGRect CGRectNull{{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()}, {0, 0}};

inline CGPoint CGPointMake(CGFloat x, CGFloat y) { return {x, y}; }
inline CGSize CGSizeMake(CGFloat w, CGFloat h) { return {w, h}; }
inline CGVector CGVectorMake(CGFloat dx, CGFloat dy) { return {dx, dy}; }
inline CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat w, CGFloat h) { return {{x, y}, {w, h}}; }
// The order is top, left, bottom, right, anticlockwise from the top. All four are plain doubles,
// so swapped arguments still compile.
inline UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right) {
    return {top, left, bottom, right};
}
inline UIOffset UIOffsetMake(CGFloat h, CGFloat v) { return {h, v}; }

// A negative size moves the origin back by that amount: x 10 with width -4 becomes x 6 with width
// 4.
CGRect CGRectStandardize(CGRect r);
CGFloat CGRectGetMinX(CGRect r);
CGFloat CGRectGetMidX(CGRect r);
CGFloat CGRectGetMaxX(CGRect r);
CGFloat CGRectGetMinY(CGRect r);
CGFloat CGRectGetMidY(CGRect r);
CGFloat CGRectGetMaxY(CGRect r);
// Differs from reading r.size.width directly when the width is negative: -4 is read here as 4.
CGFloat CGRectGetWidth(CGRect r);
CGFloat CGRectGetHeight(CGRect r);
// Null and empty are different answers. The null rectangle has an infinite origin, while a
// rectangle of zero width at a finite origin is empty but not null.
bool CGRectIsNull(CGRect r);
bool CGRectIsEmpty(CGRect r);
bool CGRectIsInfinite(CGRect r);
bool CGRectEqualToRect(CGRect a, CGRect b);
bool CGPointEqualToPoint(CGPoint a, CGPoint b);
bool CGSizeEqualToSize(CGSize a, CGSize b);
bool CGRectContainsPoint(CGRect r, CGPoint p);
bool CGRectContainsRect(CGRect outer, CGRect inner);
bool CGRectIntersectsRect(CGRect a, CGRect b);
CGRect CGRectIntersection(CGRect a, CGRect b);
CGRect CGRectUnion(CGRect a, CGRect b);
// The distances come off both sides, so the width shrinks by twice dx and the height by twice dy;
// negative distances grow the rectangle.
CGRect CGRectInset(CGRect r, CGFloat dx, CGFloat dy);
CGRect CGRectOffset(CGRect r, CGFloat dx, CGFloat dy);
CGRect CGRectIntegral(CGRect r);
bool UIEdgeInsetsEqualToEdgeInsets(UIEdgeInsets a, UIEdgeInsets b);
// Each side has its own distance: {0, 0, 100, 50} with insets of 10, 5, 10, 5 gives {5, 10, 90,
// 30}.
CGRect UIEdgeInsetsInsetRect(CGRect r, UIEdgeInsets insets);

// Points are row vectors: x' = a*x + c*y + tx and y' = b*x + d*y + ty. With a = 2 and tx = 10, x =
// 3 goes to 16.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const CGAffineTransform&) const = default;
};
inline constexpr CGAffineTransform CGAffineTransformIdentity{};
inline CGAffineTransform CGAffineTransformMake(CGFloat a, CGFloat b, CGFloat c, CGFloat d, CGFloat tx, CGFloat ty) {
    return {a, b, c, d, tx, ty};
}
CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty);
CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy);
CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle);
// The new step acts before t, in t's own coordinates: moving a transform of scale 2 by 10 shifts
// the result by 20.
CGAffineTransform CGAffineTransformTranslate(CGAffineTransform t, CGFloat tx, CGFloat ty);
CGAffineTransform CGAffineTransformScale(CGAffineTransform t, CGFloat sx, CGFloat sy);
CGAffineTransform CGAffineTransformRotate(CGAffineTransform t, CGFloat angle);
// t1 then t2.
CGAffineTransform CGAffineTransformConcat(CGAffineTransform t1, CGAffineTransform t2);
// A singular transform comes back unchanged.
CGAffineTransform CGAffineTransformInvert(CGAffineTransform t);
bool CGAffineTransformIsIdentity(CGAffineTransform t);
bool CGAffineTransformEqualToTransform(CGAffineTransform a, CGAffineTransform b);
CGPoint CGPointApplyAffineTransform(CGPoint p, CGAffineTransform t);
// A size has no position, so tx and ty play no part.
CGSize CGSizeApplyAffineTransform(CGSize s, CGAffineTransform t);
// The bounding box of the transformed rectangle.
CGRect CGRectApplyAffineTransform(CGRect r, CGAffineTransform t);

// The members start as the identity matrix, row by row. Translation sits in the fourth row, m41 to
// m43.
struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    CGFloat m41 = 0, m42 = 0, m43 = 0, m44 = 1;
    bool operator==(const CATransform3D&) const = default;
};
inline constexpr CATransform3D CATransform3DIdentity{};
bool CATransform3DIsIdentity(const CATransform3D& t);
bool CATransform3DEqualToTransform(const CATransform3D& a, const CATransform3D& b);
CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz);
// The angle is in radians, about the axis (x, y, z).
CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz);
CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz);
CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
// a then b.
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
CATransform3D CATransform3DMakeAffineTransform(CGAffineTransform t);
bool CATransform3DIsAffine(const CATransform3D& t);
// Reads a, b, c, d, tx, ty from m11, m12, m21, m22, m41, m42, so the result stands for the whole
// matrix only when CATransform3DIsAffine holds.
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t);

std::string NSStringFromCGPoint(CGPoint p);
std::string NSStringFromCGSize(CGSize s);
std::string NSStringFromCGRect(CGRect r);
std::string NSStringFromUIEdgeInsets(UIEdgeInsets i);
