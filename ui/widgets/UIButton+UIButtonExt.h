#pragma once
// Button layouts beyond the platform's side-by-side image and title.
#include "platform/uikit/UIButton.h"

namespace UIButton_UIButtonExt {
// Stacks the current image above the current title, `spacing` points apart, the pair
// centred in the button. Insets move each part without resizing it, so a later change of
// title or image needs another call.
void centerImageAndTitle(const Ref<UIButton>& button, CGFloat spacing);
}  // namespace UIButton_UIButtonExt
