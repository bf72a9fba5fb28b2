/*
 * Records the microphone as 16-bit mono PCM and compresses it to an MP3 file while the recording
 * runs. Filled buffers arrive in inputCallback, are copied and go to the serial lameQueue_, where
 * the clip's Encoder writes them; time checks and failure reports go to the main queue. Posting
 * order on the serial queue is the order of work: open, samples, close. A clip stopped normally
 * reports through finishCallback twice, first when capture ends and again when the file is
 * complete. The recorder must be owned by a shared pointer, because its blocks depend on weak and
 * shared references to it.
 */
#include "media/AudioLib/VXAudioBufferRecorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "foundation/permissions/JLMicrophonePermission.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/media/AVAudioSession.h"
#include "platform/media/codecs/LameFunctions.h"

namespace {
// A refusal made earlier in the system settings.
constexpr long kPermissionRefusedInSettings = 44;
// The reason a clip reports when its encoder cannot be made (the codecs' module is missing, or
// LAME refuses the format).
constexpr const char* kNoEncoder = "无法创建MP3编码器";
}  // namespace

// One clip's file and encoder. A fresh LAME context per clip keeps every file an independent
// MP3 stream; the steps of a clip share this object, so whatever outlives the recorder still
// finds it, and the last step to let go closes what is open.
struct VXAudioBufferRecorder::Encoder {
    Encoder(int sampleRate, int quality, std::shared_ptr<std::atomic<bool>> finished)
        : sampleRate(sampleRate),
          quality(quality),
          finished(std::move(finished)) {}
    ~Encoder() { close(false); }

    // Returns false only when the file cannot be opened. A missing encoder still returns true but
    // leaves its reason in `problem`, so the clip fails at its first samples, through encode.
    bool open(const std::string& path) {
        file = std::fopen(path.c_str(), "wb");
        if (!file) {
            problem = std::strerror(errno);
            return false;
        }
        mp3 = LameFunctions::opened();
        lame = mp3 ? mp3->lame_init() : nullptr;
        if (lame) {
            mp3->lame_set_in_samplerate(lame, sampleRate);
            mp3->lame_set_num_channels(lame, 1);
            mp3->lame_set_mode(lame, JOINT_STEREO);  // with one input channel LAME writes mono
            mp3->lame_set_brate(lame, 128);
            mp3->lame_set_quality(lame, quality);
            // A refused format is treated like a missing encoder: the context is closed and
            // cleared, so close() will not release it a second time.
            if (mp3->lame_init_params(lame) < 0) {
                mp3->lame_close(lame);
                lame = nullptr;
            }
        }
        if (!lame) problem = kNoEncoder;
        return true;
    }
    // False, with the reason, when the samples did not reach the file: it could not be opened,
    // no encoder could be made for it, or the bytes could not all be written.
    bool encode(const std::vector<int16_t>& samples, std::string* why) {
        // An empty `problem` means that both the file and the LAME context exist, so the code
        // below uses them unchecked. This relies on open having run first on the queue.
        if (!problem.empty()) {
            *why = problem;
            return false;
        }
        // This is LAME's worst-case output size, 1.25 bytes per sample plus 7200. For 1600 samples
        // that is 2000 + 7200 = 9200 bytes.
        std::vector<unsigned char> out(size_t(1.25 * double(samples.size())) + 7200);
        int n = mp3->lame_encode_buffer(lame, samples.data(), nullptr, int(samples.size()), out.data(), int(out.size()));
        // Zero is normal: LAME holds samples back until it has a full frame, and they come out
        // with a later call or the flush.
        if (n <= 0) return true;  // a negative count writes nothing
        // A short write, for example on a full disk, counts as a failure even if some bytes were
        // written.
        if (std::fwrite(out.data(), 1, size_t(n), file) == size_t(n)) return true;
        *why = std::strerror(errno);
        return false;
    }
    // Flushing writes the samples LAME still holds, so a normal stop passes true, while
    // cancelling, failed starts and destruction pass false and drop that tail. Handles are cleared
    // after release, which makes a second call, such as the destructor's, do nothing.
    void close(bool flush) {
        if (file) {
            if (flush && lame) {
                unsigned char out[7200];
                int n = mp3->lame_encode_flush(lame, out, int(sizeof out));
                if (n > 0) std::fwrite(out, 1, size_t(n), file);
            }
            std::fclose(file);
            file = nullptr;
        }
        if (lame) {
            mp3->lame_close(lame);
            lame = nullptr;
        }
    }

