/*
 * Drives the audio player over clips generated into the test's home directory and checks duration,
 * position and delegate events while the test moves the clock itself with `advance`. A shared
 * fixture makes the clips, opens the players and hands them one listener, whose event strings pile
 * up until a test clears them. Damaged, cut and missing files check the error paths, and the audio
 * session tests cover interruption, routing and activation. The last test leaves the moved clock
 * aside and waits in real time, because the sound device takes samples on its own thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/media/AVAudioPlayer.h"
#include "platform/media/AVAudioSession.h"
#include "platform/media/capture/WavFile.h"
#include "platform/media/tests/MediaFiles.h"
#include "platform/testing/PlatformTest.h"

namespace {
// Turns delegate calls into strings in the order they come, so one vector comparison checks which
// events came, how often and in what order.
class Listener : public NSObject, public AVAudioPlayerDelegate {
public:
    std::vector<std::string> events;
    void audioPlayerDidFinishPlaying_successfully(const Ref<AVAudioPlayer>& p, bool ok) override {
        events.push_back(std::string(ok ? "finished" : "failed") + "@" + std::to_string(p->currentTime()));
    }
    void audioPlayerDecodeErrorDidOccur_error(const Ref<AVAudioPlayer>&, const Ref<NSError>& e) override {
        events.push_back("decodeError:" + std::to_string(e->code));
    }
    void audioPlayerBeginInterruption(const Ref<AVAudioPlayer>&) override { events.push_back("interrupted"); }
};

// The fixture's one listener serves the players made through `player`, so a test that makes or
// replays several clears its events in between.
class AudioPlayerTest : public PlatformTest {
protected:
    Ref<Listener> listener = make<Listener>();

    // The options stay the same for different names, so the file name's extension is what picks
    // the format. A failed generation is recorded with EXPECT, since ASSERT cannot be used in a
    // function that returns a value, and the path is returned regardless.
    std::string clip(const std::string& name, double seconds = 1.5, const std::string& options = "-ac 1 -ar 44100") {
        std::string path = home() + "/" + name;
        EXPECT_TRUE(MediaFiles::make("sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds), options, path));
        return path;
    }
    // Returns null when the file does not open, with the reason in `error` if the caller passed
    // one; the delegate is set only on a player that exists.
    Ref<AVAudioPlayer> player(const std::string& path, Ref<NSError>* error = nullptr) {
        auto p = AVAudioPlayer::initWithContentsOfURL(NSURL::fileURLWithPath(path), error);
        if (p) p->delegate = listener;
        return p;
    }
};

TEST_F(AudioPlayerTest, EachFormatFinishesAtTheFilesDurationOnTheClock) {
    for (std::string name : {"clip.wav", "clip.mp3", "clip.m4a", "clip.caf"}) {
        SCOPED_TRACE(name);
        listener->events.clear();
        auto path = clip(name);
        auto p = player(path);
        ASSERT_NE(p, nullptr);
        // The encoded formats come in whole frames, so the length is not exactly 1.5 seconds. An
        // MP3 frame at 44100 Hz is 1152 samples, about 26 ms, so 0.06 leaves room for two.
        EXPECT_NEAR(p->duration(), MediaFiles::probe(path).duration, 0.06);
        EXPECT_EQ(p->numberOfChannels(), 1u);
        ASSERT_TRUE(p->prepareToPlay());
        ASSERT_TRUE(p->play());
        advance(1.0);
        EXPECT_TRUE(p->isPlaying());
        EXPECT_NEAR(p->currentTime(), 1.0, 1e-6);
        // Stops one millisecond short of the end: for a duration of 1.5 the clock goes 1.0, then
        // 1.499, where nothing may have been reported, and the next step to 1.501 crosses the end.
        advance(p->duration() - 1.0 - 0.001);
        EXPECT_TRUE(listener->events.empty());
        advance(0.002);
        EXPECT_EQ(listener->events, std::vector<std::string>{"finished@0.000000"});
        EXPECT_FALSE(p->isPlaying());
    }
}

TEST_F(AudioPlayerTest, PauseSeekAndLoopsMoveTheEnd) {
    auto p = player(clip("clip.wav", 2.0));
    // One loop means one repeat, so the 2 second clip plays for 4 seconds in two passes.
    p->numberOfLoops = 1;
    p->play();
    advance(0.5);
    p->pause();
    // Longer than both passes together, so an end still pending from the first play() would show
    // up here.
    advance(10);
    EXPECT_NEAR(p->currentTime(), 0.5, 1e-6);
    // Moves the position while paused; the pass then has 0.5 seconds left instead of the 1.5 that
    // were left at the pause.
    p->setCurrentTime(1.5);
    p->play();
    advance(0.5);  // first pass ends, the second starts at 0
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->currentTime(), 0.0, 1e-6);
    advance(1.999);
    EXPECT_TRUE(listener->events.empty());
    // Brings the second pass to 2.001 seconds. The two passes together give one finish event, not
    // one each.
    advance(0.002);
    EXPECT_EQ(listener->events.size(), 1u);
    // A stopped player says nothing.
    listener->events.clear();
    p->play();
    p->stop();
    // Two passes would take 4 seconds, so 5 is enough to catch a finish that stop() failed to
    // withdraw.
    advance(5);
    EXPECT_TRUE(listener->events.empty());
}

TEST_F(AudioPlayerTest, InterruptionPausesThePlayerAndPostsBothNotifications) {
    auto session = AVAudioSession::sharedInstance();
    ASSERT_TRUE(session->setCategory(AVAudioSessionCategoryPlayback));
    ASSERT_TRUE(session->setActive(true));
    std::vector<Json> posted;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        AVAudioSessionInterruptionNotification, nullptr, nullptr, [&](const NSNotification& n) { posted.push_back(n.userInfo); });
    auto p = player(clip("clip.mp3"));
    p->play();
    advance(0.4);
    // Expected to pause the player where it stands, at 0.4, and to make the session inactive in
    // the same call, as the checks right after it run without moving the clock.
    session->beginInterruption();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(session->isActive());
    EXPECT_NEAR(p->currentTime(), 0.4, 1e-6);
    // More than the 1.1 seconds left of the clip, so an interrupted player that still finished
    // would add a second event.
    advance(5);
    EXPECT_EQ(listener->events, std::vector<std::string>{"interrupted"});
    session->endInterruption(true);
    // ASSERT, because the lines below index both entries.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0][AVAudioSessionInterruptionTypeKey], AVAudioSessionInterruptionTypeBegan);
    EXPECT_EQ(posted[1][AVAudioSessionInterruptionTypeKey], AVAudioSessionInterruptionTypeEnded);
    EXPECT_EQ(posted[1][AVAudioSessionInterruptionOptionKey], AVAudioSessionInterruptionOptionShouldResume);
    // Resumed by the app, it finishes after what was left.
    session->setActive(true);
    p->play();
    // The clip has about 1.5 - 0.4 = 1.1 seconds left; the extra millisecond steps over the end.
    advance(p->duration() - 0.4 + 0.001);
    EXPECT_EQ(listener->events.back(), "finished@0.000000");
    // The observer's block writes into the local `posted`, so it must not stay registered once the
    // test has returned.
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());
}

TEST_F(AudioPlayerTest, BadInputGivesAnErrorAndNoPlayer) {
    auto mp3 = clip("good.mp3");
    std::ifstream in(mp3, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    struct Case {
        std::string name;
        std::string content;
    } cases[] = {
        {"text.mp3", "this is not audio at all, only words"},
        {"empty.mp3", ""},
        {"cut.mp3", bytes.substr(0, 120)},
        {"noise.wav", "RIFF\x24\x00\x00\x00WAVEfmt "},
    };
    for (const auto& c : cases) {
        std::string path = home() + "/" + c.name;
        // The temporary stream is closed at the end of the statement, which puts the bytes on disk
        // before the player opens the file.
        std::ofstream(path, std::ios::binary) << c.content;
        // A fresh reference for each case, so an error left by the one before cannot satisfy the
        // check.
        Ref<NSError> error;
        EXPECT_EQ(player(path, &error), nullptr) << c.name;
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_FALSE(error->localizedDescription.empty());
    }
    Ref<NSError> error;
    EXPECT_EQ(player(home() + "/missing.mp3", &error), nullptr);
    EXPECT_NE(error, nullptr);
    EXPECT_EQ(AVAudioPlayer::initWithData(Bytes{1, 2, 3}, &error), nullptr);
    EXPECT_NE(error, nullptr);

    // Half a file plays what is there and finishes.
    std::string half = home() + "/half.mp3";
    std::ofstream(half, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    auto p = player(half);
    ASSERT_NE(p, nullptr);
    // Half of a 1.5 second clip is about 0.75 seconds; the bound fails if the player reports the
    // length of the whole file.
    EXPECT_LT(p->duration(), 1.0);
    p->play();
    advance(p->duration() + 0.01);
    EXPECT_EQ(listener->events.size(), 1u);
}

TEST_F(AudioPlayerTest, DamagedMiddleEndsPlayingWithADecodeError) {
    std::ifstream in(clip("good.mp3", 2.0), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    uint32_t noise = 7;
    // Overwrites up to 3000 bytes from the middle on. The generator starts from a fixed seed, so
    // each run damages the file alike, and its bits 16 to 23 are used because the low bits of such
    // a generator repeat after a few steps.
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 3000 && i < bytes.size(); ++i) {
        noise = noise * 1103515245 + 12345;
        bytes[i] = char(noise >> 16);
    }
    std::string path = home() + "/damaged.mp3";
    std::ofstream(path, std::ios::binary) << bytes;
    auto p = player(path);
    ASSERT_NE(p, nullptr);  // the good first half opens
    // The clip was 2 seconds long, so the duration is expected to reach to about where the damage
    // begins, not to the end of the file.
    EXPECT_NEAR(p->duration(), 1.0, 0.2);
    p->play();
    advance(p->duration() + 0.01);
    // Exactly one event: the decode error comes in place of a finish, not along with it.
    ASSERT_EQ(listener->events.size(), 1u);
    EXPECT_TRUE(listener->events[0].starts_with("decodeError:")) << listener->events[0];
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioPlayerTest, DataPlayerMetersAndWritesTheWAVSink) {
    // 0.5 of full scale: peak about -6 dB, average (sine RMS) about -9 dB.
    std::string path = home() + "/tone.wav";
    ASSERT_TRUE(MediaFiles::make("aevalsrc=0.5*sin(2*PI*440*t):s=8000:d=1", "-ac 1", path));
    std::ifstream in(path, std::ios::binary);
    Bytes data((std::istreambuf_iterator<char>(in)), {});
    auto p = AVAudioPlayer::initWithData(data);
    ASSERT_NE(p, nullptr);
    std::string sink = home() + "/out.wav";
    // Set before play(), so that the sink holds the clip from its first sample.
    Settings::shared()->set("media.audioOutputFile", sink);
    p->meteringEnabled = true;
    p->setVolume(1);
    p->play();
    advance(0.5);
    p->updateMeters();
    EXPECT_NEAR(p->peakPowerForChannel(0), -6.0, 0.5);
    EXPECT_NEAR(p->averagePowerForChannel(0), -9.0, 0.5);
    // The tone is mono, so channel 1 does not exist and reads as the silent floor instead of
    // failing.
    EXPECT_EQ(p->peakPowerForChannel(1), -160);
    // 0.5 + 0.6 passes the end of the 1 second clip, so the sink should hold it whole: 8000
    // samples at 8000 Hz.
    advance(0.6);
    std::vector<int16_t> written;
    int rate = 0, channels = 0;
    ASSERT_TRUE(WavFile::read(sink, &written, &rate, &channels));
    EXPECT_EQ(rate, 8000);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(written.size(), 8000u);
}

TEST_F(AudioPlayerTest, SessionCategoryRouteAndActivation) {
    auto session = AVAudioSession::sharedInstance();
    EXPECT_FALSE(session->setCategory("nonsense"));
    ASSERT_TRUE(session->setCategory(AVAudioSessionCategoryPlayAndRecord));
    EXPECT_EQ(session->currentOutputPort(), "Receiver");
    uint32_t on = 1;
    // The size must be that of the uint32_t passed, 4 bytes; the same call with 2 is refused
    // below.
    EXPECT_EQ(AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryDefaultToSpeaker, 4, &on), kAudioSessionNoError);
    EXPECT_EQ(session->currentOutputPort(), "Speaker");
    EXPECT_EQ(AudioSessionSetProperty(kAudioSessionProperty_OverrideCategoryDefaultToSpeaker, 2, &on),
              kAudioSessionBadPropertySizeError);
    ASSERT_TRUE(session->setCategory(AVAudioSessionCategoryPlayback, AVAudioSessionCategoryOptionMixWithOthers));
    EXPECT_EQ(session->categoryOptions(), AVAudioSessionCategoryOptionMixWithOthers);

    // Makes the next activation fail with this very error, until it is set back to null.
    session->activationError = NSError::errorWithDomain("NSOSStatusErrorDomain", 561017449, "in use");
    Ref<NSError> error;
    EXPECT_FALSE(session->setActive(true, &error));
    EXPECT_EQ(error->code, 561017449);
    EXPECT_FALSE(session->isActive());
    session->activationError = nullptr;
    EXPECT_TRUE(session->setActive(true));
    EXPECT_TRUE(session->setActive(false, AVAudioSessionSetActiveOptionNotifyOthersOnDeactivation));
    EXPECT_TRUE(session->notifiedOthersOnDeactivation());
}
}  // namespace

namespace {

// The desktop's sound output, here the sound library's file device, which takes samples in
// real time as a sound card would.
TEST_F(AudioPlayerTest, WithTheSoundOutputOnWhatPlaysReachesTheDeviceFromThePlayPosition) {
    std::string device = home() + "/device.raw";
    // SDL reads these variables while bringing its audio up, so they are set before play() opens
    // the device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    Settings::shared()->set("media.audioDevice", true);
    // One second of a rising ramp, mono: every sample tells where it came from.
    std::vector<int16_t> ramp(8000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i);
    std::string path = home() + "/ramp.wav";
    ASSERT_TRUE(WavFile::write(path, ramp, 8000, 1));
    auto p = player(path);
    ASSERT_TRUE(p);
    // 0.5 seconds at 8000 Hz is frame 4000, and there the ramp's value is 4000 too.
    p->setCurrentTime(0.5);
    p->setVolume(0.5);
    ASSERT_TRUE(p->play());
    // The device is fed on its own thread: wait (bounded) for a first stretch.
    for (int i = 0; i < 200 && (!std::filesystem::exists(device) || std::filesystem::file_size(device) < 400); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    p->stop();
    std::ifstream in(device, std::ios::binary);
    std::vector<int16_t> played(200);
    // Asks for 400 bytes, the size the loop above waits for. If the device wrote less in those two
    // seconds the read falls short and sets the stream's fail state, which the next line reports.
    in.read(reinterpret_cast<char*>(played.data()), static_cast<std::streamsize>(played.size() * sizeof(int16_t)));
    ASSERT_TRUE(in) << "the device took nothing";
    // Position and volume show in one number: sample 0 is 4000 / 2 = 2000, sample 1 is 4001 / 2 =
    // 2000 with the half dropped, sample 199 is 4199 / 2 = 2099.
    for (size_t i = 0; i < played.size(); ++i) ASSERT_EQ((4000 + static_cast<int>(i)) / 2, played[i]) << i;
    // The environment belongs to the process, so later tests would otherwise find the file driver
    // still chosen.
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");
}

}  // namespace
