#pragma once
// Colour arithmetic in hue (degrees), saturation and value.

#include "foundation/common/detail/ColorTools.h"

namespace UIColor_HSV {
inline Ref<UIColor> colorWithHue(CGFloat hue, CGFloat saturation, CGFloat value, CGFloat alpha) {
    return ::detail::colorWithHSV(hue, saturation, value, alpha);
}
inline Ref<UIColor> multiplyHue(const Ref<UIColor>& c, CGFloat h, CGFloat s, CGFloat v) {
    return ::detail::multiplyHSV(c, h, s, v);
}
inline Ref<UIColor> addHue(const Ref<UIColor>& c, CGFloat h, CGFloat s, CGFloat v) { return ::detail::addHSV(c, h, s, v); }
inline Ref<UIColor> copyWithAlpha(const Ref<UIColor>& c, CGFloat alpha) {
    return UIColor::colorWithRed(c->red(), c->green(), c->blue(), alpha);
}
inline Ref<UIColor> highlight(const Ref<UIColor>& c) { return ::detail::multiplyHSV(c, 1, 0.4, 1.2); }
inline Ref<UIColor> shadow(const Ref<UIColor>& c) { return ::detail::multiplyHSV(c, 1, 0.6, 0.6); }
inline CGFloat hue(const Ref<UIColor>& c) { return ::detail::hsvOf(c).hue; }
inline CGFloat saturation(const Ref<UIColor>& c) { return ::detail::hsvOf(c).saturation; }
inline CGFloat value(const Ref<UIColor>& c) { return ::detail::hsvOf(c).value; }
}  // namespace UIColor_HSV