    int sampleRate;
    int quality;
    // Shared with the recorder, so a block that outlives it can still set the flag.
    std::shared_ptr<std::atomic<bool>> finished;
    FILE* file = nullptr;
    const LameFunctions* mp3 = nullptr;  // set with `lame`
    lame_t lame = nullptr;
    std::string problem;  // why no sample can be encoded, from the opening
    // Set on the encoding queue at the first failed write. Later sample blocks of the same clip
    // then return early, and the failure is reported once.
    bool failed = false;
};

// Estimates by the size of raw 16-bit mono samples, not of the MP3. At 8000 Hz a second takes
// 16000 bytes, so 1,600,000 free bytes give 100 seconds. An unreadable volume or a rate of zero or
// less gives 0.
int64_t VXAudioBufferRecorder::secondsThatFit(double sampleRate) {
    std::error_code ec;
    auto space = std::filesystem::space(NSTemporaryDirectory(), ec);
    if (ec || sampleRate <= 0) return 0;
    return int64_t(double(space.available) / (sampleRate * sizeof(int16_t)));
}

VXAudioBufferRecorder::VXAudioBufferRecorder(float rate) {
    // The sizes depend on each other: one channel of 16 bits makes a 2-byte frame, and
    // uncompressed PCM has one frame per packet. The encoder is set to one channel and takes
    // int16_t samples, so a change here must be matched there.
    auto& f = aqc_.mDataFormat;
    f.mSampleRate = rate;
    f.mFormatID = kAudioFormatLinearPCM;
    f.mFormatFlags = kLinearPCMFormatFlagIsSignedInteger | kLinearPCMFormatFlagIsPacked;
    f.mBytesPerPacket = 2;
    f.mFramesPerPacket = 1;
    f.mBytesPerFrame = 2;
    f.mChannelsPerFrame = 1;
    f.mBitsPerChannel = 16;
    // LAME's scale runs from 0, best and slowest, to 9, so slower devices get the cheaper setting.
    lameQuality_ = UIDevice_VXCFIdentifier::vxcf_isLowDevice() ? 5 : 2;
    lameQueue_ = dispatch_queue_create(kVXAudioBufferRecorderQueueLabel, DISPATCH_QUEUE_SERIAL);
    lameFinish_ = std::make_shared<std::atomic<bool>>(true);
}

// The weak reference cannot be taken in the constructor, where no shared pointer owns the object
// yet.
void VXAudioBufferRecorder::didInit() { weak_ = weakSelf<VXAudioBufferRecorder>(); }

VXAudioBufferRecorder::~VXAudioBufferRecorder() {
    // The input queue holds a plain pointer to this recorder: it goes first.
    _stopRecord();
    // Closing on the encoding queue puts it behind any block still using the file. The block holds
    // the encoder itself, not the recorder, which is already going away.
    if (auto enc = std::move(encoder_)) dispatch_async(lameQueue_, [enc] { enc->close(false); });
}

bool VXAudioBufferRecorder::isLameFinish() const { return *lameFinish_; }

// The answer may come after the recorder is gone, so only a weak reference waits for it.
// Completion gets false both for a refusal and for a vanished recorder; otherwise _startRecord
// passes on the outcome.
void VXAudioBufferRecorder::startRecord(std::function<void(bool)> completion) {
    Weak<VXAudioBufferRecorder> weak = weak_;
    auto permission = JLMicrophonePermission::sharedInstance();
    permission->authorize([weak, completion, permission](bool granted, const Ref<NSError>& error) {
        auto self = weak.lock();
        if (granted && self) {
            self->_startRecord(completion);
            return;
        }
        if (!granted && error && error->code == kPermissionRefusedInSettings) permission->displayReenableAlert();
        if (completion) completion(false);
    });
}

