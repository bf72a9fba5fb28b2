#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <regex>

#include "media/AudioLib/VXAudioBufferRecorder.h"
#include "media/AudioLib/VXRecordAudio.h"
#include "media/tests/MediaTestSupport.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"

namespace {

class RecorderTest : public PlatformTest {
protected:
    std::vector<Report> reports;
    std::vector<double> elapsed;

    void SetUp() override {
        PlatformTest::SetUp();
        PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationAuthorized;
    }

    Ref<VXAudioBufferRecorder> makeRecorder(float rate, double limit) {
        auto r = make<VXAudioBufferRecorder>(rate);
        r->duration = limit;
        r->finishCallback = [this](const std::string& text, int64_t s, bool ok, bool encoded) {
            reports.push_back({text, s, ok, encoded});
        };
        r->remainingCallback = [this](double s) { elapsed.push_back(s); };
        return r;
    }
    bool start(const Ref<VXAudioBufferRecorder>& r) {
        std::optional<bool> started;
        r->startRecord([&](bool ok) { started = ok; });
        EXPECT_TRUE(runUntil([&] { return started.has_value(); }));
        return started.value_or(false);
    }
    // Lets `seconds` of microphone time pass, waiting after each step until the main thread
    // has seen every buffer captured so far (or the recorder stopped itself).
    void pump(const Ref<VXAudioBufferRecorder>& r, double seconds) {
        double rate = r->sampleRate();
        size_t base = elapsed.size();
        for (double t = 0.05; t <= seconds + 1e-9; t += 0.05) {
            advance(0.05);
            // A buffer that ends exactly at this instant may fall due a rounding later.
            size_t buffers = size_t((t - 1e-4) * rate / 500);
            // Bounded: a late buffer only makes the clip a little shorter, which the checks allow.
            runUntil([&] { return !r->isRecording() || elapsed.size() - base >= buffers; }, 3);
            if (!r->isRecording()) return;
        }
    }
    bool waitEncoded(size_t count = 1) {
        return runUntil([&] {
            return std::count_if(reports.begin(), reports.end(), [](const Report& x) { return x.encoded; }) >= long(count);
        });
    }
};

class RecorderRateTest : public RecorderTest, public ::testing::WithParamInterface<float> {};

TEST_P(RecorderRateTest, TwoClipsInARowReportInOrderAndEachIsAnMP3OfItsRateAndLength) {
    float rate = GetParam();
    auto r = makeRecorder(rate, 60);
    EXPECT_EQ(r->lameQuality(), 2);
    ASSERT_TRUE(start(r));
    EXPECT_TRUE(r->isRecording());
    EXPECT_EQ(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryPlayAndRecord);
    EXPECT_EQ(AVAudioSession::sharedInstance()->outputPortOverride(), AVAudioSessionPortOverrideSpeaker);
    std::string first = r->recordedTmpFile;
    EXPECT_TRUE(std::regex_match(first, std::regex(".*/[0-9]+\\.mp3"))) << first;
    pump(r, 2.0);
    r->stopRecord();
    // The first report comes at once, on the caller's thread.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Report{first, 1, true, false}));
    EXPECT_FALSE(r->isRecording());
    EXPECT_FALSE(AVAudioSession::sharedInstance()->isActive());

    // The next clip starts before the first one is closed.
    ASSERT_TRUE(start(r));
    std::string second = r->recordedTmpFile;
    EXPECT_NE(second, first);
    ASSERT_TRUE(waitEncoded());
    EXPECT_EQ(reports[1], (Report{first, 1, true, true}));
    pump(r, 1.2);
    r->stopRecord();
    ASSERT_TRUE(waitEncoded(2));
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[2], (Report{second, 1, true, false}));
    EXPECT_EQ(reports[3], (Report{second, 1, true, true}));
    EXPECT_TRUE(r->isLameFinish());

    for (auto [path, seconds] : {std::pair{first, 2.0}, std::pair{second, 1.2}}) {
        auto probe = probeAudio(path);
        EXPECT_EQ(probe.codec, "mp3") << path;
        EXPECT_EQ(probe.sampleRate, long(rate)) << path;
        EXPECT_EQ(probe.channels, 1) << path;
        // The captured length, within a buffer, plus the encoder's delay and frame padding.
        EXPECT_GE(probe.duration, seconds - 0.07) << path;
        EXPECT_LT(probe.duration, seconds + 0.35) << path;
    }
}
INSTANTIATE_TEST_SUITE_P(Rates, RecorderRateTest, ::testing::Values(8000.0f, 44100.0f));

