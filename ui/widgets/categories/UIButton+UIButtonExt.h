#pragma once
// Arrangements of a button's image and title by edge insets, and measuring button text.
// The arrangements start from the platform's side-by-side layout, so they run after the
// button has its image, title and frame; a later change of either needs another call.
#include <string>

#include "platform/uikit/controls/UIButton.h"

class UIFont;

namespace UIButton_UIButtonExt {
// Image above title, both centred; the gap between them is half of `spacing`.
void centerImageAndTitle(const Ref<UIButton>& button, float spacing);
void centerImageAndTitle(const Ref<UIButton>& button);  // spacing 6
// Title left, image right, `spacing` apart.
void rightAlignButtonImage(const Ref<UIButton>& button, double spacing);
void titleBeforeImage(const Ref<UIButton>& button, double spacing);
void resetCenterImageAndTitle(const Ref<UIButton>& button);

// Unrounded text sizes: widths in one line of the button's frame height, heights wrapped
// in the button's frame width.
float buttonLength(const Ref<UIButton>& button);
float buttonHeight(const Ref<UIButton>& button);
float buttonLength(const Ref<UIButton>& button, const std::string& text);
float buttonLength(const Ref<UIButton>& button, const std::string& text, const Ref<UIFont>& font);
float buttonHeight(const Ref<UIButton>& button, const std::string& text, const Ref<UIFont>& font);
}  // namespace UIButton_UIButtonExt
