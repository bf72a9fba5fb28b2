#pragma once
// Colours from hexadecimal text and colour arithmetic in hue, saturation and value (the
// hexcone model), shared by the common library and the kit. Nothing is clamped or wrapped.

#include <string>

#include "platform/uikit/drawing/UIColor.h"

namespace detail {

struct HSV {
    CGFloat hue = 0;  // degrees; -1 for black
    CGFloat saturation = 0;
    CGFloat value = 0;
};

Ref<UIColor> colorWithHexString(const std::string& text, CGFloat alpha);
HSV hsvFromRGB(CGFloat red, CGFloat green, CGFloat blue);
Ref<UIColor> colorWithHSV(CGFloat hue, CGFloat saturation, CGFloat value, CGFloat alpha);
Ref<UIColor> multiplyHSV(const Ref<UIColor>& color, CGFloat hue, CGFloat saturation, CGFloat value);
Ref<UIColor> addHSV(const Ref<UIColor>& color, CGFloat hue, CGFloat saturation, CGFloat value);
HSV hsvOf(const Ref<UIColor>& color);

}  // namespace detail
