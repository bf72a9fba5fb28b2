/*
 * Builds paths as a flat list of elements and answers geometric questions from that list. The
 * shape factories go through the same move, line, curve and close calls that callers use, and arcs
 * are turned into cubic curves on the way in. Those calls keep the current point and the start of
 * the subpath in step with the list, which closing and later segments depend on. Bounds come
 * straight from the stored points, while hit testing first flattens curves into short chords.
 */
#include "platform/uikit/drawing/UIBezierPath.h"

#include <algorithm>
#include <cmath>

Ref<UIBezierPath> UIBezierPath::bezierPathWithRect(CGRect r) {
    auto p = bezierPath();
    // A rectangle with negative width or height is normalised, so the corner order below holds.
    r = CGRectStandardize(r);
    p->moveToPoint(r.origin);
    p->addLineToPoint({CGRectGetMaxX(r), r.origin.y});
    p->addLineToPoint({CGRectGetMaxX(r), CGRectGetMaxY(r)});
    p->addLineToPoint({r.origin.x, CGRectGetMaxY(r)});
    p->closePath();
    return p;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithOvalInRect(CGRect r) {
    auto p = bezierPath();
    r = CGRectStandardize(r);
    // Four cubic quarters with the usual control distance.
    const CGFloat k = 0.5522847498;
    CGFloat cx = CGRectGetMidX(r), cy = CGRectGetMidY(r), rx = r.size.width / 2, ry = r.size.height / 2;
    // Starts at the rightmost point and goes round with increasing angle, through the greatest y
    // first.
    p->moveToPoint({cx + rx, cy});
    p->addCurveToPoint({cx, cy + ry}, {cx + rx, cy + k * ry}, {cx + k * rx, cy + ry});
    p->addCurveToPoint({cx - rx, cy}, {cx - k * rx, cy + ry}, {cx - rx, cy + k * ry});
    p->addCurveToPoint({cx, cy - ry}, {cx - rx, cy - k * ry}, {cx - k * rx, cy - ry});
    p->addCurveToPoint({cx + rx, cy}, {cx + k * rx, cy - ry}, {cx + rx, cy - k * ry});
    p->closePath();
    return p;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(CGRect rect, CGFloat radius) {
    return bezierPathWithRoundedRect(rect, UIRectCornerAllCorners, {radius, radius});
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(CGRect r, UIRectCorner corners, CGSize radii) {
    auto p = bezierPath();
    r = CGRectStandardize(r);
    // One radius serves the chosen corners, kept to half the shorter side so that neighbouring
    // arcs cannot overlap: 30 on a 100 by 20 rectangle becomes 10.
    CGFloat rad = std::min({std::max(radii.width, 0.0), r.size.width / 2, r.size.height / 2});
    auto radiusAt = [&](unsigned c) { return (corners & c) ? rad : 0.0; };
    CGFloat x0 = r.origin.x, y0 = r.origin.y, x1 = CGRectGetMaxX(r), y1 = CGRectGetMaxY(r);
    CGFloat tl = radiusAt(UIRectCornerTopLeft), tr = radiusAt(UIRectCornerTopRight);
    CGFloat br = radiusAt(UIRectCornerBottomRight), bl = radiusAt(UIRectCornerBottomLeft);
    p->moveToPoint({x0 + tl, y0});
    p->addLineToPoint({x1 - tr, y0});
    // The arc begins where the line above ended. A square corner has radius 0 and needs just the
    // lines.
    if (tr > 0) p->addArcWithCenter({x1 - tr, y0 + tr}, tr, -M_PI / 2, 0, true);
    p->addLineToPoint({x1, y1 - br});
    if (br > 0) p->addArcWithCenter({x1 - br, y1 - br}, br, 0, M_PI / 2, true);
    p->addLineToPoint({x0 + bl, y1});
    if (bl > 0) p->addArcWithCenter({x0 + bl, y1 - bl}, bl, M_PI / 2, M_PI, true);
    p->addLineToPoint({x0, y0 + tl});
    if (tl > 0) p->addArcWithCenter({x0 + tl, y0 + tl}, tl, M_PI, 3 * M_PI / 2, true);
    p->closePath();
    return p;
}

Ref<UIBezierPath> UIBezierPath::bezierPathWithArcCenter(CGPoint c, CGFloat radius, CGFloat a0, CGFloat a1, bool clockwise) {
    auto p = bezierPath();
    p->addArcWithCenter(c, radius, a0, a1, clockwise);
    return p;
}

void UIBezierPath::moveToPoint(CGPoint p) {
    elements_.push_back({Op::Move, p, {}, {}});
    // The start is remembered because closePath() returns the current point to it.
    current_ = start_ = p;
}
void UIBezierPath::addLineToPoint(CGPoint p) {
    // A segment needs a starting point, so an empty path first gets a move to the current point.
    // removeAllPoints() leaves that point as it was.
    if (elements_.empty()) moveToPoint(current_);
    elements_.push_back({Op::Line, p, {}, {}});
    current_ = p;
}
void UIBezierPath::addCurveToPoint(CGPoint end, CGPoint c1, CGPoint c2) {
    if (elements_.empty()) moveToPoint(current_);
    // The end comes first among the parameters but is stored last, in p3.
    elements_.push_back({Op::Curve, c1, c2, end});
    current_ = end;
}
void UIBezierPath::addQuadCurveToPoint(CGPoint end, CGPoint c) {
    if (elements_.empty()) moveToPoint(current_);
    elements_.push_back({Op::Quad, c, end, {}});
    current_ = end;
}
void UIBezierPath::addArcWithCenter(CGPoint c, CGFloat r, CGFloat a0, CGFloat a1, bool clockwise) {
    // The sweep is brought to the sign of the direction: clockwise from 3π/2 to 0 starts as -3π/2
    // and becomes π/2.
    CGFloat sweep = a1 - a0;
    if (clockwise) {
        while (sweep < 0) sweep += 2 * M_PI;
    } else {
        while (sweep > 0) sweep -= 2 * M_PI;
    }
    // A difference of a full turn or more draws exactly one turn. Anticlockwise from 0 to 2π needs
    // this, since the loop above has reduced its sweep to 0.
    if (std::abs(a1 - a0) >= 2 * M_PI) sweep = clockwise ? 2 * M_PI : -2 * M_PI;
    CGPoint start{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
    // On a path already begun, a straight line joins the current point to the arc.
    if (elements_.empty()) moveToPoint(start);
    else addLineToPoint(start);
    // No piece spans more than a quarter turn, where a cubic stays very close to the circle; a
    // sweep of 3π/4 takes two. A zero sweep still makes one piece.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (M_PI / 2))));
    CGFloat step = sweep / pieces;
    // Length of the control arms for a unit circle, about 0.5523 for a quarter turn, as in the
    // oval. It is negative for an anticlockwise step, which turns the tangents round.
    CGFloat k = 4.0 / 3.0 * std::tan(step / 4);
    CGFloat a = a0;
    for (int i = 0; i < pieces; ++i) {
        CGFloat b = a + step;
        CGPoint p0{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        CGPoint p3{c.x + r * std::cos(b), c.y + r * std::sin(b)};
        CGPoint c1{p0.x - k * r * std::sin(a), p0.y + k * r * std::cos(a)};
        CGPoint c2{p3.x + k * r * std::sin(b), p3.y - k * r * std::cos(b)};
        addCurveToPoint(p3, c1, c2);
        a = b;
    }
}
void UIBezierPath::closePath() {
    if (elements_.empty()) return;
    elements_.push_back({Op::Close, {}, {}, {}});
    // Drawing continues from the start of the closed subpath.
    current_ = start_;
}
void UIBezierPath::appendPath(const Ref<UIBezierPath>& other) {
    if (!other) return;
    elements_.insert(elements_.end(), other->elements_.begin(), other->elements_.end());
    // Later segments carry on from the end of the appended path, and a close returns to its last
    // start.
    current_ = other->current_;
    start_ = other->start_;
}
void UIBezierPath::applyTransform(CGAffineTransform t) {
    for (auto& e : elements_) {
        e.p1 = CGPointApplyAffineTransform(e.p1, t);
        e.p2 = CGPointApplyAffineTransform(e.p2, t);
        e.p3 = CGPointApplyAffineTransform(e.p3, t);
    }
    // These two move with the elements, so segments added afterwards join the transformed path.
    current_ = CGPointApplyAffineTransform(current_, t);
    start_ = CGPointApplyAffineTransform(start_, t);
}

CGRect UIBezierPath::bounds() const {
    // Starting from the null rectangle keeps the origin out of the box. Control points count too,
    // so the box can be larger than the drawn curve.
    CGRect box = CGRectNull;
    auto add = [&](CGPoint p) { box = CGRectUnion(box, CGRectMake(p.x, p.y, 0, 0)); };
    for (auto& e : elements_) {
        switch (e.op) {
            case Op::Move:
            case Op::Line: add(e.p1); break;
            case Op::Curve: add(e.p1), add(e.p2), add(e.p3); break;
            case Op::Quad: add(e.p1), add(e.p2); break;
            case Op::Close: break;
        }
    }
    return CGRectIsNull(box) ? CGRectZero : box;
}

bool UIBezierPath::containsPoint(CGPoint q) const {
    // Flatten into polygons, then count crossings (winding for non-zero).
    std::vector<std::vector<CGPoint>> polys;
    CGPoint cur{};
    for (auto& e : elements_) {
        switch (e.op) {
            case Op::Move:
                polys.push_back({e.p1});
                cur = e.p1;
                break;
            case Op::Line:
                if (polys.empty()) polys.push_back({cur});
                polys.back().push_back(e.p1);
                cur = e.p1;
                break;
            case Op::Curve:
            case Op::Quad: {
                if (polys.empty()) polys.push_back({cur});
                // Sixteen chords stand in for each curve, so a point very close to a curved edge
                // may fall on the other side of it.
                for (int i = 1; i <= 16; ++i) {
                    double t = i / 16.0, u = 1 - t;
                    CGPoint p;
                    if (e.op == Op::Curve) {
                        p = {u * u * u * cur.x + 3 * u * u * t * e.p1.x + 3 * u * t * t * e.p2.x + t * t * t * e.p3.x,
                             u * u * u * cur.y + 3 * u * u * t * e.p1.y + 3 * u * t * t * e.p2.y + t * t * t * e.p3.y};
                    } else {
                        p = {u * u * cur.x + 2 * u * t * e.p1.x + t * t * e.p2.x,
                             u * u * cur.y + 2 * u * t * e.p1.y + t * t * e.p2.y};
                    }
                    polys.back().push_back(p);
                }
                cur = e.op == Op::Curve ? e.p3 : e.p2;
                break;
            }
            // Nothing to add: the loop below joins the last point of each polygon to its first, so
            // open subpaths are tested as closed too.
            case Op::Close: break;
        }
    }
    int winding = 0, crossings = 0;
    for (auto& poly : polys) {
        for (size_t i = 0; i < poly.size(); ++i) {
            CGPoint a = poly[i], b = poly[(i + 1) % poly.size()];
            // Counts edges crossing the level of q. Treating one end as inclusive keeps a vertex
            // on that level from counting twice, and horizontal edges drop out before the division
            // by their height.
            if ((a.y <= q.y) != (b.y <= q.y)) {
                double x = a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y);
                // Just the crossings to the right count. For the edge (0,0) to (10,10) and q
                // (2,5), x is 5 and it counts.
                if (x > q.x) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // Inside two nested squares drawn the same way round there are 2 crossings and a winding of 2:
    // outside by even-odd, inside by non-zero.
    return usesEvenOddFillRule ? (crossings % 2 == 1) : winding != 0;
}
