#pragma once
// Text measuring of the forum's screens, laid out in line fragments as multi-line labels are.

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/UIFont.h"

class NSMutableAttributedString;

namespace NSString_WidthOrHeight {
// Within the width, any height: the width as measured, the height up to a whole point.
CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, double maxW);
// Within the height, any width: the width up to a whole point, the height as measured.
CGSize sizeWithFont_maxH(const std::string& text, const Ref<UIFont>& font, double maxH);
// As sizeWithFont, with 6 points between lines (the spacing argument is not read).
CGSize boundingRectWithFont(const std::string& text, const Ref<UIFont>& font, double lineSpace, double maxW);
}  // namespace NSString_WidthOrHeight

namespace NSMutableAttributedString_withLinkURL {
// The first occurrence of the text, in any letter case, becomes a link to the URL.
void setTextAsLink(const Ref<NSMutableAttributedString>& string, const std::string& textToFind, const std::string& linkURL);
}  // namespace NSMutableAttributedString_withLinkURL
