/*
 * Forwards every call unchanged to the function of the matching name in UIColor_HSV, so no
 * arithmetic or null check happens here. A change to the shared functions therefore reaches
 * callers of both sets of names.
 */
#pragma once
// The kit's copy of the HSV colour arithmetic.

#include "foundation/common/UIColor+HSV.h"

namespace UIColor_VXCKHSV {
// The arguments keep their order: hue, saturation, value, then alpha. Being inline, these
// definitions can be included by many sources without clashing at link time.
inline Ref<UIColor> vxck_colorWithHue(CGFloat h, CGFloat s, CGFloat v, CGFloat a) {
    return UIColor_HSV::colorWithHue(h, s, v, a);
}
inline Ref<UIColor> vxck_multiplyHue(const Ref<UIColor>& c, CGFloat h, CGFloat s, CGFloat v) {
    return UIColor_HSV::multiplyHue(c, h, s, v);
}
inline Ref<UIColor> vxck_addHue(const Ref<UIColor>& c, CGFloat h, CGFloat s, CGFloat v) {
    return UIColor_HSV::addHue(c, h, s, v);
}
inline Ref<UIColor> vxck_copyWithAlpha(const Ref<UIColor>& c, CGFloat a) { return UIColor_HSV::copyWithAlpha(c, a); }
inline Ref<UIColor> vxck_highlight(const Ref<UIColor>& c) { return UIColor_HSV::highlight(c); }
inline Ref<UIColor> vxck_shadow(const Ref<UIColor>& c) { return UIColor_HSV::shadow(c); }
inline CGFloat vxck_hue(const Ref<UIColor>& c) { return UIColor_HSV::hue(c); }
inline CGFloat vxck_saturation(const Ref<UIColor>& c) { return UIColor_HSV::saturation(c); }
inline CGFloat vxck_value(const Ref<UIColor>& c) { return UIColor_HSV::value(c); }
}  // namespace UIColor_VXCKHSV
