// The movie player library on real files: the sandbox serves clips made by ffmpeg, decoded by
// the platform player (FFmpeg), on the test clock.

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>

#include "platform/foundation/NSURL.h"
#include "platform/media/tests/MediaFiles.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

// Each test gets its own server and controller. One observer logs the notifications in the order
// they arrive, with the finish reasons and the playback states kept in lists of their own.
class MoviePlayerTest : public UIKitTest {
protected:
    SandboxServer server;
    Ref<PKMoviePlayerController> player;
    Ref<NSObject> observer = make<NSObject>();
    std::vector<std::string> heard;
    std::vector<long> reasons;
    std::vector<long> states;

    // The folder outlives the run, and files already there are not made again. After changing a
    // clip's recipe, delete the old file or give it a new name, or the tests go on using the old
    // clip.
    static std::string clips() { return std::filesystem::temp_directory_path().string() + "/quorvel-movie-player-clips"; }
    // Made once per run: a 4 s test pattern, a 60 s one, and two 1 s advertisement clips.
    static void SetUpTestSuite() {
        std::filesystem::create_directories(clips());
        const std::pair<const char*, const char*> files[] = {
            {"lesson.mp4", "testsrc=duration=4:size=160x90:rate=10"},
            {"long.mp4", "testsrc=duration=60:size=64x36:rate=2"},
            {"ad1.mp4", "color=c=red:s=64x36:r=10:d=1"},
            {"ad2.mp4", "color=c=blue:s=64x36:r=10:d=1"},
        };
        for (auto& [name, lavfi] : files)
            if (!std::filesystem::exists(clips() + "/" + name)) {
                ASSERT_TRUE(
                    MediaFiles::make(lavfi, "-pix_fmt yuv420p -c:v mpeg4 -q:v 5 -movflags +faststart", clips() + "/" + name));
            }
        // H.264 in MPEG-TS segments, as streamed lessons come: 2 s red, then 2 s blue, one
        // segment a second.
        if (!std::filesystem::exists(clips() + "/hls2/lesson.m3u8")) {
            std::filesystem::create_directories(clips() + "/hls2");
            // At 10 frames a second, -g 10 puts a key frame at each full second, where -hls_time 1
            // can cut. A list size of 0 keeps all the segments in the playlist, so the whole clip
            // can be played and sought.
            ASSERT_TRUE(MediaFiles::make("color=c=red:s=64x36:r=10:d=2[a];color=c=blue:s=64x36:r=10:d=2[b];[a][b]concat",
                                         "-pix_fmt yuv420p -c:v libx264 -g 10 -f hls -hls_time 1 -hls_list_size 0",
                                         clips() + "/hls2/lesson.m3u8"));
        }
    }
    void SetUp() override {
        UIKitTest::SetUp();
        ASSERT_GT(server.start(), 0);
        // Maps the clip folder to the path that url() builds on.
        server.serveStatic("/clips", clips());
        player = make<PKMoviePlayerController>();
        auto center = NSNotificationCenter::defaultCenter();
        for (const char* name : {PKMoviePlayerPlaybackDidFinishNotification, PKMovieDurationAvailableNotification,
                                 PKMoviePlayerPlaybackStateDidChangeNotification, ADPlayerPlayWillLoadNotification,
                                 ADPlayerPlayWillPlayNotification, ADPlayerPlaybackDidFinishNotification,
                                 ADPlayerPlaybackDidFailedNotification, PKMoviePlayerNowPlayingMovieDidChangeNotification})
            center->addObserver(
                observer,
                [this, name](const NSNotification& n) {
                    heard.push_back(name);
                    // Compared as text, since two equal names need not share an address. A finish
                    // without a reason is logged as -1 and so fails the comparison with the
                    // expected list.
                    if (std::string(name) == PKMoviePlayerPlaybackDidFinishNotification)
                        reasons.push_back(n.userInfo.value(PKMoviePlayerPlaybackDidFinishReasonUserInfoKey, -1L));
                    if (std::string(name) == PKMoviePlayerPlaybackStateDidChangeNotification)
                        states.push_back(player->playbackState());
                },
                name, player);
    }
    void TearDown() override {
        // The observer goes before the player, because its handler reads from player and must not
        // run while the controller is being torn down.
        NSNotificationCenter::defaultCenter()->removeObserver(observer.get());
        player.reset();
        server.stop();
        UIKitTest::TearDown();
    }
    std::string url(const std::string& name) { return server.baseURL() + "/clips/" + name; }
    long count(const std::string& name) const { return long(std::count(heard.begin(), heard.end(), name)); }
    // Plays the clock forward in small steps, letting the decoder's answers in between.
    void play(double seconds) {
        // Ten steps of 0.1 add up to slightly less than 1, and the 1e-9 margin stops the loop from
        // adding a tiny eleventh step. play(1.05) takes ten full steps and one of 0.05.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            advance(std::min(0.1, seconds - t));
            // The condition is never met, so this just runs the loop for its whole limit.
            runUntil([] { return false; }, 0.005);
        }
    }
};

