// What an animation shows in between: timing, timing curves and the values of basic and
// keyframe animations at a moment of the platform clock.

#include "platform/uikit/animation/CAAnimation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/drawing/UIColor.h"

namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Gives a pointer into the value itself, null when it holds another type; it is good only as long
// as that value lives.
template <class T> const T* as(const CAValue& v) { return std::get_if<T>(&v); }

// The transform's 16 elements, in order.
std::array<double, 16> elements(const CATransform3D& m) {
    return {m.m11, m.m12, m.m13, m.m14, m.m21, m.m22, m.m23, m.m24, m.m31, m.m32, m.m33, m.m34, m.m41, m.m42, m.m43, m.m44};
}
// Must use the same order as elements(), since a mixed transform goes out through one and comes
// back through the other.
CATransform3D fromElements(const std::array<double, 16>& e) {
    CATransform3D m;
    m.m11 = e[0], m.m12 = e[1], m.m13 = e[2], m.m14 = e[3];
    m.m21 = e[4], m.m22 = e[5], m.m23 = e[6], m.m24 = e[7];
    m.m31 = e[8], m.m32 = e[9], m.m33 = e[10], m.m34 = e[11];
    m.m41 = e[12], m.m42 = e[13], m.m43 = e[14], m.m44 = e[15];
    return m;
}

// The components a value mixes by (empty for values that do not mix).
std::vector<double> components(const CAValue& v) {
    // Each kind's order here has to match rebuild(). Null and pattern colours fall through to the
    // empty list and so count as values that do not mix.
    if (auto d = as<double>(v)) return {*d};
    if (auto p = as<CGPoint>(v)) return {p->x, p->y};
    if (auto s = as<CGSize>(v)) return {s->width, s->height};
    if (auto r = as<CGRect>(v)) return {r->origin.x, r->origin.y, r->size.width, r->size.height};
    if (auto m = as<CATransform3D>(v)) {
        auto e = elements(*m);
        return {e.begin(), e.end()};
    }
    if (auto c = as<Ref<UIColor>>(v); c && *c && !(*c)->patternImage())
        return {(*c)->red(), (*c)->green(), (*c)->blue(), (*c)->alpha()};
    return {};
}

// A value of `kind`'s type made of `c`.
CAValue rebuild(const CAValue& kind, const std::vector<double>& c) {
    // Expects as many components as the kind has; combine and CAValueInterpolate make sure of that
    // by calling mixes() first.
    if (as<double>(kind)) return c[0];
    if (as<CGPoint>(kind)) return CGPoint{c[0], c[1]};
    if (as<CGSize>(kind)) return CGSize{c[0], c[1]};
    if (as<CGRect>(kind)) return CGRectMake(c[0], c[1], c[2], c[3]);
    if (as<CATransform3D>(kind)) {
        std::array<double, 16> e{};
        std::copy(c.begin(), c.begin() + 16, e.begin());
        return fromElements(e);
    }
    if (as<Ref<UIColor>>(kind)) {
        // Adding colours, or a timing curve that overshoots, can push a channel outside 0 to 1, so
        // channels are brought back into range here.
        auto clamp = [](double x) { return std::clamp(x, 0.0, 1.0); };
        return UIColor::colorWithRed(clamp(c[0]), clamp(c[1]), clamp(c[2]), clamp(c[3]));
    }
    return kind;
}

// The kinds must be the same and both sides must have components: a plain colour and a pattern
// colour share a type but still do not mix.
bool mixes(const CAValue& a, const CAValue& b) {
    return a.index() == b.index() && !components(a).empty() && components(a).size() == components(b).size();
}

// Adds k times b to a, so k = 1 adds and k = -1 subtracts: 20 and 5 with -1 give 15. Values that
// do not mix leave a as it is.
CAValue combine(const CAValue& a, const CAValue& b, double k) {
    if (!mixes(a, b)) return a;
    auto x = components(a), y = components(b);
    for (size_t i = 0; i < x.size(); ++i) x[i] += k * y[i];
    return rebuild(a, x);
}

