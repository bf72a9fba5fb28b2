#pragma once
// Sizes of a text drawn in a font: unwrapped, or inside a size with a line-break mode.

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

class UIFont;

namespace NSString_Size {
// Unwrapped (hard line breaks still start lines), not rounded.
CGSize stringSizeWithFont(const std::string& text, const Ref<UIFont>& font);
// Inside `size`, each side rounded up to a whole point; the alignment does not change the size.
CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize constrainedToSize, NSLineBreakMode lineBreakMode,
                    NSTextAlignment alignment);
}  // namespace NSString_Size
