#pragma once
// Font equality by what draws: the bars compare fonts before setting them, so an unchanged
// font never asks for another layout pass.
#include "platform/uikit/text/UIFont.h"

namespace uikit_detail {
inline bool sameFont(const Ref<UIFont>& a, const Ref<UIFont>& b) {
    return a == b || (a && b && a->pointSize() == b->pointSize() && a->isBold() == b->isBold() &&
                      a->isItalic() == b->isItalic() && a->fontName() == b->fontName());
}
}  // namespace uikit_detail