TEST_F(MoviePlayerTest, AnMp4PlaysSeeksAndEndsWithReasonEnded) {
    player->setContentURL(NSURL::URLWithString(url("lesson.mp4")), {});
    player->play();
    ASSERT_TRUE(runUntil([&] { return player->isPreparedToPlay() && player->playbackState() == PKMoviePlaybackStatePlaying; }));
    EXPECT_EQ(count(PKMovieDurationAvailableNotification), 1);
    // At 10 frames a second one frame lasts 0.1 s, so the duration may be off by about one frame.
    EXPECT_NEAR(player->duration(), 4, 0.11);
    EXPECT_EQ(player->loadState(), PKMovieLoadStatePlaythroughOK);
    play(1);
    EXPECT_NEAR(player->currentPlaybackTime(), 1, 0.01);

    // Paused, a seek forward is reported and the player stays paused.
    player->pause();
    // Drops what play and pause have logged, so the list below holds the seek's states alone.
    states.clear();
    player->setCurrentPlaybackTime(2.5);
    // Checked without running the loop, so both states must be reported within the seek call
    // itself.
    EXPECT_EQ(states, (std::vector<long>{PKMoviePlaybackStateSeekingForward, PKMoviePlaybackStatePaused}));
    EXPECT_EQ(player->currentPlaybackTime(), 2.5);  // the target while seeking
    // The load state returning to playthrough marks the end of the seek; from here the time comes
    // from the item and no longer from the stored target.
    ASSERT_TRUE(runUntil([&] { return player->loadState() == PKMovieLoadStatePlaythroughOK; }));
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStatePaused);
    EXPECT_NEAR(player->currentPlaybackTime(), 2.5, 0.01);

    // Playing, a seek back reports its direction once and leaves the state at playing.
    player->play();
    states.clear();
    player->setCurrentPlaybackTime(2);
    EXPECT_EQ(states, (std::vector<long>{PKMoviePlaybackStateSeekingBackward}));
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStatePlaying);
    ASSERT_TRUE(runUntil([&] { return player->loadState() == PKMovieLoadStatePlaythroughOK; }));
    // From 2 s this runs to 4.2 s, past the end of the 4 s clip.
    play(2.2);
    EXPECT_EQ(reasons, (std::vector<long>{PKMovieFinishReasonPlaybackEnded}));
    EXPECT_FALSE(player->isPreparedToPlay());
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStateStopped);
}

