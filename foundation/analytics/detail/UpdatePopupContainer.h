#pragma once
// A modal container that shows one custom view centred over the key window, behind a dimmed
// cover. It can be told not to close on a tap outside, and is dismissed from code.
#include <string>

#include "platform/uikit/views/UIView.h"

class UpdatePopupContainer : public UIView {
public:
    UpdatePopupContainer(std::string title, Ref<UIView> contentView);

    const std::string& title() const { return title_; }
    Ref<UIView> contentView() const { return content_; }
    bool closeOnTouchUpOutside = true;

    // Covers the key window (or the application delegate's window) and centres the content.
    void show();
    // Takes the container away; -1 is the "no button" index. The animated form fades out and
    // leaves the window when the fade ends.
    void dismissWithButtonIndex(long index, bool animated);
    bool isShown() const { return shown_; }
    long dismissedButtonIndex() const { return dismissedIndex_; }

    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    std::string title_;
    Ref<UIView> content_;
    bool shown_ = false;
    long dismissedIndex_ = -2;
};
