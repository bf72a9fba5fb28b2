/*
 * Records through the input queue from a simulated microphone and checks what its callback
 * receives. The fixture opens a queue with three buffers, moves the clock in small steps and waits
 * until the callback has gathered enough samples in a `Capture`, which a mutex guards. One test
 * carries the samples on through LAME into an MP3 file, one feeds the microphone from a WAV file
 * and reads the level meter, and one checks the codes for refused starts and formats. The queue
 * holds a pointer to the `Capture`, so it is disposed of before the fixture goes.
 */
#include <gtest/gtest.h>

#include <lame/lame.h>

#include <atomic>
#include <cmath>
#include <mutex>

#include "platform/foundation/storage/Settings.h"
#include "platform/media/AudioQueue.h"
#include "platform/media/capture/WavFile.h"
#include "platform/media/tests/MediaFiles.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/testing/PlatformTest.h"

namespace {
// A caller of the input queue as the voice recorder uses it: three buffers of 1000 bytes,
// each one copied and enqueued again at once.
struct Capture {
    // Guards `samples` and `sampleTimes`, which the callback fills while the test reads them.
    std::mutex mutex;
    std::vector<int16_t> samples;
    std::vector<double> sampleTimes;
    std::atomic<bool> keepGoing{true};

    static void callback(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer, const AudioTimeStamp* start,
                         uint32_t packets, const AudioStreamPacketDescription*) {
        auto* self = static_cast<Capture*>(user);
        {
            std::lock_guard lock(self->mutex);
            auto* data = static_cast<int16_t*>(buffer->mAudioData);
            // The format is 16-bit mono PCM, where a packet is one frame and a frame one sample,
            // so the packet count serves as the sample count.
            self->samples.insert(self->samples.end(), data, data + packets);
            self->sampleTimes.push_back(start->mSampleTime);
        }
        // Done after the lock is released, so the queue is not entered with the mutex held.
        // Without handing buffers back, recording would end after the three that `open` queued.
        if (self->keepGoing) AudioQueueEnqueueBuffer(queue, buffer, 0, nullptr);
    }
    size_t count() {
        std::lock_guard lock(mutex);
        return samples.size();
    }
};

// The sizes have to agree: one channel of 16 bits makes 2 bytes a frame, and one frame a packet
// makes 2 bytes a packet.
AudioStreamBasicDescription monoPCM(double rate) {
    AudioStreamBasicDescription f;
    f.mSampleRate = rate;
    f.mFormatID = kAudioFormatLinearPCM;
    f.mFormatFlags = kLinearPCMFormatFlagIsSignedInteger | kLinearPCMFormatFlagIsPacked;
    f.mBytesPerPacket = 2;
    f.mFramesPerPacket = 1;
    f.mBytesPerFrame = 2;
    f.mChannelsPerFrame = 1;
    f.mBitsPerChannel = 16;
    return f;
}

class AudioQueueTest : public PlatformTest {
protected:
    Capture capture;
    AudioQueueRef queue = nullptr;

