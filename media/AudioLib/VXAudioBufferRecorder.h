#pragma once
// The voice recorder: 16-bit mono PCM from the audio input queue, encoded to MP3 with LAME
// while the user speaks. Capture runs on the input queue's own thread, which only copies
// each 500-sample buffer and hands it to the serial encoding queue; that queue alone touches
// the clip file and the encoder. Every report reaches the finish callback:
//
//   stopRecord (or the limit)         caller's thread  (path, seconds, true, false)
//   the clip file is complete         main             (path, seconds, true, true)
//   the input queue fails to start    caller's thread  ("录音失败 错误code：%d", 0, false, false)
//   writing the clip fails            main             ("转码失败 原因：%@", 0, false, false)
//
// cancelRecord ends capture without any report.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "media/AudioLib/VXRecordAudio.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/media/AudioQueue.h"

inline constexpr const char* kVXAudioBufferRecorderQueueLabel = "com.vexo.audioBufferRecorder.lame";

class VXAudioBufferRecorder : public VXRecordAudio {
public:
    // The capture state as the input queue sees it.
    struct AQCallbackStruct {
        AudioStreamBasicDescription mDataFormat;
        AudioQueueRef queue = nullptr;
        AudioQueueBufferRef mBuffers[3] = {nullptr, nullptr, nullptr};
        uint64_t frameSize = 1000;  // bytes per queue buffer: 500 samples
        std::atomic<int> run{0};
    };

    VXAudioBufferRecorder() : VXAudioBufferRecorder(44100) {}
    explicit VXAudioBufferRecorder(float sampleRate);
    ~VXAudioBufferRecorder() override;
    void didInit() override;

    // Asks for the microphone, then starts a new clip; the completion says whether capture
    // started.
    void startRecord(std::function<void(bool started)> completion);
    void stopRecord();
    void cancelRecord();
    bool isRecording() const { return isActive_; }
    void enableLevelMetering(bool enable);
    // Mean of the channels' linear peaks, 0…1; 0 when the level cannot be read.
    double audioMeter();
    double sampleRate() const { return aqc_.mDataFormat.mSampleRate; }
    int64_t recordTime() const { return recordTime_; }
    // True when no clip file is being written.
    bool isLameFinish() const;
    // The LAME quality the clips are encoded with (5 on a low-end device, else 2).
    int lameQuality() const { return lameQuality_; }
    // The longest clip, in seconds, that the free space of the clips' folder holds at
    // `sampleRate` (counted as the 16-bit samples, more than their MP3 ever takes).
    static int64_t secondsThatFit(double sampleRate);

    struct Encoder;  // the clip file and LAME context, used on the encoding queue only

private:
    static void inputCallback(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer, const AudioTimeStamp* start,
                              uint32_t packets, const AudioStreamPacketDescription* descriptions);
    void _startRecord(std::function<void(bool)> completion);
    void processAudioBuffer(AudioQueueBufferRef buffer);
    void timerAction();
    void _stopRecord();
    void _stopLame();
    void encodingFailed(const std::string& reason);

    AQCallbackStruct aqc_;
    int lameQuality_ = 2;
    dispatch_queue_t lameQueue_;
    std::shared_ptr<Encoder> encoder_;  // the current clip's
    std::shared_ptr<std::atomic<bool>> lameFinish_;
    std::atomic<bool> isActive_{false};
    std::atomic<int64_t> recordTime_{0};
    Weak<VXAudioBufferRecorder> weak_;  // for steps posted from the capture thread
};
