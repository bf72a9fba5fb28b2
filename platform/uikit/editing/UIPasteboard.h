#pragma once
// The system pasteboard: one item of text, image or URL at a time, a change count, and
// UIPasteboardChangedNotification on every change.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class UIImage;

inline constexpr const char* UIPasteboardChangedNotification = "UIPasteboardChangedNotification";

class UIPasteboard : public NSObject {
public:
    static Ref<UIPasteboard> generalPasteboard();

    std::optional<std::string> string() const { return string_; }
    void setString(std::optional<std::string> text);
    Ref<UIImage> image() const { return image_; }
    void setImage(const Ref<UIImage>& image);
    std::optional<std::string> URL() const { return url_; }
    void setURL(std::optional<std::string> url);
    bool hasStrings() const { return string_.has_value(); }
    long changeCount() const { return changeCount_; }

private:
    void changed();
    std::optional<std::string> string_, url_;
    Ref<UIImage> image_;
    long changeCount_ = 0;
};
