#pragma once
// A scrolling multi-line text input. Edits go through UITextInput like a text field's: the
// delegate's should-change-text-in-range may refuse, an applied edit calls textViewDidChange
// and posts UITextViewTextDidChangeNotification. Setting `text` from code does neither.
// The content size follows the text, measured with the TextMeasurer in the container width.

#include <vector>
#include <optional>
#include <string>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/scrolling/UIScrollView.h"
#include "platform/uikit/editing/UITextInput.h"

class UITextView;
class UIFont;
class NSAttributedString;
class NSLayoutManager;

inline constexpr const char* UITextViewTextDidBeginEditingNotification = "UITextViewTextDidBeginEditingNotification";
inline constexpr const char* UITextViewTextDidChangeNotification = "UITextViewTextDidChangeNotification";
inline constexpr const char* UITextViewTextDidEndEditingNotification = "UITextViewTextDidEndEditingNotification";

class UITextViewDelegate : public virtual UIScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(const Ref<UITextView>& textView) {
        (void)textView;
        return true;
    }
    virtual bool textViewShouldEndEditing(const Ref<UITextView>& textView) {
        (void)textView;
        return true;
    }
    virtual void textViewDidBeginEditing(const Ref<UITextView>& textView) { (void)textView; }
    virtual void textViewDidEndEditing(const Ref<UITextView>& textView) { (void)textView; }
    virtual bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                                  const std::string& text) {
        (void)textView, (void)range, (void)text;
        return true;
    }
    virtual void textViewDidChange(const Ref<UITextView>& textView) { (void)textView; }
    virtual void textViewDidChangeSelection(const Ref<UITextView>& textView) { (void)textView; }
    // A tap on a link (NSLinkAttributeName) of a selectable text view that is not editable;
    // `characterRange` is the link's whole run. True lets the application open the URL.
    virtual bool textView_shouldInteractWithURL_inRange(const Ref<UITextView>& textView, const std::string& URL,
                                                        NSRange characterRange) {
        (void)textView, (void)URL, (void)characterRange;
        return true;
    }
};

class UITextView : public UIScrollView, public UITextInput {
public:
    // The padding of the text container at each side of a line.
    static constexpr CGFloat kLineFragmentPadding = 5;

    UITextView();
    explicit UITextView(CGRect frame);

    Weak<UITextViewDelegate> textViewDelegate() const { return textViewDelegate_; }
    // Sets the text view's delegate and, as the same object, the scroll view's.
    void setDelegate(const Weak<UITextViewDelegate>& delegate);
    void setDelegate(const Weak<UIScrollViewDelegate>& delegate) override;
    template <class T>
    requires std::is_base_of_v<UITextViewDelegate, T>
    void setDelegate(const Ref<T>& delegate) {
        setDelegate(Weak<UITextViewDelegate>(std::static_pointer_cast<UITextViewDelegate>(delegate)));
    }

    std::string text() const override { return text_; }
    virtual void setText(const std::string& text);
    unsigned long textLength() const override;
    Ref<NSAttributedString> attributedText() const;
    virtual void setAttributedText(const Ref<NSAttributedString>& text);
    Ref<UIFont> font() const;
    virtual void setFont(const Ref<UIFont>& font);
    Ref<UIColor> textColor;
    NSTextAlignment textAlignment() const { return textAlignment_; }
    virtual void setTextAlignment(NSTextAlignment alignment);
    bool editable = true;
    bool selectable = true;
    UIEdgeInsets textContainerInset = {8, 0, 8, 0};
    TextAttributes typingAttributes;

    Ref<UIView> inputView() const override { return inputView_; }
    void setInputView(const Ref<UIView>& view) { inputView_ = view; }
    Ref<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(const Ref<UIView>& view) { inputAccessoryView_ = view; }

    bool canBecomeFirstResponder() const override { return editable || selectable; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool isEditing() const { return editing_; }
    void setSelectedRange(NSRange range) override;
    // A tap that lifts on an editable text view, not a drag, begins editing; on a selectable,
    // read-only one it follows the link under the finger.
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;

    // The text laid out in the text container (its width less insets and padding).
    Ref<NSLayoutManager> layoutManager() const;
    // The rectangles a selection of the range covers, one per line it crosses, in the view's
    // coordinates (the layout manager gives only their union).
    std::vector<CGRect> selectionRectsForRange(NSRange range) const;
    CGSize sizeThatFits(CGSize size) override;
    void scrollRangeToVisible(NSRange range);
    void setFrame(CGRect frame) override;

protected:
    bool canEditText() const override { return editing_ && editable; }
    bool shouldChange(NSRange range, const std::string& text) override;
    void replaceStoredText(NSRange range, const std::string& text) override;
    void textDidChange() override;

private:
    Ref<UITextView> selfRef() { return self<UITextView>(); }
    void updateContentSize();
    void followLinkAt(CGPoint point);
    CGFloat containerWidth(CGFloat width) const;

    Weak<UITextViewDelegate> textViewDelegate_;
    std::string text_;
    Ref<NSAttributedString> attributedText_;
    Ref<UIFont> font_;
    NSTextAlignment textAlignment_ = NSTextAlignmentNatural;
    Ref<UIView> inputView_, inputAccessoryView_;
    bool editing_ = false;
};
