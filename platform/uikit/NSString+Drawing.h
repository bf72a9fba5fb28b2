#pragma once
// The measuring part of NSString's drawing additions, through the current TextMeasurer.

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/NSText.h"

class UIFont;

namespace NSString_Drawing {
// One line per hard line break, no wrapping.
CGSize sizeWithAttributes(const std::string& text, const TextAttributes& attributes);
// With NSStringDrawingUsesLineFragmentOrigin, wraps in size.width and stops at size.height
// (NSStringDrawingTruncatesLastVisibleLine ends the last shown line with an ellipsis); without
// it, one line. NSStringDrawingUsesFontLeading adds the font's leading to each line.
CGRect boundingRectWithSize(const std::string& text, CGSize size, unsigned options, const TextAttributes& attributes);
// The old forms.
CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font);
CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize constrainedToSize,
                    NSLineBreakMode lineBreakMode = NSLineBreakByWordWrapping);
}  // namespace NSString_Drawing