// The x of a cubic Bézier timing curve reaches `x` at parameter s; solved by Newton's method,
// bisection when the slope gives out.
double bezier(double p1, double p2, double s) {
    // One coordinate of the curve at parameter s, with the end points fixed at 0 and 1, so only
    // the two inner control values are passed. The same function serves for x and for y.
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}
// The derivative of bezier() in s, which Newton's method divides by.
double bezierSlope(double p1, double p2, double s) {
    double u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

double CAMediaTimingFunctionValue(double x1, double y1, double x2, double y2, double x) {
    x = std::clamp(x, 0.0, 1.0);
    // The ends are returned exactly, without solving for them.
    if (x == 0 || x == 1) return x;
    // Looks for the s whose curve x equals the given x, then returns the curve's y there. For ease
    // in-out at x = 0.5 the first guess s = 0.5 already gives x = 0.5, so the answer is y at 0.5,
    // again 0.5.
    double s = x;
    for (int i = 0; i < 8; ++i) {
        double err = bezier(x1, x2, s) - x;
        if (std::fabs(err) < 1e-9) return bezier(y1, y2, s);
        double d = bezierSlope(x1, x2, s);
        // A nearly flat slope would throw the next step far off, so bisection takes over.
        if (std::fabs(d) < 1e-6) break;
        s = std::clamp(s - err / d, 0.0, 1.0);
    }
    // Bisection relies on x rising with s, which holds while x1 and x2 lie within 0 to 1. Halving
    // the interval up to 60 times is more than enough to reach the tolerance.
    double lo = 0, hi = 1;
    s = x;
    for (int i = 0; i < 60; ++i) {
        double v = bezier(x1, x2, s);
        if (std::fabs(v - x) < 1e-9) break;
        (v < x ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(y1, y2, s);
}

double CAMediaTimingFunctionValue(const std::string& name, double x) {
    struct Curve {
        const char* name;
        double x1, y1, x2, y2;
    };
    static const Curve curves[] = {
        {kCAMediaTimingFunctionEaseIn, 0.42, 0, 1, 1},
        {kCAMediaTimingFunctionEaseOut, 0, 0, 0.58, 1},
        {kCAMediaTimingFunctionEaseInEaseOut, 0.42, 0, 0.58, 1},
        {kCAMediaTimingFunctionDefault, 0.25, 0.1, 0.25, 1},
    };
    for (const auto& c : curves)
        if (name == c.name) return CAMediaTimingFunctionValue(c.x1, c.y1, c.x2, c.y2, x);
    // Reached for linear, for an empty name and for any name missing from the table.
    return std::clamp(x, 0.0, 1.0);
}

CAValue CAValueInterpolate(const CAValue& a, const CAValue& b, double t) {
    // Values that do not mix switch in one step: a is shown until t reaches 1, then b.
    if (!mixes(a, b)) return t < 1 ? a : b;
    auto x = components(a), y = components(b);
    for (size_t i = 0; i < x.size(); ++i) x[i] = mix(x[i], y[i], t);
    return rebuild(a, x);
}

double CAValueDistance(const CAValue& a, const CAValue& b) {
    // Also the distance of a step between values that do not mix, so a paced keyframe animation
    // gives such a step no time.
    if (!mixes(a, b)) return 0;
    auto x = components(a), y = components(b);
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) sum += (x[i] - y[i]) * (x[i] - y[i]);
    return std::sqrt(sum);
}

// --- timing

namespace {
// Where in one pass `a` stands at `time`, started at `start` with passes `d` long; with
// `hold` it keeps its end after the end whatever its fill mode says.
std::optional<double> passProgress(const CAAnimation& a, double start, double d, double time, bool hold) {
    // A speed of zero or less counts as normal speed.
    double rate = a.speed > 0 ? a.speed : 1;
    double local = (time - start) * rate + a.timeOffset;
    double cycles = a.repeatCount > 0 ? a.repeatCount : 1;
    // An endless repeat count wins over a repeat duration, which in turn wins over counted passes.
    // For counted passes, d = 2 played once with autoreverse lasts 4.
    double total = std::isinf(a.repeatCount) ? std::numeric_limits<double>::infinity()
                   : a.repeatDuration > 0    ? a.repeatDuration * (a.autoreverses ? 2 : 1)
                                             : d * cycles * (a.autoreverses ? 2 : 1);
    bool holdsBefore = a.fillMode == kCAFillModeBackwards || a.fillMode == kCAFillModeBoth;
    bool holdsAfter = hold || a.fillMode == kCAFillModeForwards || a.fillMode == kCAFillModeBoth;
    if (local < 0) {
        if (!holdsBefore) return std::nullopt;
        local = 0;
    }
    bool ended = std::isfinite(total) && local >= total;
    if (ended && !holdsAfter) return std::nullopt;
    // With autoreverse one pass covers both the way out and the way back.
    double pass = a.autoreverses ? 2 * d : d;
    double at;
    if (ended) {
        // Held at the end: where the last pass stopped (1, or 0 after running back).
        double rest = std::fmod(total, pass);
        // A remainder of 0 means the run stopped exactly at the end of a pass, not at the start of
        // the next. With d = 2 and 2.5 repeats the total is 5, the remainder 1, and the value held
        // is at 0.5.
        at = rest == 0 ? pass : rest;
    } else {
        at = std::fmod(local, pass);
    }
    // Past d the pass runs backwards: with d = 2 and at = 3, p is (4 - 3) / 2 = 0.5. The timing
    // curve is applied after this, so the way back retraces the way out.
    double p = a.autoreverses && at > d ? (pass - at) / d : at / d;
    p = std::clamp(p, 0.0, 1.0);
    // A curve given by control points takes the place of the named one.
    if (const auto& c = a.timingControlPoints) return CAMediaTimingFunctionValue((*c)[0], (*c)[1], (*c)[2], (*c)[3], p);
    return CAMediaTimingFunctionValue(a.timingFunction, p);
}

// Never returns 0, which passProgress relies on because it divides by the pass length.
double passLength(const CAAnimation& a) { return a.duration > 0 ? a.duration : CAAnimation::kDefaultDuration; }
}  // namespace

std::optional<double> CAAnimation::progressAtTime(double time) const {
    // Only an animation on a layer has an effect.
    if (!started_ || !layer_.lock()) return std::nullopt;
    return passProgress(*this, startTime_, passLength(*this), time, false);
}

CAValue CAPropertyAnimation::presentationValueAtTime(double time, const CAValue& model) const {
    auto p = progressAtTime(time);
    if (!p) return model;
    CAValue v = valueAtProgress(*p, model);
    // An additive animation's value is an offset on the model. If the two do not mix, combine
    // returns the model unchanged.
    return additive ? combine(model, v, 1) : v;
}

CAValue CABasicAnimation::valueAtProgress(double progress, const CAValue& model) const {
    // An end that was never assigned is still std::monostate, which marks it as not set.
    auto set = [](const CAValue& v) { return !std::holds_alternative<std::monostate>(v); };
    CAValue from = model, to = model;
    // The pairs are tested before the single values, and by is ignored when from and to are both
    // set. From 10 by 5 runs 10 to 15; by 5 to 20 runs 15 to 20; by 5 alone runs from the model to
    // the model plus 5.
    if (set(fromValue) && set(toValue)) from = fromValue, to = toValue;
    else if (set(fromValue) && set(byValue)) from = fromValue, to = combine(fromValue, byValue, 1);
    else if (set(byValue) && set(toValue)) from = combine(toValue, byValue, -1), to = toValue;
    else if (set(fromValue)) from = fromValue;
    else if (set(toValue)) to = toValue;
    else if (set(byValue)) to = combine(model, byValue, 1);
    return CAValueInterpolate(from, to, progress);
}

CAValue CAKeyframeAnimation::valueAtProgress(double p, const CAValue& model) const {
    size_t n = values.size();
    if (n == 0) return model;
    if (n == 1) return values[0];
    bool discrete = calculationMode == kCAAnimationDiscrete;
    bool paced = calculationMode == kCAAnimationPaced;
    // The time each value is reached at.
    std::vector<double> times;
    if (paced) {
        // Running distance up to each value, divided by the whole: values 0, 10 and 40 give 0, 10,
        // 40 and so times 0, 0.25 and 1. When the whole is 0 the times stay empty and the even
        // spacing below is used.
        std::vector<double> run{0};
        for (size_t i = 1; i < n; ++i) run.push_back(run.back() + CAValueDistance(values[i - 1], values[i]));
        if (run.back() > 0)
            for (double r : run) times.push_back(r / run.back());
    } else {
        // A discrete animation may give one more key time than values (the last value's end).
        bool usable = (keyTimes.size() == n || (discrete && keyTimes.size() == n + 1)) && keyTimes.front() == 0 &&
                      std::is_sorted(keyTimes.begin(), keyTimes.end());
        // Only the first n times are kept; the extra one of a discrete animation is dropped, as
        // the last value holds to the end anyway.
        if (usable) times.assign(keyTimes.begin(), keyTimes.begin() + static_cast<long>(n));
    }
    // For three values this gives 0, 1/3 and 2/3 when discrete, and 0, 0.5 and 1 otherwise. The
    // division by n - 1 is sound because a single value has already returned above.
    if (times.empty()) {
        // Evenly: a discrete animation gives each value an equal share, a linear one puts the
        // values at equal steps from start to end.
        for (size_t i = 0; i < n; ++i) times.push_back(discrete ? static_cast<double>(i) / n : static_cast<double>(i) / (n - 1));
    }
    if (discrete) {
        size_t i = 0;
        while (i + 1 < n && p >= times[i + 1]) ++i;
        return values[i];
    }
    if (p <= times.front()) return values.front();
    if (p >= times.back()) return values.back();
    // Stops at the last segment at the latest, so values[i + 1] exists. With times 0, 0.2 and 1
    // and p = 0.6, i is 1 and the local position is 0.4 / 0.8 = 0.5. Two equal key times make a
    // jump, since the search moves on past the empty segment.
    size_t i = 0;
    while (i + 2 < n && p >= times[i + 1]) ++i;
    double span = times[i + 1] - times[i];
    double local = span > 0 ? (p - times[i]) / span : 1;
    // Each segment may have its own curve; segments beyond the list stay linear, and paced
    // animations skip the curves, which would upset their even speed.
    if (!paced && i < timingFunctions.size()) local = CAMediaTimingFunctionValue(timingFunctions[i], local);
    return CAValueInterpolate(values[i], values[i + 1], local);
}

// Works through the layer's animations in key order, handing each the value left by those before
// it. A later plain animation therefore builds on or replaces an earlier one, and an additive one
// adds to it.
CAValue CAPresentationValue(const Ref<CALayer>& layer, const std::string& keyPath, const CAValue& model) {
    if (!layer) return model;
    // Read once, so that every animation is judged at the same moment.
    double now = CACurrentMediaTime();
    CAValue shown = model;
    auto apply = [&](const CAPropertyAnimation& a, std::optional<double> p) {
        if (!p) return;
        CAValue v = a.valueAtProgress(*p, shown);
        shown = a.additive ? combine(shown, v, 1) : v;
    };
    for (const auto& key : layer->animationKeys()) {
        auto animation = layer->animationForKey(key);
        if (auto a = std::dynamic_pointer_cast<CAPropertyAnimation>(animation)) {
            if (a->keyPath == keyPath) shown = a->presentationValueAtTime(now, shown);
        } else if (auto group = std::dynamic_pointer_cast<CAAnimationGroup>(animation)) {
            // Grouped animations count from the group's start, last the group's duration unless
            // they have their own, and are cut off (or held) where the group ends.
            auto groupProgress = group->progressAtTime(now);
            // The group's progress is used only to tell whether the group is in effect; its value,
            // and with it the group's own timing curve, does not reach the children.
            if (!groupProgress) continue;
            double groupEnd = group->startTime() + group->activeDuration();
            bool held = now >= groupEnd;
            double at = held ? groupEnd : now;
            for (const auto& child : group->animations) {
                auto a = std::dynamic_pointer_cast<CAPropertyAnimation>(child);
                if (!a || a->keyPath != keyPath) continue;
                double d = a->duration > 0 ? a->duration : passLength(*group);
                // The child's begin time is an offset from the group's start: a group started at
                // 100 with a child beginning at 0.5 runs the child from 100.5. When the group is
                // held, the child is read at the group's end with hold set; otherwise a child
                // ending exactly there would already have no effect.
                apply(*a, passProgress(*a, group->startTime() + a->beginTime, d, at, held));
            }
        }
    }
    return shown;
}
