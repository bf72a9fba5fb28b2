#pragma once
// Measuring a label's text before layout, padding it to the top or bottom, and stripping tags.
// Widths and heights are in points, as single-precision values; a missing label or text
// measures as zero.

#include <string>

#include "platform/uikit/text/UILabel.h"

class UIFont;

namespace UILabel_utils {
// The text's width on the label's frame height in its font, rounded up; for a text with a line
// feed, the width of the label's own size-that-fits instead.
float labelLength(const Ref<UILabel>& label);
// The text's height wrapped at the label's frame width, plus 1, rounded up.
float labelHeight(const Ref<UILabel>& label);
// A given text (in the label's font, or the given font) on the frame height; not rounded.
float labelLength(const Ref<UILabel>& label, const std::string& text);
float labelLength(const Ref<UILabel>& label, const std::string& text, const Ref<UIFont>& font);
// A given text and font with the label's line-break mode at the frame width, plus 1, rounded up.
float labelheight(const Ref<UILabel>& label, const std::string& text, const Ref<UIFont>& font);
// The attributed text's height at the frame width, and its width on the frame height.
float labelAttributeHeight(const Ref<UILabel>& label);
float labelAttributeLength(const Ref<UILabel>& label);

// Pad with empty lines so that the text shows at the top / bottom of a label of several lines;
// a label of unlimited lines is left alone.
void alignTop(const Ref<UILabel>& label);
void alignBottom(const Ref<UILabel>& label);

// The HTML read (as UTF-16) into the label's attributed text; a document that cannot be read
// leaves the label with none.
void setHtml(const Ref<UILabel>& label, const std::string& html);
// The text with every exact tag text removed wherever it stands; an unclosed tag stays.
std::string filterHTML(const std::string& html);
}  // namespace UILabel_utils
