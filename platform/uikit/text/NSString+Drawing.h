#pragma once
// NSString's drawing additions: measuring through the current TextMeasurer, and drawing into
// the current image context (UIGraphicsBeginImageContext…) with pango, laid out by the same
// measurer, so the text lands where it was measured to.

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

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

// Drawing into the current image context; without one nothing is drawn. Text without a
// colour attribute is black; without a font, the 12-point system font.
// One line per hard line break from `point` (the top left), no wrapping.
void drawAtPoint(const std::string& text, CGPoint point, const TextAttributes& attributes);
// Wrapped in the rectangle's width; lines below its bottom are left out (the last shown one
// truncated when the paragraph style's line break mode truncates). Alignment and line break
// mode come from the paragraph style.
void drawInRect(const std::string& text, CGRect rect, const TextAttributes& attributes);
// The old font forms paint in the context's fill colour and return the size drawn.
CGSize drawAtPoint(const std::string& text, CGPoint point, const Ref<UIFont>& font);
CGSize drawInRect(const std::string& text, CGRect rect, const Ref<UIFont>& font,
                  NSLineBreakMode lineBreakMode = NSLineBreakByWordWrapping, NSTextAlignment alignment = NSTextAlignmentLeft);
}  // namespace NSString_Drawing
