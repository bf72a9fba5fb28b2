/*
 * Puts remote pictures on a button. Both setters end in load(), which finds the slot for the
 * button, picture kind and state, cancels the slot's earlier load, shows the placeholder and
 * starts the new one through the image view loader. The slots sit in one shared table, so the
 * cancel and URL functions reach the same slot a setter created.
 */
#include "platform/net/image/UIButton+WebCache.h"

#include "platform/foundation/NSError.h"
#include "platform/net/image/WebCacheSlots.h"

namespace {

// Half of the slot key: {Image, state} and {Background, state} are different slots, so a load of
// one never cancels the other.
enum Picture : int { Image = 0, Background = 1 };
using Key = std::pair<int, UIControlState>;

WebCacheSlots<UIButton, Key>& buttonSlots() {
    static WebCacheSlots<UIButton, Key> table;
    return table;
}

void setPicture(const Ref<UIButton>& button, Picture picture, UIControlState state, const Ref<UIImage>& image) {
    if (picture == Background) button->setBackgroundImage(image, state);
    else button->setImage(image, state);
}

// Cancelling comes before the empty URL check, so an empty URL also stops the earlier load and
// leaves the placeholder, or no picture when that is null.
void load(const Ref<UIButton>& button, Picture picture, const std::string& url, UIControlState state,
          const Ref<UIImage>& placeholder, unsigned options, const UIButton_WebCache::Completed& completed) {
    if (!button) return;
    auto slot = buttonSlots().slotFor(button, {picture, state}, true);
    slot->cancel();
    setPicture(button, picture, state, placeholder);
    if (url.empty()) {
        // Runs before the setter returns, unlike the completion of a real load.
        if (completed)
            completed(nullptr, NSError::errorWithDomain(NSURLErrorDomain, NSURLErrorBadURL, "URL 错误"), ImageCacheTypeNone, url);
        return;
    }
    // The pending load holds the button weakly, so it does not keep it alive; once the button is
    // gone, neither the picture nor `completed` is delivered.
    Weak<UIButton> weak = button;
    UIImageView_WebCache::loadImageWithURL(slot, url, options,
                                           [weak, picture, state, completed](const Ref<UIImage>& image, const Ref<NSError>& error,
                                                                             ImageCacheType type, const std::string& loaded) {
                                               auto button = weak.lock();
                                               if (!button) return;
                                               // A failed load has no image: the placeholder stays
                                               // and `completed` gets the error.
                                               if (image) setPicture(button, picture, state, image);
                                               if (completed) completed(image, error, type, loaded);
                                           });
}

// Looks up without creating, so asking for a URL or cancelling never adds a slot; null for a null
// button or one with no load yet.
Ref<ImageLoadSlot> existing(const Ref<UIButton>& button, Picture picture, UIControlState state) {
    return button ? buttonSlots().slotFor(button, {picture, state}, false) : nullptr;
}

}  // namespace

namespace UIButton_WebCache {

void setImageWithURL(const Ref<UIButton>& button, const std::string& url, UIControlState state, const Ref<UIImage>& placeholder,
                     unsigned options, Completed completed) {
    load(button, Image, url, state, placeholder, options, completed);
}

void setBackgroundImageWithURL(const Ref<UIButton>& button, const std::string& url, UIControlState state,
                               const Ref<UIImage>& placeholder, unsigned options, Completed completed) {
    load(button, Background, url, state, placeholder, options, completed);
}

void cancelImageLoadForState(const Ref<UIButton>& button, UIControlState state) {
    if (auto slot = existing(button, Image, state)) slot->cancel();
}

void cancelBackgroundImageLoadForState(const Ref<UIButton>& button, UIControlState state) {
    if (auto slot = existing(button, Background, state)) slot->cancel();
}

std::string imageURLForState(const Ref<UIButton>& button, UIControlState state) {
    auto slot = existing(button, Image, state);
    return slot ? slot->url() : std::string();
}

std::string backgroundImageURLForState(const Ref<UIButton>& button, UIControlState state) {
    auto slot = existing(button, Background, state);
    return slot ? slot->url() : std::string();
}

}  // namespace UIButton_WebCache