TEST_F(MoviePlayerTest, AnHlsLessonPlaysItsSegmentsSeeksAndEnds) {
    auto root = make<UIViewController>();
    showWindow(root);
    player->view()->setFrame(CGRectMake(0, 40, 160, 90));
    root->view()->addSubview(player->view());
    player->setContentURL(NSURL::URLWithString(url("hls2/lesson.m3u8")), {});
    player->play();
    // Waits for readyForDisplay as well, because the test reads pixels and a playing state alone
    // does not put a frame on screen.
    ASSERT_TRUE(runUntil([&] { return player->readyForDisplay() && player->playbackState() == PKMoviePlaybackStatePlaying; }));
    EXPECT_NEAR(player->duration(), 4, 0.2);
    EXPECT_EQ(count(PKMovieDurationAvailableNotification), 1);
    // The point is the centre of the view: 0 + 80 across and 40 + 45 down. The mask drops the
    // alpha byte, leaving red in bits 16 to 23 and blue in the lowest eight.
    auto colourAt = [] { return ViewRenderer::renderScreen(1)->pixelAt(80, 85) & 0xFFFFFF; };
    play(0.5);
    uint32_t red = colourAt();
    // Bounds instead of exact values, since lossy video and the conversion from YUV shift the
    // colours a little.
    EXPECT_GT(red >> 16 & 0xFF, 200u);
    EXPECT_LT(red & 0xFF, 60u);
    // A seek into the third segment shows its frames.
    player->setCurrentPlaybackTime(3);
    ASSERT_TRUE(runUntil([&] { return player->loadState() == PKMovieLoadStatePlaythroughOK; }));
    play(0.2);
    uint32_t blue = colourAt();
    EXPECT_GT(blue & 0xFF, 200u);
    EXPECT_LT(blue >> 16 & 0xFF, 60u);
    // Segments are numbered from 0 and last a second each, so the one starting at 3 s is
    // lesson3.ts.
    EXPECT_GE(server.requests("/clips/hls2/lesson3.ts").size(), 1u);
    // The bytes read count the segments too, not only the playlist.
    EXPECT_GT(player->bitDownloadSpeed(), int64_t(std::filesystem::file_size(clips() + "/hls2/lesson3.ts")));
    // Playback stands at about 3.2 s, so 1.2 s more passes the end at 4 s.
    play(1.2);
    EXPECT_EQ(reasons, (std::vector<long>{PKMovieFinishReasonPlaybackEnded}));
}

TEST_F(MoviePlayerTest, TwoAdvertisementsPlayBeforeTheContent) {
    player->setContentURL(NSURL::URLWithString(url("lesson.mp4")), {url("ad1.mp4"), url("ad2.mp4")});
    player->play();
    // Checked straight after play, so the advertisement must begin loading within that call,
    // before the loop runs.
    EXPECT_EQ(count(ADPlayerPlayWillLoadNotification), 1);
    EXPECT_TRUE(player->isADVideoPlaying());
    // The last subview is drawn on top, so the advertisement covers the content.
    EXPECT_EQ(player->view()->subviews().back(), player->adView());
    ASSERT_TRUE(runUntil([&] { return player->isPreparedToPlay() && count(ADPlayerPlayWillPlayNotification) == 1; }));
    // The content waits, loaded, behind the advertisement.
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStatePaused);
    // Just over the clip's single second, so its end is passed by 0.05 s.
    play(1.05);
    ASSERT_TRUE(runUntil([&] { return count(ADPlayerPlaybackDidFinishNotification) == 1; }));
    // The first clip has finished but the second is still to come, so the advertisement state
    // holds and the content stays paused.
    EXPECT_TRUE(player->isADVideoPlaying());
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStatePaused);
    ASSERT_TRUE(runUntil([&] { return count(ADPlayerPlayWillPlayNotification) == 2; }));
    play(1.05);
    ASSERT_TRUE(runUntil([&] { return count(ADPlayerPlaybackDidFinishNotification) == 2; }));
    EXPECT_FALSE(player->isADVideoPlaying());
    EXPECT_EQ(player->adView()->superview(), nullptr);
    EXPECT_TRUE(player->adUrlList().empty());
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStatePlaying);
    EXPECT_LT(player->currentPlaybackTime(), 0.15);  // started within the last clock step
}

TEST_F(MoviePlayerTest, AFailedAdvertisementEndsTheListAndNonUrlsAreSkipped) {
    // The first entry is no URL and is passed over, the second is a URL whose file is absent, and
    // the third would play if the list went on after a failure.
    player->setContentURL(NSURL::URLWithString(url("lesson.mp4")), {"not a url", url("missing.mp4"), url("ad2.mp4")});
    player->play();
    ASSERT_TRUE(runUntil([&] { return count(ADPlayerPlaybackDidFailedNotification) == 1; }));
    EXPECT_FALSE(player->isADVideoPlaying());
    ASSERT_TRUE(runUntil([&] { return player->playbackState() == PKMoviePlaybackStatePlaying; }));
    // Zero here shows both that the absent clip never started and that the good clip behind it was
    // not tried.
    EXPECT_EQ(count(ADPlayerPlayWillPlayNotification), 0);
    EXPECT_EQ(count(ADPlayerPlaybackDidFinishNotification), 0);
}

