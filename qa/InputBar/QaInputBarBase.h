#pragma once
// What the two question-and-answer input bars share: a row at least 46 points high over a
// background, a growing text view whose height is clamped to 36…200 points while the bar keeps
// its bottom edge, and the Send key, which is never inserted and hands the whole text over.

#include <algorithm>
#include <string>

#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/editing/UITextView.h"
#include "qa/InputBar/XHMessageTextView.h"

class QaInputBarBase : public UIView, public UITextViewDelegate {
public:
    static constexpr CGFloat kRowHeight = 46;
    static constexpr CGFloat kTextHeight = 36;
    static CGFloat defaultHeight() { return kRowHeight; }

    explicit QaInputBarBase(CGRect frame) : UIView(frame) {}

    Ref<UIView> toolbarView;
    Ref<UIImageView> backgroundImageView, toolbarBackgroundImageView;
    Ref<XHMessageTextView> inputTextView;
    bool isShowButtomView = false;
    CGFloat maxTextInputViewHeight() const { return maxTextInputViewHeight_; }
    void setMaxTextInputViewHeight(CGFloat height) { maxTextInputViewHeight_ = std::min<CGFloat>(height, 200); }

    void setFrame(CGRect frame) override;
    void willShowInputTextViewToHeight(CGFloat height);
    CGFloat getTextViewContentH(const Ref<UITextView>& textView);

    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;

protected:
    // The bar's background and its row, with the given background image (cap insets 4).
    void buildBackground(const char* imageName);
    // The text view's height measured now becomes the one the bar was built for.
    void rememberTextHeight() { previousTextViewContentHeight_ = getTextViewContentH(inputTextView); }
    void emptyTextAndShrink();
    // The delegate's didSendText: whether it took the text (not implemented: false).
    virtual bool sendText(const std::string& text) = 0;
    virtual void heightChanged(CGFloat height) = 0;
    virtual void editingBegan() {}

private:
    CGFloat maxTextInputViewHeight_ = 200;
    CGFloat previousTextViewContentHeight_ = kTextHeight;
};
