#pragma once
// The harness's keyboard: types the way the system keyboard does, one replacement per
// character (should-change → apply → editing-changed → did-change), composes with an input
// method (marked text, then a commit), pastes as one replacement.

#include <string>

#include "platform/uikit/editing/UITextInput.h"

namespace TextTyping {
// Types each character (a code point; a surrogate pair stays whole). Returns how many
// were accepted.
int type(UITextInput& input, const std::string& text);
// Shows `composing` as the input method's marked text, letter by letter as pinyin is typed.
void compose(UITextInput& input, const std::string& composing);
// Commits the composition as the candidate `text`.
bool commit(UITextInput& input, const std::string& text);
bool paste(UITextInput& input, const std::string& text);
int backspace(UITextInput& input, int times = 1);
}  // namespace TextTyping