TEST_F(MoviePlayerTest, AnEndTimeCutsALongLesson) {
    player->setEndPlaybackTime(30);
    player->setContentURL(NSURL::URLWithString(url("long.mp4")), {});
    player->play();
    ASSERT_TRUE(runUntil([&] { return player->playbackState() == PKMoviePlaybackStatePlaying; }));
    // The end time does not shorten the reported duration, which stays that of the whole clip. At
    // 2 frames a second a frame lasts 0.5 s, hence the wider margin.
    EXPECT_NEAR(player->duration(), 60, 0.6);
    // Stops half a second short of the end time of 30, where nothing may have finished yet; the
    // next second crosses it at 30.5.
    play(29.5);
    EXPECT_TRUE(reasons.empty());
    play(1);
    EXPECT_EQ(reasons, (std::vector<long>{PKMovieFinishReasonPlaybackEnded}));
}

TEST_F(MoviePlayerTest, AFailingUrlIsReloadedRebuiltAndFinishesAtTheFourthFailure) {
    player->setContentURL(NSURL::URLWithString(url("missing.mp4")), {});
    player->play();
    ASSERT_TRUE(runUntil([&] { return !reasons.empty(); }));
    EXPECT_EQ(reasons, (std::vector<long>{PKMovieFinishReasonPlaybackError}));
    // Two loads of a player item through the content player (the first and the rebuild), each
    // with one silent reload: four opens.
    EXPECT_EQ(count(PKMoviePlayerNowPlayingMovieDidChangeNotification), 2);
    // Follows from itemStatusChanged: the first failure of a load is retried in silence and the
    // second is reported. The report unloads and zeroes the count, so the rebuild gets a retry of
    // its own, and 2 × 2 makes 4.
    EXPECT_EQ(server.requests("/clips/missing.mp4").size(), 4u);
    EXPECT_FALSE(player->isPreparedToPlay());
    // Lets more time pass to show that no further attempt or second finish follows.
    play(1);
    EXPECT_EQ(reasons.size(), 1u);
}

TEST_F(MoviePlayerTest, ClearingALoadedPlayerReportsUserExitedAndForgetsTheUrl) {
    player->setContentURL(NSURL::URLWithString(url("lesson.mp4")), {url("ad1.mp4")});
    player->setContentURL(NSURL::URLWithString(url("lesson.mp4")), {});
    EXPECT_EQ(player->adUrlList().size(), 1u);  // an empty list keeps the one set before
    // Drops the advertisement kept from the first call, so that play goes straight to the content.
    player->closeADPlayer();
    player->play();
    ASSERT_TRUE(runUntil([&] { return player->playbackState() == PKMoviePlaybackStatePlaying; }));
    player->clearPlayer();
    EXPECT_EQ(reasons, (std::vector<long>{PKMovieFinishReasonUserExited}));
    EXPECT_EQ(player->contentURL(), nullptr);
    EXPECT_EQ(player->playbackState(), PKMoviePlaybackStateStopped);
}

