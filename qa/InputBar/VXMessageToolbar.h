#pragma once
// A one-row input bar: a photo button and a growing text view asking for a question
// description. It follows the keyboard, grows with the text and reports the Send key, the
// photo button and its height changes to its delegate.

#include <functional>
#include <string>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "qa/InputBar/XHMessageTextView.h"

struct NSNotification;

class VXMessageToolbarDelegate {
public:
    virtual ~VXMessageToolbarDelegate() = default;
    // Each answers whether the delegate takes it (false: not implemented).
    virtual bool inputTextViewWillBeginEditing(const Ref<XHMessageTextView>&) { return false; }
    virtual bool inputTextViewDidBeginEditing(const Ref<XHMessageTextView>&) { return false; }
    virtual bool didSendText(const std::string&) { return false; }
    virtual bool didSendImage() { return false; }
    virtual bool didChangeFrameToHeight(CGFloat) { return false; }
};

class VXMessageToolbar : public UIView, public UITextViewDelegate {
public:
    static constexpr CGFloat kRowHeight = 46;
    static constexpr CGFloat kTextHeight = 36;

    explicit VXMessageToolbar(CGRect frame);
    ~VXMessageToolbar() override;
    void didInit() override;
    static CGFloat defaultHeight() { return kRowHeight; }

    Weak<VXMessageToolbarDelegate> delegate;
    Ref<UIView> toolbarView;
    Ref<UIImageView> backgroundImageView, toolbarBackgroundImageView;
    Ref<UIButton> photoButton;
    Ref<XHMessageTextView> inputTextView;
    bool isShowButtomView = false;
    CGFloat maxTextInputViewHeight() const { return maxTextInputViewHeight_; }
    void setMaxTextInputViewHeight(CGFloat height) { maxTextInputViewHeight_ = std::min<CGFloat>(height, 200); }

    void setFrame(CGRect frame) override;
    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    bool endEditing(bool force) { return UIView::endEditing(force); }
    void willShowBottomHeight(CGFloat bottomHeight, std::function<void(bool)> completion);
    void willShowKeyboardFromFrame(CGRect beginFrame, CGRect toFrame);
    void willShowBottomView(const Ref<UIView>&) {}
    void willShowInputTextViewToHeight(CGFloat height);
    CGFloat getTextViewContentH(const Ref<UITextView>& textView);
    void photoBtnPressed();
    void buttonAction(const Ref<UIButton>&) {}
    void sendEmjFace(const std::string& text);
    void keyboardWillChangeFrame(const NSNotification& notification);

    bool textViewShouldBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;

private:
    void emptyTextAndShrink();
    CGFloat maxTextInputViewHeight_ = 200;
    CGFloat previousTextViewContentHeight_ = kTextHeight;
    bool built_ = false;
};
