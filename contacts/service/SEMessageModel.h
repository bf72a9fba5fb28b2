#pragma once
// One message of the help desk's list: the user's own text (type 0, right side) or the
// service's answer with its questions (type 1, left side). Made on the page, never sent.

#include <optional>
#include <string>

#include "contacts/service/SEKefuMessageModel.h"
#include "platform/uikit/images/UIImage.h"

class SEMessageModel : public NSObject {
public:
    static constexpr unsigned long kTypeText = 0;
    static constexpr unsigned long kTypeList = 1;

    unsigned long type = kTypeText;
    bool isSender = false;
    // The author's avatar: a URL text, else an image shown as it is.
    std::string avtorUrl;
    Ref<UIImage> avtorImage;
    std::string timestamp;  // seconds since 1970, as text

    const std::string& contentText() const { return text_; }
    const Ref<SEKefuMessageModel>& contentEntry() const { return entry_; }
    void setContent(const std::string& text) {
        text_ = text;
        entry_.reset();
    }
    // An entry that carries a time gives the message that time.
    void setContent(const Ref<SEKefuMessageModel>& entry) {
        entry_ = entry;
        text_.clear();
        if (entry && entry->timestamp) timestamp = *entry->timestamp;
    }

private:
    std::string text_;
    Ref<SEKefuMessageModel> entry_;
};
