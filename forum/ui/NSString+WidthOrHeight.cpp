/*
 * Measures text for layout and turns a found phrase into a link. The three size functions differ
 * in the side they leave open and in the side they round up, and all go through measuredIn.
 */
#include "forum/ui/NSString+WidthOrHeight.h"

#include <cfloat>
#include <cmath>

#include "platform/foundation/text/NSString+CaseInsensitive.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"

namespace NSString_WidthOrHeight {

namespace {
CGSize measuredIn(const std::string& text, const TextAttributes& attributes, CGSize bound) {
    return NSString_Drawing::boundingRectWithSize(text, bound, NSStringDrawingUsesLineFragmentOrigin, attributes).size;
}
}  // namespace

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, double maxW) {
    TextAttributes attributes;
    attributes.font = font;
    // FLT_MAX leaves the height open, so the text wraps at maxW. Rounding up, 35.2 to 36 for
    // example, keeps the last line from being cut by a fraction of a point.
    CGSize size = measuredIn(text, attributes, {maxW, FLT_MAX});
    return {size.width, std::ceil(size.height)};
}

CGSize sizeWithFont_maxH(const std::string& text, const Ref<UIFont>& font, double maxH) {
    TextAttributes attributes;
    attributes.font = font;
    CGSize size = measuredIn(text, attributes, {FLT_MAX, maxH});
    return {std::ceil(size.width), size.height};
}

CGSize boundingRectWithFont(const std::string& text, const Ref<UIFont>& font, double /*lineSpace*/, double maxW) {
    auto style = make<NSMutableParagraphStyle>();
    style->lineSpacing = 6;
    TextAttributes attributes;
    attributes.font = font;
    attributes.paragraphStyle = style;
    // The height matches only text drawn with the same paragraph spacing.
    CGSize size = measuredIn(text, attributes, {maxW, FLT_MAX});
    return {size.width, std::ceil(size.height)};
}

}  // namespace NSString_WidthOrHeight

namespace NSMutableAttributedString_withLinkURL {

void setTextAsLink(const Ref<NSMutableAttributedString>& string, const std::string& textToFind, const std::string& linkURL) {
    // An empty phrase or URL leaves the string untouched.
    if (!string || textToFind.empty() || linkURL.empty()) return;
    NSRange found = NSString_rangeOfStringCaseInsensitive(string->string(), textToFind);
    if (found.location == NSNotFound) return;
    TextAttributes link;
    link.link = linkURL;
    // Adds the link to the found range and keeps the attributes already there, such as font and
    // colour.
    string->addAttributes(link, found);
}

}  // namespace NSMutableAttributedString_withLinkURL
