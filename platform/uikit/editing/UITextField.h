#pragma once
// A one-line text input. Typing goes through UITextInput: the delegate's
// should-change-characters-in-range (UTF-16 ranges) may refuse it; an applied edit sends
// UIControlEventEditingChanged and posts UITextFieldTextDidChangeNotification. Setting
// `text` from code sends neither, as on the platform. Becoming first responder brings the
// keyboard up and sends the begin-editing calls; resigning, the end-editing ones.

#include <optional>
#include <string>

#include "platform/uikit/text/NSText.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/editing/UITextInput.h"

class UITextField;
class UIFont;
class NSAttributedString;

inline constexpr const char* UITextFieldTextDidBeginEditingNotification = "UITextFieldTextDidBeginEditingNotification";
inline constexpr const char* UITextFieldTextDidChangeNotification = "UITextFieldTextDidChangeNotification";
inline constexpr const char* UITextFieldTextDidEndEditingNotification = "UITextFieldTextDidEndEditingNotification";

typedef enum {
    UITextBorderStyleNone = 0,
    UITextBorderStyleLine = 1,
    UITextBorderStyleBezel = 2,
    UITextBorderStyleRoundedRect = 3,
} UITextBorderStyle;

typedef enum {
    UITextFieldViewModeNever = 0,
    UITextFieldViewModeWhileEditing = 1,
    UITextFieldViewModeUnlessEditing = 2,
    UITextFieldViewModeAlways = 3,
} UITextFieldViewMode;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) {
        (void)textField;
        return true;
    }
    virtual void textFieldDidBeginEditing(const Ref<UITextField>& textField) { (void)textField; }
    virtual bool textFieldShouldEndEditing(const Ref<UITextField>& textField) {
        (void)textField;
        return true;
    }
    virtual void textFieldDidEndEditing(const Ref<UITextField>& textField) { (void)textField; }
    // The range is in UTF-16 units of the current text.
    virtual bool textField_shouldChangeCharactersInRange_replacementString(const Ref<UITextField>& textField, NSRange range,
                                                                           const std::string& string) {
        (void)textField, (void)range, (void)string;
        return true;
    }
    virtual bool textFieldShouldClear(const Ref<UITextField>& textField) {
        (void)textField;
        return true;
    }
    virtual bool textFieldShouldReturn(const Ref<UITextField>& textField) {
        (void)textField;
        return true;
    }
};

class UITextField : public UIControl, public UITextInput {
public:
    UITextField();
    explicit UITextField(CGRect frame);

    Weak<UITextFieldDelegate> delegate;

    std::string text() const override { return text_; }
    void setText(const std::string& text);
    unsigned long textLength() const override;
    Ref<NSAttributedString> attributedText() const;
    void setAttributedText(const Ref<NSAttributedString>& text);
    std::optional<std::string> placeholder;
    Ref<NSAttributedString> attributedPlaceholder;
    Ref<UIFont> font;
    Ref<UIColor> textColor;
    NSTextAlignment textAlignment = NSTextAlignmentNatural;
    UITextBorderStyle borderStyle = UITextBorderStyleNone;
    UITextFieldViewMode clearButtonMode = UITextFieldViewModeNever;
    bool clearsOnBeginEditing = false;
    bool adjustsFontSizeToFitWidth = false;
    CGFloat minimumFontSize = 0;
    Ref<UIView> leftView, rightView;
    UITextFieldViewMode leftViewMode = UITextFieldViewModeNever;
    UITextFieldViewMode rightViewMode = UITextFieldViewModeNever;
    Ref<UIView> background;

    Ref<UIView> inputView() const override { return inputView_; }
    void setInputView(const Ref<UIView>& view) { inputView_ = view; }
    Ref<UIView> inputAccessoryView() const override { return inputAccessoryView_; }
    void setInputAccessoryView(const Ref<UIView>& view) { inputAccessoryView_ = view; }

    bool isEditing() const { return editing_; }
    bool canBecomeFirstResponder() const override { return isEnabled(); }
    // A touch that lifts inside an enabled field begins editing.
    void touchesEnded(const UITouchSet& touches, const Ref<UIEvent>& event) override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // The user's side, beside typing: the return key, and the clear button (only while it
    // shows).
    bool userPressReturn();
    bool userTapClearButton();
    bool clearButtonShows() const;

    // What the field shows: the text (bullets for secure entry), or the placeholder.
    std::string displayedText() const;
    CGSize sizeThatFits(CGSize size) override;
    CGSize intrinsicContentSize() override;

    // The left and right views sit at the field's edges, centred in its height, while their
    // modes show them.
    virtual CGRect leftViewRectForBounds(CGRect bounds);
    virtual CGRect rightViewRectForBounds(CGRect bounds);
    void layoutSubviews() override;

protected:
    bool canEditText() const override { return editing_ && isEnabled(); }
    bool shouldChange(NSRange range, const std::string& text) override;
    void replaceStoredText(NSRange range, const std::string& text) override;
    void textDidChange() override;

private:
    Ref<UITextField> selfRef() { return self<UITextField>(); }
    std::string text_;
    Ref<NSAttributedString> attributedText_;
    Ref<UIView> inputView_, inputAccessoryView_;
    bool editing_ = false;
    Weak<UIView> placedLeft_, placedRight_;
};
