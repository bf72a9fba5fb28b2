#pragma once
// Limits on what may be typed, counted in UTF-16 units; a character of two units that would
// straddle the limit is left out whole. While a simplified-Chinese keyboard composes, nothing is
// cut: the limit waits for the committed text. Called after every change of the text.

#include <functional>

#include "platform/uikit/editing/UITextField.h"
#include "platform/uikit/editing/UITextView.h"

namespace UITextField_utils {
using InputBlock = std::function<void(long remaining)>;
using WarnBlock = std::function<void()>;

// Over the limit: cut, end editing, warn. Else: tell how many characters are still free.
void setTextFieldLimitNumber(const Ref<UITextField>& field, long limit, const InputBlock& input, const WarnBlock& warn);
// Only the cut, judged by the field's own keyboard.
void setTextFieldLimitNumber(const Ref<UITextField>& field, long limit);
// False while a simplified-Chinese composition is open.
bool isTextChanged(const Ref<UITextField>& field);
}  // namespace UITextField_utils

namespace UITextView_utils {
void setTextViewLimitNumber(const Ref<UITextView>& view, long limit, const UITextField_utils::InputBlock& input,
                            const UITextField_utils::WarnBlock& warn);
// The height of the view's size-that-fits at its frame width.
float textViewHeight(const Ref<UITextView>& view);
// The height of the laid-out text without insets.
double textViewContentHeight(const Ref<UITextView>& view);
// On system versions 7.x only: the inner content view gets (0, 0, frame width, height).
void resizeForIOS7(const Ref<UITextView>& view, double height);
}  // namespace UITextView_utils
