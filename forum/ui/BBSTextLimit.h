#pragma once
// Length limits of the forum's inputs, in UTF-16 units as the platform counts a string.

#include <string>

#include "platform/uikit/TextUTF16.h"
#include "platform/uikit/UITextInput.h"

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
}  // namespace BBSTextLimit
