/*
 * Turns keyboard operations into replacements of a range in text that the subclass stores. Typing,
 * pasting, deleting and composing each choose a range, with an open composition taking precedence
 * over the selection, and hand it to replace(). That method clamps, asks, stores, moves the cursor
 * and reports, in this order.
 */
#include "platform/uikit/editing/UITextInput.h"

#include <algorithm>

#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/editing/UIKeyboard.h"

void UITextInput::setSelectedRange(NSRange range) {
    unsigned long length = textLength();
    unsigned long start = std::min(range.location, length);
    // Avoids adding location and length, so a huge length cannot wrap: {3, 10} in a text of 5
    // becomes {3, 2}.
    selectedRange_ = {start, std::min(range.length, length - start)};
}

Ref<UITextInputMode> UITextInput::textInputMode() const { return UITextInputMode::currentInputMode(); }

bool UITextInput::replace(NSRange range, const std::string& text, std::optional<NSRange> newMarked) {
    if (!canEditText()) return false;
    unsigned long length = textLength();
    range.location = std::min(range.location, length);
    range.length = std::min(range.length, length - range.location);
    if (!shouldChange(range, text)) return false;
    replaceStoredText(range, text);
    unsigned long inserted = TextUTF16::length(text);
    // Cursor and marked range are updated before textDidChange(), so its listeners see the
    // finished state.
    selectedRange_ = {range.location + inserted, 0};
    markedRange_ = newMarked;
    textDidChange();
    return true;
}

bool UITextInput::insertText(const std::string& text) {
    NSRange range = markedRange_ ? *markedRange_ : selectedRange_;
    return replace(range, text, std::nullopt);
}

bool UITextInput::deleteBackward() {
    // While composing, one delete removes the whole composition.
    if (markedRange_) return setMarkedText("");
    NSRange range = selectedRange_;
    if (range.length == 0) {
        if (range.location == 0) return false;
        std::u16string units = TextUTF16::fromUTF8(text());
        // With "a" and a surrogate pair before a cursor at 3, position 2 splits the pair, so {1,
        // 2} is deleted.
        unsigned long back = range.location >= 2 && TextUTF16::splitsPair(units, range.location - 1) ? 2 : 1;
        range = {range.location - back, back};
    }
    return replace(range, "", std::nullopt);
}

bool UITextInput::setMarkedText(const std::string& text) {
    NSRange range = markedRange_ ? *markedRange_ : selectedRange_;
    unsigned long length = TextUTF16::length(text);
    std::optional<NSRange> marked;
    // Empty text leaves this unset, which closes the composition; "ka" composed at 4 marks {4, 2}.
    if (length > 0) marked = NSRange{std::min(range.location, textLength()), length};
    return replace(range, text, marked);
}

bool UITextInput::commitMarkedText(const std::string& text) {
    if (!markedRange_) return insertText(text);
    return replace(*markedRange_, text, std::nullopt);
}

void UITextInput::unmarkText() { markedRange_.reset(); }

bool UITextInput::paste(const std::string& text) { return insertText(text); }

void UITextInput::resetEditingState() {
    markedRange_.reset();
    selectedRange_ = {textLength(), 0};
}
