#include "foundation/common/detail/ColorTools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace detail {

Ref<UIColor> colorWithHexString(const std::string& text, CGFloat alpha) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace((unsigned char)text[begin])) ++begin;
    while (end > begin && std::isspace((unsigned char)text[end - 1])) --end;
    std::string s = text.substr(begin, end - begin);
    for (char& c : s) c = (char)std::toupper((unsigned char)c);
    if (s.size() < 6) return UIColor::clearColor();
    if (s.rfind("0X", 0) == 0) s.erase(0, 2);
    if (s.rfind("#", 0) == 0) s.erase(0, 1);
    if (s.size() != 6) return UIColor::clearColor();
    // A group that is no hexadecimal number reads as 0.
    auto component = [&](size_t at) { return (float)std::strtoul(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
    return UIColor::colorWithRed(component(0), component(2), component(4), alpha);
}

HSV hsvFromRGB(CGFloat r, CGFloat g, CGFloat b) {
    HSV out;
    CGFloat max = std::max({r, g, b}), min = std::min({r, g, b});
    out.value = max;
    if (max == 0) {
        out.hue = -1;
        return out;
    }
    CGFloat d = max - min;
    out.saturation = d / max;
    if (d == 0) return out;  // a grey: no hue of its own, 0 is used
    CGFloat h = r == max ? (g - b) / d : g == max ? 2 + (b - r) / d : 4 + (r - g) / d;
    h *= 60;
    if (h < 0) h += 360;
    out.hue = h;
    return out;
}

Ref<UIColor> colorWithHSV(CGFloat h, CGFloat s, CGFloat v, CGFloat alpha) {
    if (s == 0) return UIColor::colorWithRed(v, v, v, alpha);
    CGFloat x = h / 60;
    long i = (long)std::floor(x);
    CGFloat f = x - (CGFloat)i;
    CGFloat p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return UIColor::colorWithRed(v, t, p, alpha);
        case 1: return UIColor::colorWithRed(q, v, p, alpha);
        case 2: return UIColor::colorWithRed(p, v, t, alpha);
        case 3: return UIColor::colorWithRed(p, q, v, alpha);
        case 4: return UIColor::colorWithRed(t, p, v, alpha);
        default: return UIColor::colorWithRed(v, p, q, alpha);
    }
}

HSV hsvOf(const Ref<UIColor>& color) { return hsvFromRGB(color->red(), color->green(), color->blue()); }

Ref<UIColor> multiplyHSV(const Ref<UIColor>& color, CGFloat h, CGFloat s, CGFloat v) {
    HSV c = hsvOf(color);
    return colorWithHSV(c.hue * h, c.saturation * s, c.value * v, color->alpha());
}

Ref<UIColor> addHSV(const Ref<UIColor>& color, CGFloat h, CGFloat s, CGFloat v) {
    HSV c = hsvOf(color);
    return colorWithHSV(c.hue + h, c.saturation + s, c.value + v, color->alpha());
}

}  // namespace detail
