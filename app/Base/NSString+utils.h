#pragma once
// The shell's text helpers the widgets measure with.

#include <optional>
#include <string>

#include "platform/foundation/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIFont;

namespace NSString_utils {
// The width of the text on one line in the font, rounded up to a whole point (in single
// precision, as the platform measures); 0 for an empty text.
double stringLengthWithFont(const std::string& text, const Ref<UIFont>& font);
// The height of the text wrapped at size.width in the font, plus 1, rounded up to a whole point.
double stringHeightWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size);
// True for nothing, null, and a text of only white space and line breaks.
bool isBlankString(const Json& value);
bool isBlankString(const std::optional<std::string>& value);
}  // namespace NSString_utils

namespace NSString_utils {
// Whether the text holds an HTML tag (a "<" followed by a letter, "/" or "!" and closed by ">").
bool containsHTMLTag(const std::string& text);
// The text with every HTML tag removed; entities are left as they stand.
std::string stringByStrippingHTML(const std::string& text);
}  // namespace NSString_utils
