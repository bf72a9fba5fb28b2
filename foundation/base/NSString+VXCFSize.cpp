#include "foundation/base/NSString+VXCFSize.h"

#include <cmath>

#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/text/NSString+Drawing.h"

namespace NSString_VXCFSize {
CGSize vxcf_maxSizeWithConstrainedSize(const std::string& text, CGSize maxSize, const Ref<UIFont>& font,
                                       NSLineBreakMode lineMode) {
    TextAttributes attributes;
    attributes.font = font;
    auto style = make<NSMutableParagraphStyle>();
    style->lineBreakMode = lineMode;
    attributes.paragraphStyle = style;
    CGRect box = NSString_Drawing::boundingRectWithSize(
        text, maxSize, NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingUsesFontLeading, attributes);
    // Narrowed to single precision first, as the platform's measuring returns it.
    return CGSize{std::ceil((float)box.size.width), std::ceil((float)box.size.height)};
}
}  // namespace NSString_VXCFSize
