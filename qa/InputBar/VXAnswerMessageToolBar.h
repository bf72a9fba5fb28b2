#pragma once
// The answer page's input bar: a voice/keyboard switch, a growing text view that the
// hold-to-talk button replaces in voice mode, and a "+" button opening the photo panel. The
// bar grows upwards with the text, sits on the keyboard or the panel, drives the recording
// HUD while the talk button is held and reports every height change and action to its
// delegate. It sends nothing itself.

#include <functional>
#include <string>

#include "platform/uikit/controls/UIButton.h"
#include "qa/InputBar/DXChatBarMoreView.h"
#include "qa/InputBar/QaInputBarBase.h"

struct NSNotification;

class VXAnswerMessageToolBarDelegate {
public:
    virtual ~VXAnswerMessageToolBarDelegate() = default;
    virtual void didChangeFrameToHeight(CGFloat height) = 0;
    // The optional operations answer whether the delegate takes them (false: not implemented).
    virtual bool didStyleChangeToRecord(bool) { return false; }
    virtual bool inputTextViewDidBeginEditing(const Ref<XHMessageTextView>&) { return false; }
    virtual bool inputTextViewWillBeginEditing(const Ref<XHMessageTextView>&) { return false; }
    virtual bool didSendText(const std::string&) { return false; }
    virtual bool didStartRecordingVoiceAction(const Ref<UIView>&) { return false; }
    virtual bool didCancelRecordingVoiceAction(const Ref<UIView>&) { return false; }
    virtual bool didFinishRecoingVoiceAction(const Ref<UIView>&) { return false; }
    virtual bool didDragOutsideAction(const Ref<UIView>&) { return false; }
    virtual bool didDragInsideAction(const Ref<UIView>&) { return false; }
};

class VXAnswerMessageToolBar : public QaInputBarBase {
public:
    static constexpr CGFloat kPanelHeight = 90;
    static constexpr long kStyleChangeTag = 0;
    static constexpr long kMoreTag = 2;

    explicit VXAnswerMessageToolBar(CGRect frame);
    ~VXAnswerMessageToolBar() override;
    void didInit() override;

    Weak<VXAnswerMessageToolBarDelegate> delegate;
    Ref<UIButton> styleChangeButton, moreButton, recordButton;
    Ref<UIView> moreView, recordView, activityButtomView;
    double version = 7.0;

    void willMoveToSuperview(const Ref<UIView>& newSuperview) override;

    void regeditKeyboardNotification();
    void unRegeditKeyboardNotification();
    bool endEditing(bool force);
    void willShowBottomView(const Ref<UIView>& view, double duration);
    void willShowBottomHeight(CGFloat bottomHeight, double duration, long curve, std::function<void(bool)> completion);
    void willShowKeyboardFromFrame(CGRect beginFrame, CGRect toFrame, double duration, long curve);
    void buttonAction(const Ref<UIButton>& button);

    void recordButtonTouchDown();
    void recordButtonTouchUpOutside();
    void recordButtonTouchUpInside();
    void recordDragOutside();
    void recordDragInside();
    void cancelTouchRecord();
    void sendFace();
    void sendEmjFace(const std::string& text);
    void keyboardWillChangeFrame(const NSNotification& notification);

    bool textViewShouldBeginEditing(const Ref<UITextView>& textView) override;

protected:
    bool sendText(const std::string& text) override;
    void heightChanged(CGFloat height) override;
    void editingBegan() override;

private:
    void setUpSubviews();
    bool built_ = false;
};
