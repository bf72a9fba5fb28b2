#pragma once
// The text attributes of one font and colour, as the teacher-finding screens' styled lines use.

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/text/UIFont.h"

inline TextAttributes textAttributes(const Ref<UIFont>& font, const Ref<UIColor>& color) {
    TextAttributes a;
    a.font = font;
    a.foregroundColor = color;
    return a;
}
