/*
 * Keeps one copied value at a time: each setter fills its own slot, empties the other two and only
 * then calls changed(), so observers never meet a mix of old and new.
 */
#include "platform/uikit/editing/UIPasteboard.h"

#include "platform/foundation/NSNotificationCenter.h"

Ref<UIPasteboard> UIPasteboard::generalPasteboard() { return Singletons::shared<UIPasteboard>(); }

void UIPasteboard::changed() {
    // Counted before the post, so an observer reading changeCount() gets the new number.
    ++changeCount_;
    NSNotificationCenter::defaultCenter()->postNotificationName(UIPasteboardChangedNotification, self<UIPasteboard>());
}

// Each kind replaces the item, as a copy of one thing does.
void UIPasteboard::setString(std::optional<std::string> text) {
    string_ = std::move(text);
    image_ = nullptr;
    url_.reset();
    changed();
}

void UIPasteboard::setImage(const Ref<UIImage>& image) {
    image_ = image;
    string_.reset();
    url_.reset();
    changed();
}

void UIPasteboard::setURL(std::optional<std::string> url) {
    url_ = std::move(url);
    string_.reset();
    image_ = nullptr;
    changed();
}