void VXAudioBufferRecorder::_startRecord(std::function<void(bool)> completion) {
    aqc_.run = 1;
    auto session = AVAudioSession::sharedInstance();
    session->setCategory(AVAudioSessionCategoryPlayAndRecord);
    // Play-and-record otherwise sends sound to the phone's earpiece, so the output is moved to the
    // loudspeaker.
    session->overrideOutputAudioPort(AVAudioSessionPortOverrideSpeaker);
    session->setActive(true);
    isActive_ = true;

    recordedTmpFile = newClipPath("mp3");
    auto enc = std::make_shared<Encoder>(int(sampleRate()), lameQuality_, lameFinish_);
    encoder_ = enc;
    std::string path = recordedTmpFile;
    // Posted before the audio queue starts, so the file is open before the first sample block
    // runs.
    dispatch_async(lameQueue_, [enc, path] {
        *enc->finished = false;
        if (!enc->open(path)) NSLog("录音文件打开失败 {} {}", path, std::strerror(errno));
    });

    // With no run loop given, the callback runs on the audio queue's own thread. The buffers must
    // be enqueued before the start, as the queue has nothing to fill without them.
    OSStatus status = AudioQueueNewInput(&aqc_.mDataFormat, inputCallback, this, nullptr, nullptr, 0, &aqc_.queue);
    if (status == 0) {
        for (auto& buffer : aqc_.mBuffers) {
            AudioQueueAllocateBuffer(aqc_.queue, uint32_t(aqc_.frameSize), &buffer);
            AudioQueueEnqueueBuffer(aqc_.queue, buffer, 0, nullptr);
        }
        status = AudioQueueStart(aqc_.queue, nullptr);
    }
    if (status != 0) {
        // Nothing of the failed start stays held: queue, session and the empty file go.
        _stopRecord();
        encoder_.reset();
        // The opening block may still be pending, so closing and deleting wait behind it on the
        // same queue. Deleting here directly could come first and leave the file behind.
        dispatch_async(lameQueue_, [enc, path] {
            enc->close(false);
            std::remove(path.c_str());
            *enc->finished = true;
        });
        if (finishCallback) finishCallback(fmt::format("录音失败 错误code：{}", status), 0, false, false);
        if (completion) completion(false);
        return;
    }
    recordTime_ = 0;
    if (completion) completion(true);
}

void VXAudioBufferRecorder::inputCallback(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer,
                                          const AudioTimeStamp* start, uint32_t packets, const AudioStreamPacketDescription*) {
    auto* self = static_cast<VXAudioBufferRecorder*>(user);
    // Stopping hands back the outstanding buffers through this callback. Once run is 0 they are
    // neither encoded nor enqueued again.
    if (self->aqc_.run == 0) return;  // the queue drains
    // The buffer's start position in samples becomes whole seconds, rounded down: 12000 samples at
    // 8000 Hz are 1.5 seconds and give 1.
    self->recordTime_ = int64_t(start->mSampleTime / self->sampleRate());
    if (packets > 0) self->processAudioBuffer(buffer);
    AudioQueueEnqueueBuffer(queue, buffer, 0, nullptr);
}

void VXAudioBufferRecorder::processAudioBuffer(AudioQueueBufferRef buffer) {
    Weak<VXAudioBufferRecorder> weak = weak_;
    // The time check may stop the recording and calls the owner's callbacks, so it moves from the
    // audio thread to the main one.
    dispatch_async(dispatch_get_main_queue(), [weak] {
        if (auto self = weak.lock()) self->timerAction();
    });
    const auto* data = static_cast<const int16_t*>(buffer->mAudioData);
    // The samples are copied because inputCallback gives the buffer back for refilling right after
    // this call, before the encoding block may have run. A buffer of 3200 bytes holds 3200 / 2 =
    // 1600 samples.
    std::vector<int16_t> samples(data, data + buffer->mAudioDataByteSize / aqc_.mDataFormat.mBytesPerFrame);
    auto enc = encoder_;
    dispatch_async(lameQueue_, [weak, enc, samples = std::move(samples)] {
        if (weak.expired() || enc->failed) return;
        std::string reason;
        if (enc->encode(samples, &reason)) return;
        enc->failed = true;
        dispatch_async(dispatch_get_main_queue(), [weak, reason] {
            if (auto self = weak.lock()) self->encodingFailed(reason);
        });
    });
}

