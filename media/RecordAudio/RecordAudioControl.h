#pragma once
// The record-and-send card: record a clip of limited length (8000 Hz), listen to it, record
// again, send it. States: 0 ready, 1 recording, 2 recorded, 3 playing the clip.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "platform/foundation/coding/Json.h"
#include "platform/media/AVAudioPlayer.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"

class RecordAudioControl;
class VXTimer;

class RecordAudioControlDelegate {
public:
    virtual ~RecordAudioControlDelegate() = default;
    virtual void recordAudioControl_closeBtnAction(const Ref<RecordAudioControl>&, const Ref<NSObject>&) {}
    virtual void recordAudioControl_upload(const Ref<RecordAudioControl>&, const Json& result) { (void)result; }
};

class RecordAudioControl : public UIControl, public AVAudioPlayerDelegate {
public:
    enum : uint64_t { kReady = 0, kRecording = 1, kRecorded = 2, kPlaying = 3 };

    using UIControl::UIControl;
    void didInit() override;
    ~RecordAudioControl() override;

    int max_time() const { return max_time_; }
    void setMax_time(int seconds);
    uint64_t actionStatus() const { return actionStatus_; }
    void setActionStatus(uint64_t status);

    std::optional<std::string> filePath;
    int64_t timeLength = 0;
    int64_t timeTmpLength = 90;
    Weak<RecordAudioControlDelegate> delegate;
    // Random whole numbers 0…9 for the halo's jitter; tests may fix them.
    std::function<int()> jitter;

    Ref<VXAudioBufferRecorder> audioRecorder();
    Ref<AVAudioPlayer> audioPlayer;

    Ref<UIView> tabBar, recordContainView, actionView;
    Ref<UIView> swipAnimationView;
    Ref<UIButton> playerBtn, closeBtn, retryBtn, sendBtn;
    Ref<UIImageView> voiceLevel;
    Ref<UILabel> voiceLabel, tapLabel;

    // Buttons.
    void actionBtnAction();
    void closeBtnAction();
    void retryBtnAction();
    void sendBtnAction();

    void startRecord();
    void stopRecord();
    void cancleRecord();
    void playAudio();
    void stopPlayAudio();
    void playerAudio(const std::string& path);
    void clearAudio();
    void clear();
    bool canRecord();
    void uploadAudio(const std::string& path, int64_t length);
    void deallocRelese();

    void vTimerEvent();
    void tTimerEvent();
    void setRecordVoiceImage();
    void setPlayVoiceImage();

    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& player, bool flag) override;

private:
    void startSampleRate();
    void stopSampleRate();
    void startTiming();
    void stopTiming();
    void writeSecondsLabel();
    void recorderFinished(const std::string& text, int64_t seconds, bool ok, bool encoded);

    static constexpr float kRecordSampleRate = 8000.0f;
    int max_time_ = 90;
    uint64_t actionStatus_ = kReady;
    Ref<VXAudioBufferRecorder> recorder_;
    Ref<VXTimer> vTimer_, tTimer_;
};
