#pragma once
// The multi-line text input of the client's forms: a platform text view with a grey
// placeholder while the text is empty, and a character limit with a counter of the
// characters left below its bottom right corner. It is the inner text view's delegate and
// passes every call on to its own.
#include <functional>
#include <optional>
#include <string>

#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextView.h"

class UIPlaceHolderTextView : public UIView, public UITextViewDelegate {
public:
    static constexpr long kPlaceHolderLabelTag = 999;

    explicit UIPlaceHolderTextView(CGRect frame = CGRectZero);
    void didInit() override;

    // Made on first use.
    Ref<UITextView> textView();
    Ref<UILabel> placeHolderLabel();
    Ref<UILabel> lastWordLable();

    Weak<UITextViewDelegate> delegate;

    const std::string& placeholder() const { return placeholder_; }
    // A missing value keeps the old one.
    void setPlaceholder(const std::optional<std::string>& placeholder);
    Ref<UIColor> placeholderColor;
    const Ref<UIFont>& textFont() const { return textFont_; }
    void setTextFont(const Ref<UIFont>& font);
    // The inner text view's current text; the setter's text goes in at the next layout pass.
    std::string text();
    void setText(const std::string& text);
    std::string limitNumberFormateStr = "%@字";
    std::function<void(long remaining)> limitNumberBlock;
    UIEdgeInsets textViewInsert() const { return textViewInsert_; }
    void setTextViewInsert(UIEdgeInsets insets);
    UIEdgeInsets lastWordLableInsert() const { return lastWordLableInsert_; }
    void setLastWordLableInsert(UIEdgeInsets insets);
    bool showCharacterLimit = false;
    unsigned long limitNumber = 100;
    UIReturnKeyType returnKey = UIReturnKeyDone;

    virtual void setUpView();
    void layoutSubviews() override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // --- the inner text view's delegate
    bool textViewShouldBeginEditing(const Ref<UITextView>& textView) override;
    bool textViewShouldEndEditing(const Ref<UITextView>& textView) override;
    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
    void textViewDidChangeSelection(const Ref<UITextView>& textView) override;

private:
    std::string counterText(long count) const;
    void applyLimit();

    Ref<UITextView> textView_;
    Ref<UILabel> placeHolderLabel_;
    Ref<UILabel> lastWordLable_;
    std::string placeholder_;
    Ref<UIFont> textFont_;
    std::optional<std::string> storedText_;
    UIEdgeInsets textViewInsert_ = {10, 10, 10, 10};
    UIEdgeInsets lastWordLableInsert_ = {0, 0, 0, 10};
};
