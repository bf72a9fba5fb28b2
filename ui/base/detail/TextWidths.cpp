/*
 * Measures text with the font as the one attribute; one function rounds the width up, the other
 * keeps the fraction.
 */
#include "ui/base/detail/TextWidths.h"

#include <cmath>

#include "platform/uikit/NSString+Drawing.h"

namespace detail {

CGFloat stringLengthWithFont(const std::string& text, const Ref<UIFont>& font) {
    TextAttributes attributes;
    attributes.font = font;
    // Rounding up keeps a frame of this width from being narrower than the text: 41.2 gives 42.
    return std::ceil(NSString_Drawing::sizeWithAttributes(text, attributes).width);
}

CGFloat labelLength(const Ref<UILabel>& label) {
    if (!label) return 0;
    TextAttributes attributes;
    attributes.font = label->font();
    return NSString_Drawing::sizeWithAttributes(label->text(), attributes).width;
}

}  // namespace detail
