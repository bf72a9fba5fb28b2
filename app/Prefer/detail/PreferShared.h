#pragma once
// What the two onboarding screens share: their centred text lines and the home refresh that
// follows a sent choice.

#include "platform/uikit/text/UILabel.h"

namespace prefer_detail {
Ref<UILabel> centredLabel(CGRect frame, CGFloat fontSize, const Ref<UIColor>& colour, const char* text);
// The home page at the root of the root tab controller's first tab reloads when it next shows.
void markHomeForReload();
}  // namespace prefer_detail
