/*
 * Drives a text input as a keyboard would, cutting UTF-8 text into characters and handing them to
 * the input one by one.
 */
#include "platform/uikit/testing/TextTyping.h"

#include "platform/uikit/text/TextUTF16.h"

namespace TextTyping {
namespace {
std::vector<std::string> characters(const std::string& text) {
    std::u16string units = TextUTF16::fromUTF8(text);
    std::vector<std::string> out;
    for (size_t i = 0; i < units.size();) {
        // A character outside the basic plane, such as an emoji, takes two UTF-16 units and is
        // kept as one; a high surrogate at the very end is taken alone.
        size_t n = (units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size()) ? 2 : 1;
        out.push_back(TextUTF16::toUTF8(units.substr(i, n)));
        i += n;
    }
    return out;
}
}  // namespace

int type(UITextInput& input, const std::string& text) {
    int accepted = 0;
    for (const auto& c : characters(text)) accepted += input.insertText(c) ? 1 : 0;
    return accepted;
}

void compose(UITextInput& input, const std::string& composing) {
    std::string sofar;
    for (const auto& c : characters(composing)) {
        sofar += c;
        // The whole composition so far is passed, so "ni" is sent as "n" and then "ni".
        input.setMarkedText(sofar);
    }
}

bool commit(UITextInput& input, const std::string& text) { return input.commitMarkedText(text); }

bool paste(UITextInput& input, const std::string& text) { return input.paste(text); }

int backspace(UITextInput& input, int times) {
    int done = 0;
    for (int i = 0; i < times; ++i) done += input.deleteBackward() ? 1 : 0;
    return done;
}
}  // namespace TextTyping
