#pragma once
// One-line text widths as the base screens measure them.
#include <string>

#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"

namespace detail {
// The width of the text on one line in the font, rounded up to a whole point.
CGFloat stringLengthWithFont(const std::string& text, const Ref<UIFont>& font);
// The width of the label's text in its font on one line (not rounded).
CGFloat labelLength(const Ref<UILabel>& label);
}  // namespace detail
