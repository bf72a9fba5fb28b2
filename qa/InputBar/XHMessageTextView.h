#pragma once
// The growing text view of the question-and-answer input bars: a placeholder drawn while the
// text is empty, cut (left alignment) or padded with spaces (centred) to the view's width
// when it is set.

#include <optional>
#include <string>

#include "platform/uikit/editing/UITextView.h"

class XHMessageTextView : public UITextView {
public:
    explicit XHMessageTextView(CGRect frame);
    ~XHMessageTextView() override;
    void didInit() override;

    const std::optional<std::string>& placeHolder() const { return placeHolder_; }
    void setPlaceHolder(const std::optional<std::string>& placeHolder);
    // 0 left (long placeholders cut), 1 centred (short ones padded).
    long placeHolderTextAlignment = 0;
    void setPlaceHolderTextAlignment(long alignment) { placeHolderTextAlignment = alignment; }
    const Ref<UIColor>& placeHolderTextColor() const { return placeHolderTextColor_; }
    void setPlaceHolderTextColor(const Ref<UIColor>& color);

    static std::string formatCenterString(const std::string& text, long offset);
    static unsigned long maxCharactersPerLine();
    static unsigned long numberOfLinesForMessage(const std::string& text);
    unsigned long numberOfLinesOfText() const;

    void setText(const std::string& text) override;
    void setAttributedText(const Ref<NSAttributedString>& text) override;
    void setFont(const Ref<UIFont>& font) override;
    void setTextAlignment(NSTextAlignment alignment) override;
    void drawRect(CGRect rect) override;

private:
    void didReceiveTextDidChangeNotification(const NSNotification& notification);
    std::optional<std::string> placeHolder_;
    Ref<UIColor> placeHolderTextColor_ = UIColor::lightGrayColor();
};