TEST_F(RecorderTest, StopsItselfAtTheLimitAndReportsElapsedWholeSeconds) {
    auto r = makeRecorder(8000, 2);
    ASSERT_TRUE(start(r));
    pump(r, 4);
    EXPECT_FALSE(r->isRecording());
    ASSERT_TRUE(waitEncoded());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (Report{r->recordedTmpFile, 2, true, false}));
    EXPECT_EQ(reports[1], (Report{r->recordedTmpFile, 2, true, true}));
    ASSERT_FALSE(elapsed.empty());
    EXPECT_EQ(elapsed.front(), 0);
    EXPECT_EQ(elapsed.back(), 1);
    // 16 buffers a second until the buffer that starts at the limit.
    EXPECT_EQ(elapsed.size(), 32u);
    // Nothing more once stopped, although buffers were still on their way.
    advance(1);
    runUntilIdle();
    EXPECT_EQ(reports.size(), 2u);
    auto probe = probeAudio(r->recordedTmpFile);
    EXPECT_GE(probe.duration, 2.0);
    EXPECT_LT(probe.duration, 2.0 + 0.0625 + 0.3);
}

TEST_F(RecorderTest, NoLimitWhenTheDurationIsZero) {
    auto r = makeRecorder(8000, 0);
    ASSERT_TRUE(start(r));
    pump(r, 3);
    EXPECT_TRUE(r->isRecording());
    EXPECT_TRUE(reports.empty());
    r->cancelRecord();
}

TEST_F(RecorderTest, CancelMakesNoReportAndReleasesTheSession) {
    auto r = makeRecorder(44100, 60);
    ASSERT_TRUE(start(r));
    pump(r, 0.5);
    r->cancelRecord();
    EXPECT_FALSE(r->isRecording());
    EXPECT_FALSE(AVAudioSession::sharedInstance()->isActive());
    advance(1);
    runUntilIdle();
    ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(r->recordedTmpFile); }));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(r->isLameFinish());
}

TEST_F(RecorderTest, StopOnARecorderThatNeverStartedReportsNoPathAndZero) {
    auto r = makeRecorder(8000, 60);
    r->stopRecord();
    ASSERT_TRUE(waitEncoded());
    EXPECT_EQ(reports, (std::vector<Report>{{"", 0, true, false}, {"", 0, true, true}}));
}

TEST_F(RecorderTest, ReleasedRightAfterStopStillCompletesTheClip) {
    auto r = makeRecorder(8000, 60);
    ASSERT_TRUE(start(r));
    pump(r, 1.1);
    std::string path = r->recordedTmpFile;
    r->stopRecord();
    r.reset();
    ASSERT_TRUE(waitEncoded());
    EXPECT_EQ(reports.back(), (Report{path, 1, true, true}));
    EXPECT_EQ(probeAudio(path).codec, "mp3");
}

TEST_F(RecorderTest, FailedStartReportsAndReleasesQueueSessionAndFile) {
    auto r = makeRecorder(0.5f, 60);  // a rate the input queue refuses
    EXPECT_FALSE(start(r));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (Report{"录音失败 错误code：1718449215", 0, false, false}));
    EXPECT_FALSE(r->isRecording());
    EXPECT_FALSE(AVAudioSession::sharedInstance()->isActive());
    ASSERT_TRUE(runUntil([&] { return r->isLameFinish(); }));
    EXPECT_FALSE(std::filesystem::exists(r->recordedTmpFile));
}

// A clip that cannot reach its file reports the encoding failure, then still closes as usual.
TEST_F(RecorderTest, AClipWhoseFileCannotBeOpenedReportsTheEncodingFailure) {
    std::filesystem::create_directories(VXRecordAudio::newClipPath("mp3"));  // the clip's path taken by a folder
    auto r = makeRecorder(8000, 60);
    ASSERT_TRUE(start(r));
    pump(r, 1);
    // The failure comes from the encoder's queue, whose first clip also opens the codecs: on a
    // busy machine it can come after the microphone time pumped here.
    EXPECT_TRUE(runUntil([&] { return !r->isRecording(); }));
    ASSERT_TRUE(waitEncoded());
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (Report{std::string("转码失败 原因：") + std::strerror(EISDIR), 0, false, false}));
    EXPECT_TRUE(reports[1].ok && reports[1].encoded);
    EXPECT_FALSE(AVAudioSession::sharedInstance()->isActive());
}

TEST_F(RecorderTest, RefusedMicrophoneStartsNothingAndReportsNothing) {
    PermissionProvider::forKind(PermissionKindMicrophone)->status = PlatformAuthorizationDenied;
    auto r = makeRecorder(8000, 60);
    EXPECT_FALSE(start(r));
    EXPECT_FALSE(r->isRecording());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(r->recordedTmpFile.empty());
}

TEST_F(RecorderTest, LevelOfTheMicrophoneOnceMeteringIsOn) {
    auto r = makeRecorder(8000, 60);
    EXPECT_EQ(r->audioMeter(), 0);  // not recording
    ASSERT_TRUE(start(r));
    r->enableLevelMetering(true);
    pump(r, 0.3);
    double level = r->audioMeter();
    EXPECT_GT(level, 0.1);
    EXPECT_LE(level, 1.0);
    r->cancelRecord();
}

}  // namespace