    // Returns the first non-zero status, from making the queue or from starting it. The buffers
    // are queued before the start, so the first samples have somewhere to go; 1000 bytes hold 500
    // samples, 62.5 ms at 8000 Hz.
    OSStatus open(double rate) {
        auto format = monoPCM(rate);
        OSStatus s = AudioQueueNewInput(&format, Capture::callback, &capture, nullptr, nullptr, 0, &queue);
        if (s) return s;
        for (int i = 0; i < 3; ++i) {
            AudioQueueBufferRef b;
            AudioQueueAllocateBuffer(queue, 1000, &b);
            AudioQueueEnqueueBuffer(queue, b, 0, nullptr);
        }
        return AudioQueueStart(queue, nullptr);
    }
    // Lets `seconds` of clock pass in buffer-sized steps and waits for the callbacks.
    void record(double seconds, size_t expectSamples) {
        // The clock moves in whole steps and can overshoot: 2.01 seconds take 41 steps, 2.05
        // seconds. The small margin keeps rounding in the sum from adding a step.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) advance(0.05);
        ASSERT_TRUE(runUntil([&] { return capture.count() >= expectSamples; }));
    }
    void TearDown() override {
        // Must come before the fixture's members are destroyed, because the callback writes into
        // `capture`. The queue is null when it could not be made.
        if (queue) AudioQueueDispose(queue, true);
        PlatformTest::TearDown();
    }
};

TEST_F(AudioQueueTest, RecordedClipEncodedToMP3ReadsBackWithItsDurationRateAndOneChannel) {
    ASSERT_EQ(open(8000), 0);
    // 2.05 seconds at 8000 Hz are 16400 samples, which fill 32 buffers of 500; the 400 left over
    // never fill one, hence exactly 16000 after the stop.
    record(2.01, 16000);
    AudioQueueStop(queue, true);
    size_t atStop = capture.count();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(capture.count(), atStop);  // nothing after the stop
    EXPECT_EQ(atStop, 16000u);
    // Each buffer's time is the index of its first sample, 0, 500, 1000 and so on, so a lost or
    // repeated buffer would break the row.
    for (size_t i = 0; i < capture.sampleTimes.size(); ++i) EXPECT_EQ(capture.sampleTimes[i], 500.0 * double(i));

    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, 8000);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 2);
    ASSERT_EQ(lame_init_params(lame), 0);
    // LAME's worst case for one encode call is 1.25 times the samples plus 7200 bytes, here 27200;
    // the second 7200 is room for the flush.
    std::vector<unsigned char> mp3(size_t(1.25 * double(atStop) + 7200) + 7200);
    int n = lame_encode_buffer(lame, capture.samples.data(), nullptr, int(atStop), mp3.data(), int(mp3.size()));
    // A negative result is an error code, and `n` is used below as an offset into the buffer.
    ASSERT_GE(n, 0);
    // Writes out the frames LAME still holds back; without it the end of the recording would be
    // missing.
    int m = lame_encode_flush(lame, mp3.data() + n, int(mp3.size()) - n);
    lame_close(lame);
    std::string path = home() + "/clip.mp3";
    FILE* f = fopen(path.c_str(), "wb");
    fwrite(mp3.data(), 1, size_t(n + m), f);
    fclose(f);

    auto probe = MediaFiles::probe(path);
    // Two seconds of sound plus the encoder's delay and its last frame's padding.
    EXPECT_GE(probe.duration, 2.0);
    EXPECT_LT(probe.duration, 2.35);
    EXPECT_EQ(probe.sampleRate, 8000);
    EXPECT_EQ(probe.channels, 1);
}

TEST_F(AudioQueueTest, MicrophoneFromAWavFileAndItsPeakLevel) {
    // A stereo 16 kHz file of a constant level is mixed to mono and resampled to 44.1 kHz.
    std::string wav = home() + "/mic.wav";
    // 32000 interleaved samples are 16000 stereo frames, one second at 16 kHz.
    ASSERT_TRUE(WavFile::write(wav, std::vector<int16_t>(32000, 8192), 16000, 2));
    Settings::shared()->set("media.microphoneFile", wav);
    ASSERT_EQ(open(44100), 0);
    uint32_t on = 1;
    ASSERT_EQ(AudioQueueSetProperty(queue, kAudioQueueProperty_EnableLevelMetering, &on, 4), 0);
    // 0.1 seconds at 44100 Hz are 4410 samples, which fill eight buffers of 500.
    record(0.1, 4000);
    AudioQueueLevelMeterState level[1];
    uint32_t size = sizeof level;
    ASSERT_EQ(AudioQueueGetProperty(queue, kAudioQueueProperty_CurrentLevelMeter, level, &size), 0);
    // Full scale is 32768, and 8192 / 32768 = 0.25.
    EXPECT_NEAR(level[0].mPeakPower, 0.25, 1e-3);
    std::lock_guard lock(capture.mutex);
    // Mixing two equal channels and interpolating between equal samples both leave the value as it
    // was, so any other number points to an error in one of them.
    EXPECT_TRUE(std::all_of(capture.samples.begin(), capture.samples.end(), [](int16_t s) { return s == 8192; }));
}

TEST_F(AudioQueueTest, StartStatusCodes) {
    PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationDenied;
    EXPECT_EQ(open(8000), kAudioQueueErr_CannotStart);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(capture.count(), 0u);

    auto stereo = monoPCM(8000);
    stereo.mChannelsPerFrame = 2;
    AudioQueueRef other = nullptr;
    EXPECT_EQ(AudioQueueNewInput(&stereo, Capture::callback, &capture, nullptr, nullptr, 0, &other),
              kAudioFormatUnsupportedDataFormatError);
    EXPECT_EQ(other, nullptr);

    // Metering read before it is switched on fails, as the recorder's level poll expects.
    AudioQueueLevelMeterState level[1];
    uint32_t size = sizeof level;
    EXPECT_NE(AudioQueueGetProperty(queue, kAudioQueueProperty_CurrentLevelMeter, level, &size), 0);
}
}  // namespace
