#pragma once
// The shell's text helpers: nil tests, measuring for layout, percent escapes, HTML tags, URL
// test and the lines a label shows.

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIFont;
class UILabel;

namespace NSString_utils {
// True only for nothing and null (the empty text is a value).
bool isNil(const Json& value);
// True for nothing, null, and a text of only white space and line breaks.
bool isBlankString(const Json& value);
bool isBlankString(const std::optional<std::string>& value);
// The value's text ("" for nothing or null; a number as its decimal text).
std::string getStrByNil(const Json& value);
Json defaultString(const Json& value, const Json& defaultValue);

// The width of the text on one line in the font, rounded up to a whole point (in single
// precision, as the platform measures); 0 for an empty text.
double stringLengthWithFont(const std::string& text, const Ref<UIFont>& font);
// The height of the text wrapped at size.width in the font, plus 1, rounded up to a whole point.
double stringHeightWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size);
// The bounding size inside `size`, not rounded.
CGSize stringSizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize size);

bool isUrl(const std::string& text);
// Everything but A–Z a–z 0–9 - . _ ~ as upper-case %XX of its UTF-8 bytes.
std::string encodeToPercentEscapeString(const std::string& text);
// "+" as a space, then the escapes; nothing when they are not UTF-8.
std::optional<std::string> decodeFromPercentEscapeString(const std::string& text);
bool containsHTMLTag(const std::string& text);
std::string stringByStrippingHTML(const std::string& text);
// The texts of the lines the label shows in its font and bounds; lines below its height are left out.
std::vector<std::string> getSeparatedLinesFromLabel(const Ref<UILabel>& label);
}  // namespace NSString_utils
