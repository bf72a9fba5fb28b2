#pragma once
// A light input bar with a shadow: a bordered multi-line text field with a placeholder and a
// character limit, and a send button beside it. The owner places it, wires the button and is
// the text view's delegate.
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/labels/UIPlaceHolderTextView.h"

class EditingTextPopView : public UIView {
public:
    static constexpr long kDefaultLimit = 100;

    explicit EditingTextPopView(CGRect frame);
    void didInit() override;

    Ref<UIPlaceHolderTextView> textView;
    Ref<UIButton> sendButton;

    std::string text() const;
    void setText(const std::string& text);
    void setPlaceholder(const std::string& placeholder);
    // Only a limit above 0 is taken.
    void setLimitCount(long count);
    void setDelegate(const Weak<UITextViewDelegate>& delegate);

private:
    // Consumes taps on the bar's free area.
    void tapped() {}
    Ref<UITapGestureRecognizer> tap_;
};
