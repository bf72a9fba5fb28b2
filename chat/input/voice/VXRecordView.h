#pragma once
// The recording view in the middle of the chat while the finger holds "按住说话": elapsed
// seconds on a white face over a ring that follows the sound level, a countdown in the last
// ten seconds, and the hint to slide up to cancel (or, outside the button, to let go).

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class VXRecordViewDelegate {
public:
    virtual ~VXRecordViewDelegate() = default;
    // The sound level, 0 (silence) to 1.
    virtual double getAudioMeter() = 0;
};

class VXRecordView : public UIView {
public:
    static constexpr const char* kSlideUpHint = " 手指上滑，取消发送 ";
    static constexpr const char* kLetGoHint = " 松开手指，取消发送 ";
    static constexpr double kTick = 0.2;

    using UIView::UIView;
    ~VXRecordView() override;
    void didInit() override;

    Ref<UIView> recordView, roundView, showView;
    Ref<UIImageView> recordAnimationView;
    Ref<UILabel> tLable, countdownLable, textLabel;
    double timelength = 0;
    Ref<NSTimer> timer;
    Weak<VXRecordViewDelegate> delegate;

    void recordButtonTouchDown();
    void recordButtonTouchUpInside();
    void recordButtonTouchUpOutside();
    void recordButtonDragInside();
    void recordButtonDragOutside();
    void setVoiceImage();

private:
    static constexpr long kTicksPerSecond = 5;
    void stopTimer();
    long ticks_ = 0;
};