void VXAudioBufferRecorder::timerAction() {
    // Checks posted before a stop may still arrive after it.
    if (!isActive_) return;
    // A duration of zero or less means no limit. With a limit of 60, the first check that sees
    // recordTime_ at 60 stops the clip and skips the progress callback.
    if (duration > 0 && double(recordTime_) >= duration) {
        stopRecord();
        return;
    }
    if (remainingCallback) remainingCallback(double(recordTime_));
}

// The first report has false as its last argument because the MP3 is not finished yet. _stopLame
// sends the second, with true, after the flush, so the file should be read only then.
void VXAudioBufferRecorder::stopRecord() {
    _stopRecord();
    if (finishCallback) finishCallback(recordedTmpFile, recordTime_, true, false);
    _stopLame();
}

// Capture stops first so that no new samples are queued behind the close. finishCallback is not
// called for a cancelled clip.
void VXAudioBufferRecorder::cancelRecord() {
    _stopRecord();
    if (auto enc = encoder_) dispatch_async(lameQueue_, [enc] { enc->close(false); });
}

// Can be called repeatedly: the null queue and the cleared isActive_ turn a second call into a
// no-op, which the destructor relies on after a normal stop. The run flag is cleared before the
// queue stops, so buffers returned by the stop are ignored.
void VXAudioBufferRecorder::_stopRecord() {
    aqc_.run = 0;
    if (aqc_.queue) {
        AudioQueueStop(aqc_.queue, true);
        AudioQueueDispose(aqc_.queue, true);
        aqc_.queue = nullptr;
        for (auto& buffer : aqc_.mBuffers) buffer = nullptr;
    }
    if (isActive_) {
        AVAudioSession::sharedInstance()->setActive(false);
        isActive_ = false;
    }
}

// Path and seconds are copied now, so the later report describes this clip even if another has
// begun. The strong reference also keeps sample blocks queued earlier from finding the recorder
// expired, so they are encoded before the flush.
void VXAudioBufferRecorder::_stopLame() {
    auto self = std::static_pointer_cast<VXAudioBufferRecorder>(shared_from_this());
    auto enc = encoder_;
    auto finished = lameFinish_;
    std::string path = recordedTmpFile;
    int64_t seconds = recordTime_;
    // The recorder is handed on to the main-thread report, so it is never released on its own
    // encoding queue.
    dispatch_async(lameQueue_, [self = std::move(self), enc, finished, path, seconds]() mutable {
        if (enc) enc->close(true);
        *finished = true;
        dispatch_async(dispatch_get_main_queue(), [self = std::move(self), path, seconds] {
            if (self->finishCallback) self->finishCallback(path, seconds, true, true);
        });
    });
}

void VXAudioBufferRecorder::encodingFailed(const std::string& reason) {
    _stopRecord();
    _stopLame();
    if (finishCallback) finishCallback(fmt::format("转码失败 原因：{}", reason), 0, false, false);
}

// Does nothing without a queue, and each start creates a new one, so metering has to be switched
// on again after every successful start.
void VXAudioBufferRecorder::enableLevelMetering(bool enable) {
    if (!aqc_.queue) return;
    uint32_t on = enable ? 1 : 0;
    AudioQueueSetProperty(aqc_.queue, kAudioQueueProperty_EnableLevelMetering, &on, sizeof on);
}

double VXAudioBufferRecorder::audioMeter() {
    AudioQueueLevelMeterState levels[1];
    uint32_t size = sizeof levels;
    OSStatus status = aqc_.queue ? AudioQueueGetProperty(aqc_.queue, kAudioQueueProperty_CurrentLevelMeter, levels, &size)
                                 : OSStatus(kAudioQueueErr_InvalidRunState);
    if (status != 0) {
        NSLog("NoiseLeveMeter>>takeSample - AudioQueueGetProperty(CurrentLevelMeter) returned {}", status);
        return 0;
    }
    // The call sets size to the bytes it filled in, which gives the number of channels to average.
    // With none, 0 is returned instead of dividing by zero.
    size_t channels = size / sizeof(AudioQueueLevelMeterState);
    if (channels == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < channels; ++i) sum += levels[i].mPeakPower;
    return sum / double(channels);
}
