#pragma once
// The input strip of the chat: voice/keyboard toggle, a growing text field, emoji and more
// toggles over a bottom slot the keyboard takes. Sends text and typed emoji through the
// sender; tells its owner each new height; a forbidden state shows one button instead.

#include <optional>
#include <string>

#include "chat/input/VXChatInputBaseViewController.h"
#include "chat/input/voice/VXRecordView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/editing/UITextView.h"
#include "platform/uikit/controllers/UIViewController.h"

// A text view that draws its placeholder while empty.
class VXMessageTextView : public UITextView {
public:
    using UITextView::UITextView;
    void didInit() override;
    const std::string& placeHolder() const { return placeHolder_; }
    void setPlaceHolder(const std::string& text);
    void setText(const std::string& text) override;
    static unsigned long maxCharactersPerLine() { return 33; }

private:
    void updatePlaceholder();
    Ref<UILabel> placeholderLabel_;
    std::string placeHolder_;
};

class VXChatInputEmojiViewController;
class VXChatInputMoreViewController;
class VXChatDraft;
class VXAudioBufferRecorder;

class VXChatInputBarViewController : public VXChatInputBaseViewController,
                                     public UITextViewDelegate,
                                     public VXChatInputProtocol,
                                     public VXRecordViewDelegate {
public:
    static constexpr CGFloat kMinTextHeight = 36;
    static constexpr unsigned long kMaxTextLength = 2000;
    static CGFloat defaultHeight() { return 48; }

    explicit VXChatInputBarViewController(const Ref<VXChatInfo>& chatInfo) : VXChatInputBaseViewController(chatInfo) {}
    ~VXChatInputBarViewController() override;
    void didInit() override;

    Ref<UIView> toolbarView;
    Ref<UIButton> styleChangeButton, faceButton, moreButton, recordButton;
    Ref<VXMessageTextView> inputTextView;
    CGFloat maxTextInputViewHeight() const { return maxTextInputViewHeight_; }
    void setMaxTextInputViewHeight(CGFloat height) { maxTextInputViewHeight_ = std::min<CGFloat>(height, 84); }
    CGFloat previousTextViewContentHeight = kMinTextHeight;
    Ref<UIView> activityButtomView;
    Ref<VXChatInputEmojiViewController> emojiViewController();
    Ref<VXChatInputMoreViewController> moreViewController();
    // From a panel: it leaves for the picker, so keyboard and panels close.
    void chatInputDidEndEdit() override;
    Ref<VXChatDraft> draft;
    bool isTextEdit = false;
    bool isAppear = false;

    bool forbidInput() const { return forbidInput_; }
    void setForbidInput(bool forbid);
    void setForbidInputMsg(const std::optional<std::string>& message);
    Ref<UIView> forbidView();

    bool endEditing(bool force);
    void buttonAction(const Ref<UIButton>& button);
    void willShowInputTextViewToHeight(CGFloat height);
    void willShowBottomHeight(CGFloat height, double duration);
    // Puts a panel's view in the slot below the toolbar (null empties it).
    void willShowBottomView(const Ref<UIView>& view);
    void saveToDraftWithContent(const std::string& text);
    CGFloat getTextViewContentH(const Ref<UITextView>& textView);
    // The Send key: trims, checks and sends; the field empties after a send.
    void sendCurrentText();

    // --- voice input: hold "按住说话" to record, let go on it to send (more than one whole
    // second), let go outside to throw the clip away
    static constexpr int64_t kMinRecordSeconds = 1;
    static constexpr double kMaxRecordSeconds = 60;
    static constexpr const char* kRecordTooShort = "录制时间太短";
    Ref<VXRecordView> recordView();
    Ref<VXAudioBufferRecorder> recorder();
    // Without making them.
    Ref<VXRecordView> recordViewIfMade() const { return recordView_; }
    Ref<VXAudioBufferRecorder> recorderIfMade() const { return recorder_; }
    void vxrv_setupRecordView(const Ref<UIButton>& button);
    // The recording view goes (its timer stops); the recorder is not told.
    void vxrv_cancelTouchRecordView();
    void cancelTouchRecord() { vxrv_cancelTouchRecordView(); }
    void recordButtonTouchDown();
    void recordDragOutside();
    void recordDragInside();
    void recordButtonTouchUpInside();
    void recordButtonTouchUpOutside();
    double getAudioMeter() override;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    bool textViewShouldBeginEditing(const Ref<UITextView>& textView) override;
    void textViewDidBeginEditing(const Ref<UITextView>& textView) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
    void textViewDidEndEditing(const Ref<UITextView>& textView) override;

private:
    void keyboardWillChangeFrame(const struct NSNotification& note);
    void takeSlotViewAway();
    CGFloat maxTextInputViewHeight_ = 84;
    bool forbidInput_ = false;
    Ref<UIView> forbidView_;
    Ref<UIButton> forbidButton_;
    Ref<NSObject> keyboardObserver_, backgroundObserver_;
    Ref<VXChatInputEmojiViewController> emojiViewController_;
    Ref<VXChatInputMoreViewController> moreViewController_;
    Ref<VXRecordView> recordView_;
    Ref<VXAudioBufferRecorder> recorder_;
};
