/*
 * Computes with rectangles, 2D affine transforms and 4x4 layer transforms, all passed and returned
 * without shared state. Most rectangle functions first turn negative sizes into positive ones, and
 * treat a rectangle with an infinite origin as null. Both transform families use row vectors, so
 * in a product the left factor acts first. The Translate, Scale and Rotate variants build on that
 * by putting the new step on the left. The last functions format values as text.
 */
#include "platform/uikit/CGGeometry.h"

#include <algorithm>
#include <cstdio>

// Moves the origin to the smallest corner and makes the size positive, covering the same area: x
// 10 with width -4 becomes x 6 with width 4.
CGRect CGRectStandardize(CGRect r) {
    if (r.size.width < 0) {
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    return r;
}
CGFloat CGRectGetMinX(CGRect r) { return CGRectStandardize(r).origin.x; }
CGFloat CGRectGetMidX(CGRect r) { return CGRectStandardize(r).origin.x + std::abs(r.size.width) / 2; }
CGFloat CGRectGetMaxX(CGRect r) { return CGRectStandardize(r).origin.x + std::abs(r.size.width); }
CGFloat CGRectGetMinY(CGRect r) { return CGRectStandardize(r).origin.y; }
CGFloat CGRectGetMidY(CGRect r) { return CGRectStandardize(r).origin.y + std::abs(r.size.height) / 2; }
CGFloat CGRectGetMaxY(CGRect r) { return CGRectStandardize(r).origin.y + std::abs(r.size.height); }
CGFloat CGRectGetWidth(CGRect r) { return std::abs(r.size.width); }
CGFloat CGRectGetHeight(CGRect r) { return std::abs(r.size.height); }
// Null is known by its origin alone and differs from empty: a rectangle of zero width at a finite
// origin is empty but not null.
bool CGRectIsNull(CGRect r) { return std::isinf(r.origin.x) || std::isinf(r.origin.y); }
bool CGRectIsEmpty(CGRect r) { return CGRectIsNull(r) || r.size.width == 0 || r.size.height == 0; }
bool CGRectIsInfinite(CGRect r) { return std::isinf(r.size.width) || std::isinf(r.size.height); }
bool CGRectEqualToRect(CGRect a, CGRect b) {
    // Null rectangles equal each other whatever their sizes; the rest compare by the area covered,
    // so x 10, width -4 equals x 6, width 4.
    if (CGRectIsNull(a) || CGRectIsNull(b)) return CGRectIsNull(a) && CGRectIsNull(b);
    return CGRectStandardize(a) == CGRectStandardize(b);
}
bool CGPointEqualToPoint(CGPoint a, CGPoint b) { return a == b; }
bool CGSizeEqualToSize(CGSize a, CGSize b) { return a == b; }
bool CGRectContainsPoint(CGRect r, CGPoint p) {
    if (CGRectIsNull(r)) return false;
    r = CGRectStandardize(r);
    // The low edges belong to the rectangle and the high edges do not, so a point on the border
    // between two adjacent rectangles lies in just one of them.
    return p.x >= r.origin.x && p.x < r.origin.x + r.size.width && p.y >= r.origin.y && p.y < r.origin.y + r.size.height;
}
bool CGRectContainsRect(CGRect outer, CGRect inner) {
    if (CGRectIsNull(outer) || CGRectIsNull(inner)) return false;
    outer = CGRectStandardize(outer);
    inner = CGRectStandardize(inner);
    // Here shared edges count as inside, so a rectangle contains itself.
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y && CGRectGetMaxX(inner) <= CGRectGetMaxX(outer) &&
           CGRectGetMaxY(inner) <= CGRectGetMaxY(outer);
}
CGRect CGRectIntersection(CGRect a, CGRect b) {
    if (CGRectIsNull(a) || CGRectIsNull(b)) return CGRectNull;
    a = CGRectStandardize(a);
    b = CGRectStandardize(b);
    CGFloat x1 = std::max(a.origin.x, b.origin.x), y1 = std::max(a.origin.y, b.origin.y);
    CGFloat x2 = std::min(CGRectGetMaxX(a), CGRectGetMaxX(b)), y2 = std::min(CGRectGetMaxY(a), CGRectGetMaxY(b));
    // Strictly less, so rectangles that only touch give a result of zero width or height instead
    // of null: spans 0 to 10 and 10 to 20 meet at x 10 with width 0.
    if (x2 < x1 || y2 < y1) return CGRectNull;
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
}
bool CGRectIntersectsRect(CGRect a, CGRect b) {
    CGRect i = CGRectIntersection(a, b);
    // Touching edges are not enough; the overlap needs a positive area.
    return !CGRectIsNull(i) && i.size.width > 0 && i.size.height > 0;
}
CGRect CGRectUnion(CGRect a, CGRect b) {
    // Null is the neutral element, and the other rectangle comes back as it was given, not
    // standardized. Empty rectangles do count: a zero-size one at 0,0 stretches the union to that
    // point.
    if (CGRectIsNull(a)) return b;
    if (CGRectIsNull(b)) return a;
    a = CGRectStandardize(a);
    b = CGRectStandardize(b);
    CGFloat x1 = std::min(a.origin.x, b.origin.x), y1 = std::min(a.origin.y, b.origin.y);
    CGFloat x2 = std::max(CGRectGetMaxX(a), CGRectGetMaxX(b)), y2 = std::max(CGRectGetMaxY(a), CGRectGetMaxY(b));
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
}
CGRect CGRectInset(CGRect r, CGFloat dx, CGFloat dy) {
    if (CGRectIsNull(r)) return r;
    r = CGRectStandardize(r);
    r.origin.x += dx;
    r.origin.y += dy;
    r.size.width -= 2 * dx;
    r.size.height -= 2 * dy;
    // Negative insets grow the rectangle. Width 10 with dx 5 leaves width 0 at the middle, while
    // dx 6 would leave -2 and gives null.
    if (r.size.width < 0 || r.size.height < 0) return CGRectNull;
    return r;
}
CGRect CGRectOffset(CGRect r, CGFloat dx, CGFloat dy) {
    if (CGRectIsNull(r)) return r;
    // The size is left alone, so a negative width or height keeps its sign.
    r.origin.x += dx;
    r.origin.y += dy;
    return r;
}
CGRect CGRectIntegral(CGRect r) {
    if (CGRectIsNull(r)) return r;
    r = CGRectStandardize(r);
    CGFloat x1 = std::floor(r.origin.x), y1 = std::floor(r.origin.y);
    // The far edge is rounded up from its own position, not from the size: x 1.2 with width 2.5
    // ends at 3.7, so the result runs from 1 to 4 with width 3.
    CGFloat x2 = std::ceil(r.origin.x + r.size.width), y2 = std::ceil(r.origin.y + r.size.height);
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
}
bool UIEdgeInsetsEqualToEdgeInsets(UIEdgeInsets a, UIEdgeInsets b) { return a == b; }
CGRect UIEdgeInsetsInsetRect(CGRect r, UIEdgeInsets i) {
    r.origin.x += i.left;
    r.origin.y += i.top;
    // Nothing is standardized or clamped: width 10 with 6 on both sides becomes -2.
    r.size.width -= i.left + i.right;
    r.size.height -= i.top + i.bottom;
    return r;
}

CGAffineTransform CGAffineTransformMakeTranslation(CGFloat tx, CGFloat ty) { return {1, 0, 0, 1, tx, ty}; }
CGAffineTransform CGAffineTransformMakeScale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
CGAffineTransform CGAffineTransformMakeRotation(CGFloat angle) {
    CGFloat c = std::cos(angle), s = std::sin(angle);
    // A quarter turn takes (1, 0) to about (0, 1), which looks clockwise where y points down.
    return {c, s, -s, c, 0, 0};
}
// The result applies t1, then t2. A translation by 10 followed by a scale of 2 has tx 10 * 2 = 20;
// the other order keeps tx 10.
CGAffineTransform CGAffineTransformConcat(CGAffineTransform t1, CGAffineTransform t2) {
    return {t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,           t1.c * t2.a + t1.d * t2.c,
            t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}
CGAffineTransform CGAffineTransformTranslate(CGAffineTransform t, CGFloat tx, CGFloat ty) {
    // The new step goes first, so the offset is measured in the coordinates before `t`: on a scale
    // of 2, a translation by 10 moves the result by 20.
    return CGAffineTransformConcat(CGAffineTransformMakeTranslation(tx, ty), t);
}
CGAffineTransform CGAffineTransformScale(CGAffineTransform t, CGFloat sx, CGFloat sy) {
    return CGAffineTransformConcat(CGAffineTransformMakeScale(sx, sy), t);
}
CGAffineTransform CGAffineTransformRotate(CGAffineTransform t, CGFloat angle) {
    return CGAffineTransformConcat(CGAffineTransformMakeRotation(angle), t);
}
CGAffineTransform CGAffineTransformInvert(CGAffineTransform t) {
    CGFloat det = t.a * t.d - t.b * t.c;
    // A transform that flattens the plane has no inverse and comes back unchanged, so a caller
    // that needs a true inverse must check for this. Otherwise, scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    if (det == 0) return t;
    return {t.d / det, -t.b / det, -t.c / det, t.a / det, (t.c * t.ty - t.d * t.tx) / det, (t.b * t.tx - t.a * t.ty) / det};
}
bool CGAffineTransformIsIdentity(CGAffineTransform t) { return t == CGAffineTransformIdentity; }
bool CGAffineTransformEqualToTransform(CGAffineTransform a, CGAffineTransform b) { return a == b; }
CGPoint CGPointApplyAffineTransform(CGPoint p, CGAffineTransform t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}
CGSize CGSizeApplyAffineTransform(CGSize s, CGAffineTransform t) {
    // A size has no position, so the translation is left out; a mirroring transform can make it
    // negative.
    return {t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height};
}
CGRect CGRectApplyAffineTransform(CGRect r, CGAffineTransform t) {
    if (CGRectIsNull(r)) return r;
    r = CGRectStandardize(r);
    // All four corners are needed, since rotation or skew can make any of them the extreme one.
    // The result is their bounding box: 10 by 4 at the origin, turned a quarter, becomes about x
    // -4, y 0, 4 by 10.
    CGPoint p[4] = {CGPointApplyAffineTransform(r.origin, t), CGPointApplyAffineTransform({CGRectGetMaxX(r), r.origin.y}, t),
                    CGPointApplyAffineTransform({r.origin.x, CGRectGetMaxY(r)}, t),
                    CGPointApplyAffineTransform({CGRectGetMaxX(r), CGRectGetMaxY(r)}, t)};
    CGFloat x1 = p[0].x, x2 = p[0].x, y1 = p[0].y, y2 = p[0].y;
    for (auto& q : p) {
        x1 = std::min(x1, q.x);
        x2 = std::max(x2, q.x);
        y1 = std::min(y1, q.y);
        y2 = std::max(y2, q.y);
    }
    return CGRectMake(x1, y1, x2 - x1, y2 - y1);
}

namespace {
using M = CGFloat[4][4];
void toArray(const CATransform3D& t, M m) {
    // Relies on the sixteen fields lying in a row from m11, row by row, so index 6 is m23, stored
    // at [1][2]. Reordering the struct's fields would break this and fromArray.
    const CGFloat* v = &t.m11;
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = v[i];
}
CATransform3D fromArray(const M m) {
    CATransform3D t;
    CGFloat* v = &t.m11;
    for (int i = 0; i < 16; ++i) v[i] = m[i / 4][i % 4];
    return t;
}
}  // namespace

bool CATransform3DIsIdentity(const CATransform3D& t) { return t == CATransform3DIdentity; }
bool CATransform3DEqualToTransform(const CATransform3D& a, const CATransform3D& b) { return a == b; }
CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz) {
    // Only the changed fields are set here and in the other makers, which rely on a
    // default-constructed transform being the identity.
    CATransform3D t;
    t.m41 = tx;
    t.m42 = ty;
    t.m43 = tz;
    return t;
}
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz) {
    CATransform3D t;
    t.m11 = sx;
    t.m22 = sy;
    t.m33 = sz;
    return t;
}
CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) {
    CGFloat len = std::sqrt(x * x + y * y + z * z);
    // An axis of zero length gives no direction and would divide by zero below. Other axes are
    // scaled to length 1, which the formula needs, so (0, 0, 5) turns the same as (0, 0, 1).
    if (len == 0) return CATransform3DIdentity;
    x /= len, y /= len, z /= len;
    CGFloat c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    CATransform3D t;
    t.m11 = c + x * x * k;
    t.m12 = x * y * k + z * s;
    t.m13 = x * z * k - y * s;
    t.m21 = x * y * k - z * s;
    t.m22 = c + y * y * k;
    t.m23 = y * z * k + x * s;
    t.m31 = x * z * k + y * s;
    t.m32 = y * z * k - x * s;
    t.m33 = c + z * z * k;
    return t;
}
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b) {
    M ma, mb, mr;
    toArray(a, ma);
    toArray(b, mb);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            mr[i][j] = 0;
            // Row of `a` times column of `b`, so `a` acts first, as in the 2D version.
            for (int k = 0; k < 4; ++k) mr[i][j] += ma[i][k] * mb[k][j];
        }
    return fromArray(mr);
}
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz) {
    return CATransform3DConcat(CATransform3DMakeTranslation(tx, ty, tz), t);
}
CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz) {
    return CATransform3DConcat(CATransform3DMakeScale(sx, sy, sz), t);
}
CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat angle, CGFloat x, CGFloat y, CGFloat z) {
    return CATransform3DConcat(CATransform3DMakeRotation(angle, x, y, z), t);
}
CATransform3D CATransform3DMakeAffineTransform(CGAffineTransform a) {
    CATransform3D t;
    t.m11 = a.a;
    t.m12 = a.b;
    t.m21 = a.c;
    t.m22 = a.d;
    // The 2D translation belongs in the fourth row, where row vectors pick it up; the z row and
    // column stay those of the identity.
    t.m41 = a.tx;
    t.m42 = a.ty;
    return t;
}
bool CATransform3DIsAffine(const CATransform3D& t) {
    // The comparisons are exact, so even a tiny rounding residue in one of these fields makes the
    // answer false.
    return t.m13 == 0 && t.m14 == 0 && t.m23 == 0 && t.m24 == 0 && t.m31 == 0 && t.m32 == 0 && t.m33 == 1 && t.m34 == 0 &&
           t.m43 == 0 && t.m44 == 1;
}
// Drops the other ten fields without checking them; the conversion loses nothing only when
// CATransform3DIsAffine holds.
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t) { return {t.m11, t.m12, t.m21, t.m22, t.m41, t.m42}; }

namespace {
std::string num(CGFloat v) {
    char buf[64];
    // Six significant digits at most and no trailing zeros: 10.0 prints as 10, and 1234567 as
    // 1.23457e+06, so the text need not read back to the same value.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace
std::string NSStringFromCGPoint(CGPoint p) { return "{" + num(p.x) + ", " + num(p.y) + "}"; }
std::string NSStringFromCGSize(CGSize s) { return "{" + num(s.width) + ", " + num(s.height) + "}"; }
std::string NSStringFromCGRect(CGRect r) { return "{" + NSStringFromCGPoint(r.origin) + ", " + NSStringFromCGSize(r.size) + "}"; }
std::string NSStringFromUIEdgeInsets(UIEdgeInsets i) {
    return "{" + num(i.top) + ", " + num(i.left) + ", " + num(i.bottom) + ", " + num(i.right) + "}";
}
