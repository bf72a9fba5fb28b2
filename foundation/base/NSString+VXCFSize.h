#pragma once
// The foundation library's text measuring: the bounding box of a text in a font within a
// maximum size, each side rounded up to a whole point.

#include <string>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/text/NSText.h"

class UIFont;

namespace NSString_VXCFSize {
CGSize vxcf_maxSizeWithConstrainedSize(const std::string& text, CGSize maxSize, const Ref<UIFont>& font,
                                       NSLineBreakMode lineMode);
}  // namespace NSString_VXCFSize
