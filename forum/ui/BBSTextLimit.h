#pragma once
// Length limits of the forum's inputs, in UTF-16 units as the platform counts a string.

#include <string>

#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/editing/UITextInput.h"
#include "platform/uikit/editing/UITextView.h"

namespace BBSTextLimit {
// Whether an input method is composing in the input (then nothing is cut).
inline bool composing(const UITextInput& input) {
    auto marked = input.markedTextRange();
    return marked && marked->length > 0;
}

// The text cut to `limit` UTF-16 units, never through a surrogate pair.
inline std::string cutTo(const std::string& text, unsigned long limit) {
    auto units = TextUTF16::fromUTF8(text);
    if (units.size() <= limit) return text;
    unsigned long cut = limit;
    if (TextUTF16::splitsPair(units, cut)) cut -= 1;
    return TextUTF16::toUTF8(units.substr(0, cut));
}

// Whether a text view may take a typed or pasted change under the limit. A change that would
// go over is refused, and the part of it that still fits is appended at the end.
inline bool takeChange(UITextView& view, NSRange range, const std::string& replacement, unsigned long limit) {
    if (replacement.empty()) return true;
    const unsigned long current = view.textLength(), added = TextUTF16::length(replacement);
    if (current + added - range.length <= limit) return true;
    if (current < limit) view.setText(view.text() + cutTo(replacement, limit - current));
    return false;
}
}  // namespace BBSTextLimit
