#pragma once
// The pay library's text helpers: masking identity numbers, keeping digits, reading error codes
// and measuring texts for its alerts and messages.

#include <cstdint>
#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

class UIFont;
class NSParagraphStyle;

namespace NSString_vxpUtils {
// The first three characters, "****", the last four; the text itself below 8 characters.
std::string vxp_idNumhiddenStr(const std::string& text);
bool vxp_isOnlyNumber(const std::string& text);
std::string vxp_removeNonNumberStr(const std::string& text);
// Leading sign and digits as a 64-bit number (0 when none).
int64_t vxp_errorIntegerValue(const std::string& text);

// Wrapped at `width`, unlimited height; not rounded.
CGSize vxp_sizeWithFont_andWidth(const std::string& text, const Ref<UIFont>& font, CGFloat width);
// Within `size`, each side rounded up to a whole point.
CGSize vxp_maxSizeWithConstrainedSize_font_paragraphStyle(const std::string& text, CGSize size, const Ref<UIFont>& font,
                                                          const Ref<NSParagraphStyle>& paragraphStyle);
CGSize vxp_maxSizeWithConstrainedSize_font_lineMode(const std::string& text, CGSize size, const Ref<UIFont>& font,
                                                    NSLineBreakMode lineMode);
CGFloat vxp_widthWithSize_font_lineMode(const std::string& text, CGSize size, const Ref<UIFont>& font, NSLineBreakMode lineMode);
}  // namespace NSString_vxpUtils
