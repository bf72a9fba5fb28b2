#pragma once
// The text attributes of one font and colour, as the teacher-finding screens' styled lines use.

#include "platform/uikit/NSText.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"

inline TextAttributes textAttributes(const Ref<UIFont>& font, const Ref<UIColor>& color) {
    TextAttributes a;
    a.font = font;
    a.foregroundColor = color;
    return a;
}
