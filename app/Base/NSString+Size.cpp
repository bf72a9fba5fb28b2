#include "app/Base/NSString+Size.h"

#include "foundation/base/NSString+VXCFSize.h"
#include "platform/uikit/text/NSString+Drawing.h"

namespace NSString_Size {

CGSize stringSizeWithFont(const std::string& text, const Ref<UIFont>& font) {
    TextAttributes attributes;
    attributes.font = font;
    return NSString_Drawing::sizeWithAttributes(text, attributes);
}

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font, CGSize constrainedToSize, NSLineBreakMode lineBreakMode,
                    NSTextAlignment) {
    return NSString_VXCFSize::vxcf_maxSizeWithConstrainedSize(text, constrainedToSize, font, lineBreakMode);
}

}  // namespace NSString_Size
