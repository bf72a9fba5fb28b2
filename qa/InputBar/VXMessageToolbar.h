#pragma once
// A one-row input bar: a photo button and a growing text view asking for a question
// description. It follows the keyboard, grows with the text and reports the Send key, the
// photo button and its height changes to its delegate.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "qa/InputBar/QaInputBarBase.h"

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

class VXMessageToolbar : public QaInputBarBase {
public:
    explicit VXMessageToolbar(CGRect frame);
    ~VXMessageToolbar() override;
    void didInit() override;

    Weak<VXMessageToolbarDelegate> delegate;
    Ref<UIButton> photoButton;

    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;
    bool endEditing(bool force) { return UIView::endEditing(force); }
    void willShowBottomHeight(CGFloat bottomHeight, std::function<void(bool)> completion);
    void willShowKeyboardFromFrame(CGRect beginFrame, CGRect toFrame);
    void willShowBottomView(const Ref<UIView>&) {}
    void photoBtnPressed();
    void buttonAction(const Ref<UIButton>&) {}
    void sendEmjFace(const std::string& text);
    void keyboardWillChangeFrame(const NSNotification& notification);

    bool textViewShouldBeginEditing(const Ref<UITextView>& textView) override;

protected:
    bool sendText(const std::string& text) override;
    void heightChanged(CGFloat height) override;
    void editingBegan() override;

private:
    bool built_ = false;
};
