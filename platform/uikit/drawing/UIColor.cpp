/*
 * Creates colours and compares, reads and prints them. The factories end in one of two
 * constructors: one clamps four components to 0…1, the other keeps an image as a pattern. Nothing
 * here changes a colour after construction, so a variation such as another alpha is a new object.
 * Code that needs plain components has to allow for a pattern, which the component getters refuse.
 */
#include "platform/uikit/drawing/UIColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/uikit/images/UIImage.h"

namespace {
CGFloat clamp01(CGFloat v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

UIColor::UIColor(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha)
    : red_(clamp01(red)),
      green_(clamp01(green)),
      blue_(clamp01(blue)),
      alpha_(clamp01(alpha)) {}
// The components keep their defaults, so red(), green() and blue() of a pattern read 0 and alpha()
// reads 1.
UIColor::UIColor(Ref<UIImage> pattern) : pattern_(std::move(pattern)) {}

Ref<UIColor> UIColor::colorWithRed(CGFloat r, CGFloat g, CGFloat b, CGFloat a) { return make<UIColor>(r, g, b, a); }
Ref<UIColor> UIColor::colorWithWhite(CGFloat w, CGFloat a) { return make<UIColor>(w, w, w, a); }
Ref<UIColor> UIColor::colorWithHue(CGFloat h, CGFloat s, CGFloat v, CGFloat a) {
    // The hue circle is cut into six sectors. Hue 0.5 becomes 3, sector 3 with f = 0; at full
    // saturation and brightness that row {p, q, v} is (0, 1, 1), cyan.
    h = clamp01(h) * 6;
    s = clamp01(s);
    v = clamp01(v);
    // Hue 1 gives 6, which wraps to sector 0 (red) instead of indexing past the table.
    int i = static_cast<int>(std::floor(h)) % 6;
    CGFloat f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    CGFloat rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return make<UIColor>(rgb[i][0], rgb[i][1], rgb[i][2], a);
}
Ref<UIColor> UIColor::colorWithPatternImage(const Ref<UIImage>& image) { return make<UIColor>(image); }
Ref<UIColor> UIColor::clearColor() { return colorWithWhite(0, 0); }
Ref<UIColor> UIColor::blackColor() { return colorWithWhite(0, 1); }
Ref<UIColor> UIColor::whiteColor() { return colorWithWhite(1, 1); }
Ref<UIColor> UIColor::grayColor() { return colorWithWhite(0.5, 1); }
Ref<UIColor> UIColor::darkGrayColor() { return colorWithWhite(1.0 / 3, 1); }
Ref<UIColor> UIColor::lightGrayColor() { return colorWithWhite(2.0 / 3, 1); }
Ref<UIColor> UIColor::redColor() { return colorWithRed(1, 0, 0, 1); }
Ref<UIColor> UIColor::greenColor() { return colorWithRed(0, 1, 0, 1); }
Ref<UIColor> UIColor::blueColor() { return colorWithRed(0, 0, 1, 1); }
Ref<UIColor> UIColor::yellowColor() { return colorWithRed(1, 1, 0, 1); }
Ref<UIColor> UIColor::orangeColor() { return colorWithRed(1, 0.5, 0, 1); }
Ref<UIColor> UIColor::purpleColor() { return colorWithRed(0.5, 0, 0.5, 1); }
Ref<UIColor> UIColor::brownColor() { return colorWithRed(0.6, 0.4, 0.2, 1); }
Ref<UIColor> UIColor::cyanColor() { return colorWithRed(0, 1, 1, 1); }
Ref<UIColor> UIColor::magentaColor() { return colorWithRed(1, 0, 1, 1); }
Ref<UIColor> UIColor::groupTableViewBackgroundColor() { return colorWithRed(239 / 255.0, 239 / 255.0, 244 / 255.0, 1); }

Ref<UIColor> UIColor::colorWithAlphaComponent(CGFloat alpha) const {
    // A pattern has no alpha of its own to replace, so the new colour has the same image and
    // `alpha` is ignored.
    if (pattern_) return make<UIColor>(pattern_);
    return make<UIColor>(red_, green_, blue_, alpha);
}
// Returns this very object with const removed, not a copy, so it must already be held by a Ref.
Ref<UIColor> UIColor::CGColor() const {
    return std::const_pointer_cast<UIColor>(std::static_pointer_cast<const UIColor>(shared_from_this()));
}
// Null outputs are skipped. For a pattern nothing is written and the result is false.
bool UIColor::getRed(CGFloat* r, CGFloat* g, CGFloat* b, CGFloat* a) const {
    if (pattern_) return false;
    if (r) *r = red_;
    if (g) *g = green_;
    if (b) *b = blue_;
    if (a) *a = alpha_;
    return true;
}
bool UIColor::getWhite(CGFloat* w, CGFloat* a) const {
    // The comparison is exact: just colours with three identical components count as grey.
    if (pattern_ || red_ != green_ || green_ != blue_) return false;
    if (w) *w = red_;
    if (a) *a = alpha_;
    return true;
}
bool UIColor::isEqual(const Ref<UIColor>& other) const {
    if (!other) return false;
    auto close = [](CGFloat a, CGFloat b) { return std::abs(a - b) < 0.001; };
    // Patterns match by being the same image object, not by equal pixels.
    return pattern_ == other->pattern_ && close(red_, other->red_) && close(green_, other->green_) &&
           close(blue_, other->blue_) && close(alpha_, other->alpha_);
}
std::string UIColor::description() const {
    if (pattern_) return "pattern:" + pattern_->name();
    char buf[16];
    // Rounds to the nearest byte: 0.5 becomes 127.5 and then 128, so orange prints as #FF8000FF.
    auto c = [](CGFloat v) { return static_cast<unsigned>(std::lround(v * 255)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c(red_), c(green_), c(blue_), c(alpha_));
    return buf;
}
bool UIColorEqual(const Ref<UIColor>& a, const Ref<UIColor>& b) {
    if (!a || !b) return !a && !b;
    return a->isEqual(b);
}