TEST_F(MoviePlayerTest, TheContentPlayersReportRules) {
    auto content = make<PKVideoPlayer>();
    // Logs each report as its kind and number, so one list shows the order across both statuses;
    // "play 4" is ReachedEnd and "load 0" is Unloaded.
    struct Recorder : PKVideoPlayerDelegate {
        std::vector<std::string> log;
        void videoPlayerUpdateLoadStatus(PKVideoPlayerLoadStatus s, const Ref<NSError>&) override {
            log.push_back("load " + std::to_string(s));
        }
        void videoPlayerUpdatePlayStatus(PKVideoPlayerPlayStatus s, const Ref<NSError>&) override {
            log.push_back("play " + std::to_string(s));
        }
    };
    auto recorder = std::make_shared<Recorder>();
    // The player holds its delegate weakly, so the local recorder keeps it alive for the test.
    content->playerDelegate = recorder;
    // Unloaded: a pause and a seek are dropped; only the first of two stops is told.
    content->playerPause();
    content->playerSeekToTime(3);
    EXPECT_FALSE(content->isSeeking());
    content->playerStop();
    content->playerStop();
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"play 1"}));
    recorder->log.clear();
    // The autoplay switch before anything played: off tells nothing, on again tells playing.
    auto fresh = make<PKVideoPlayer>();
    fresh->playerDelegate = recorder;
    fresh->setPlayerShouldAutoPlay(false);
    EXPECT_TRUE(recorder->log.empty());
    fresh->setPlayerShouldAutoPlay(true);
    // Off was stored as the last status without a report. On then differs from it and is not
    // silent, so Playing (2) is told with no item set.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"play 2"}));
    recorder->log.clear();
    // A loaded item: stop tells stopped and unloads it, so a second stop is told again.
    content->setVideoPlayerItem(PKVideoPlayerItem::itemWithURL(NSURL::URLWithString(url("lesson.mp4"))));
    ASSERT_TRUE(runUntil([&] { return content->loadStatus() == PKVideoPlayerLoadStatusLoaded; }));
    EXPECT_EQ(content->playStatus(), PKVideoPlayerPlayStatusPlaying);
    recorder->log.clear();
    content->playerStop();
    content->playerStop();
    // The first stop tells Stopped and then unloads, which resets the last status to Unknown. The
    // second stop is therefore no repeat, but finds nothing left to unload.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"play 1", "load 0", "play 1"}));
    EXPECT_EQ(content->currentItem(), nullptr);
    // Play on an unloaded item reloads it from its begin time.
    content->playerPlay();
    // Read at once: playerPlay starts the load before it returns.
    EXPECT_EQ(content->loadStatus(), PKVideoPlayerLoadStatusLoading);
    ASSERT_TRUE(runUntil([&] { return content->loadStatus() == PKVideoPlayerLoadStatusLoaded; }));
    // A seek to the duration ends the item.
    recorder->log.clear();
    content->playerSeekToTime(content->playerDuration() + 1);
    // The item is already Loaded, so the Loaded step of an end reports nothing, and only the end
    // and the unload are heard.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"play 4", "load 0"}));
    content->playerDelegate.reset();
}

TEST_F(MoviePlayerTest, TheContentShowsInsideTheControllersView) {
    auto root = make<UIViewController>();
    showWindow(root);
    root->view()->setBackgroundColor(UIColor::whiteColor());
    player->view()->setFrame(CGRectMake(20, 40, 160, 90));
    root->view()->addSubview(player->view());
    player->setScalingMode(PKMovieScalingModeAspectFit);
    player->setContentURL(NSURL::URLWithString(url("ad1.mp4")), {});  // a red clip
    player->play();
    ASSERT_TRUE(runUntil([&] { return player->readyForDisplay(); }));
    EXPECT_EQ(player->videoView()->superview(), player->view());
    EXPECT_EQ(player->videoView()->frame(), player->view()->bounds());
    // Both points lie on row 85, halfway down the view. Column 100 is the middle of the view,
    // which spans 20 to 180, and column 10 is to its left on the white background.
    auto image = ViewRenderer::renderScreen(1);
    uint32_t inside = image->pixelAt(100, 85) & 0xFFFFFF, outside = image->pixelAt(10, 85) & 0xFFFFFF;
    EXPECT_GT(inside >> 16 & 0xFF, 200u);
    EXPECT_LT(inside >> 8 & 0xFF, 60u);
    EXPECT_EQ(outside, 0xFFFFFFu);
    // The clip itself is 36 high. Fitted into the 160 × 90 view, which has the same 16:9 shape, it
    // is scaled by 2.5 to 90, and that is the size expected here.
    EXPECT_EQ(player->naturalSize().height, 90);
}

TEST_F(MoviePlayerTest, TimesAreFlooredToMillisecondsThroughSinglePrecision) {
    // The inputs sit between whole milliseconds to tell flooring from rounding: 59.9999 s is
    // 59999.9 ms, which must give 59.999 and not 60.
    const std::pair<double, double> cases[] = {{0, 0}, {1.0, 1.0}, {2.0009, 2.0}, {3.14159, 3.141}, {59.9999, 59.999}};
    for (auto [in, out] : cases) EXPECT_NEAR(PKVideoPlayer::floorToMilliseconds(in), out, 1e-9) << in;
    // Single precision rounds 16777.217 s × 1000 down to a whole number of milliseconds first.
    EXPECT_EQ(PKVideoPlayer::floorToMilliseconds(16777.2175), double(std::floor(float(16777217.5))) / 1000);
}

}  // namespace
