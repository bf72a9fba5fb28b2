/*
 * Plays short clips made by ffmpeg through the player, queue player and decoder, and checks
 * status, picture, sound and notifications. The fixture makes a clip, serves its folder from a
 * sandbox server and gathers end and failure notifications in two lists that the tests read. Two
 * kinds of time are at work: advance moves the clock that playback follows, while runUntil gives
 * real time to opening, reading and decoding. A playback test therefore waits for the item to be
 * ready before it plays and advances.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/AVPlayerLayer.h"
#include "platform/media/AVQueuePlayer.h"
#include "platform/media/detail/VideoDecoder.h"
#include "platform/media/sound/testing/DiskSoundOutput.h"
#include "platform/media/tests/MediaFiles.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "sandbox/SandboxServer.h"

namespace {
// 1.5 s of red, then 1.5 s of blue, 10 frames a second, 160 × 120.
const char* kRedThenBlue = "color=c=red:s=160x120:r=10:d=1.5[a];color=c=blue:s=160x120:r=10:d=1.5[b];[a][b]concat=n=2:v=1:a=0";

class VideoPlayerTest : public UIKitTest {
protected:
    SandboxServer server;
    // Filled for whichever item posts, since the observers are registered with a null object; a
    // test with several items counts them together.
    std::vector<std::string> ends, failures;
    Ref<NSObject> endToken, failToken;

    void SetUp() override {
        UIKitTest::SetUp();
        std::filesystem::create_directories(home() + "/videos");
        ASSERT_TRUE(MediaFiles::make(kRedThenBlue, "-pix_fmt yuv420p -c:v mpeg4 -q:v 3 -movflags +faststart",
                                     home() + "/videos/clip.mp4"));
        ASSERT_GT(server.start(), 0);
        server.serveStatic("/videos", home() + "/videos");
        auto center = NSNotificationCenter::defaultCenter();
        endToken = center->addObserverForName(AVPlayerItemDidPlayToEndTimeNotification, nullptr, nullptr,
                                              [this](const NSNotification&) { ends.push_back("end"); });
        failToken = center->addObserverForName(AVPlayerItemFailedToPlayToEndTimeNotification, nullptr, nullptr,
                                               [this](const NSNotification& n) { failures.push_back(n.userInfo.dump()); });
    }
    void TearDown() override {
        // The blocks capture this fixture, so they are taken off the centre before it is torn
        // down.
        NSNotificationCenter::defaultCenter()->removeObserver(endToken.get());
        NSNotificationCenter::defaultCenter()->removeObserver(failToken.get());
        server.stop();
        UIKitTest::TearDown();
    }
    Ref<NSURL> url(const std::string& name) { return NSURL::URLWithString(server.baseURL() + "/videos/" + name); }

    // A window showing a view whose sublayer is the player's layer at (20, 40, 160, 120).
    Ref<AVPlayerLayer> showPlayer(const Ref<AVPlayer>& player) {
        auto root = make<UIViewController>();
        showWindow(root);
        root->view()->setBackgroundColor(UIColor::whiteColor());
        auto layer = AVPlayerLayer::playerLayerWithPlayer(player);
        // The frame has the clip's own size, so filling it crops nothing. It covers x 20 to 180
        // and y 40 to 160: (100, 100) lies on the video and (5, 100) on the white view.
        layer->setFrame({{20, 40}, {160, 120}});
        layer->setVideoGravity(AVLayerVideoGravityResizeAspectFill);
        root->view()->layer()->addSublayer(layer);
        return layer;
    }
    // The colour at a point of the rendered screen, written to a PNG on the way.
    uint32_t screenPixel(CGPoint at, const std::string& png) {
        auto image = ViewRenderer::renderScreen(1);
        EXPECT_TRUE(ViewRenderer::writePNG(image, home() + "/" + png));
        return image->pixelAt(int(at.x), int(at.y)) & 0xFFFFFF;
    }
};

// The limits are loose because lossy MPEG-4 coding shifts pure red and blue a little.
bool isRed(uint32_t rgb) { return (rgb >> 16 & 0xFF) > 200 && (rgb >> 8 & 0xFF) < 60 && (rgb & 0xFF) < 60; }
bool isBlue(uint32_t rgb) { return (rgb >> 16 & 0xFF) < 60 && (rgb >> 8 & 0xFF) < 60 && (rgb & 0xFF) > 200; }

TEST_F(VideoPlayerTest, SandboxVideoPlaysSeeksAndReachesItsEnd) {
    auto item = AVPlayerItem::playerItemWithURL(url("clip.mp4"));
    std::vector<AVPlayerItemStatus> statuses;
    item->status.observe(nullptr, [&](AVPlayerItemStatus, AVPlayerItemStatus now) { statuses.push_back(now); });
    auto player = AVPlayer::playerWithPlayerItem(item);
    auto layer = showPlayer(player);
    ASSERT_TRUE(runUntil([&] { return layer->readyForDisplay.get(); }));
    // One entry means the status went straight to ready, with no failure or repeat on the way.
    EXPECT_EQ(statuses, std::vector<AVPlayerItemStatus>{AVPlayerItemStatusReadyToPlay});
    // Thirty frames at 10 a second make 3.0 s; the tolerance is just over one 0.1 s frame.
    EXPECT_NEAR(CMTimeGetSeconds(item->duration()), 3.0, 0.11);
    EXPECT_EQ(item->presentationSize().width, 160);
    EXPECT_TRUE(item->playbackLikelyToKeepUp.get());
    EXPECT_TRUE(isRed(screenPixel({100, 100}, "start.png")));
    EXPECT_FALSE(item->loadedTimeRanges.get().empty());

    player->play();
    advance(1.0);
    EXPECT_NEAR(CMTimeGetSeconds(player->currentTime()), 1.0, 1e-6);

    bool sought = false;
    player->seekToTime(CMTimeMakeWithSeconds(2.0, 600), kCMTimeZero, kCMTimeZero, [&](bool finished) { sought = finished; });
    // Until the sought frame is there the item is not likely to keep up, so this is checked
    // straight after the call, before runUntil lets the seek finish.
    EXPECT_FALSE(item->playbackLikelyToKeepUp.get());
    player->pause();
    ASSERT_TRUE(runUntil([&] { return sought; }));
    EXPECT_TRUE(item->playbackLikelyToKeepUp.get());
    EXPECT_NEAR(CMTimeGetSeconds(player->currentTime()), 2.0, 1e-6);
    // 2.0 s lies past the change at 1.5 s, so a red pixel here would mean the old frame is still
    // shown.
    EXPECT_TRUE(isBlue(screenPixel({100, 100}, "seek.png")));
    EXPECT_EQ(screenPixel({5, 100}, "seek.png"), 0xFFFFFFu);  // outside the layer's frame
    // Range requests carried the reads.
    bool ranged = false;
    for (auto& r : server.requests("/videos/clip.mp4")) ranged = ranged || !r.header("Range").empty();
    EXPECT_TRUE(ranged);

    player->play();
    // About 1.0 s is left after the seek. Stopping 0.01 s short and then stepping 0.02 s puts the
    // end between the two checks, so an early and a missing notification both fail.
    double left = CMTimeGetSeconds(item->duration()) - 2.0;
    advance(left - 0.01);
    EXPECT_TRUE(ends.empty());
    advance(0.02);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(player->rate.get(), 0.0f);  // paused at the end
    EXPECT_TRUE(failures.empty());
}

// With a sound output, a playing video's sound goes to it from the time the player stands at,
// at the player's volume, and stops with the player.
TEST_F(VideoPlayerTest, APlayingVideosSoundReachesTheSoundOutputFromThePlayersTime) {
    // Quiet for the first 1.5 s, loud after, as plain 16-bit samples so they come out as they went in.
    ASSERT_TRUE(MediaFiles::make("color=c=red:s=160x120:r=10:d=3[out0];aevalsrc=if(lt(t\\,1.5)\\,0.125\\,0.5):s=8000:d=3[out1]",
                                 "-c:v mpeg4 -q:v 3 -c:a pcm_s16le", home() + "/videos/sound.mkv"));
    // Put in place before the player starts its sound, so that the samples land where the test can
    // read them.
    DiskSoundOutput output(home() + "/device.raw");
    auto item = AVPlayerItem::playerItemWithURL(url("sound.mkv"));
    auto player = AVPlayer::playerWithPlayerItem(item);
    auto layer = showPlayer(player);
    ASSERT_TRUE(runUntil([&] { return layer->readyForDisplay.get(); }));
    // The seek is not waited for: play follows at once, and the sound must still begin at 2.0 s,
    // in the loud half.
    player->seekToTime(CMTimeMakeWithSeconds(2.0, 600));
    player->volume = 0.5f;
    player->play();
    // The device plays silence while nothing is queued: the sound is what is not silent.
    auto sound = [](const std::vector<int16_t>& samples) {
        std::vector<int16_t> heard;
        for (auto v : samples)
            if (v != 0) heard.push_back(v);
        return heard;
    };
    // Waits for 800 audible samples, a tenth of a second at the track's 8000 a second.
    auto played = sound(output.played([&](const std::vector<int16_t>& s) { return sound(s).size() >= 800; }));
    // A sample from the quiet half would be 0.125 × 32768 × 0.5 = 2048, against 0.5 × 32768 × 0.5
    // = 8192 from the loud one, so the tolerance of 2 catches a single early sample.
    ASSERT_GE(played.size(), 800u) << "the device took no sound";
    // 0.5 of full scale at half the volume; nothing of the quiet part before the time.
    for (size_t i = 0; i < played.size(); ++i) ASSERT_NEAR(played[i], 8192, 2) << i;
    player->pause();
    // Paused, the output is closed: nothing more reaches the device.
    size_t paused = output.played([](const std::vector<int16_t>&) { return true; }).size();
    // The condition stays false, so the call watches for the whole 0.3 s; an unchanged size shows
    // that not even silence was written.
    EXPECT_EQ(output.played([](const std::vector<int16_t>&) { return false; }, 0.3).size(), paused);
}

TEST_F(VideoPlayerTest, MissingOrUndecodableMediaFailsTheItem) {
    std::ofstream(home() + "/videos/junk.mp4") << "not a video at all";
    // One name reaches a file that is no video, the other no file at all; both must end in the
    // failed status and not stay unknown.
    for (std::string name : {"junk.mp4", "missing.mp4"}) {
        auto item = AVPlayerItem::playerItemWithURL(url(name));
        auto player = AVPlayer::playerWithPlayerItem(item);
        ASSERT_TRUE(runUntil([&] { return item->status.get() != AVPlayerItemStatusUnknown; })) << name;
        EXPECT_EQ(item->status.get(), AVPlayerItemStatusFailed) << name;
        ASSERT_NE(item->error(), nullptr);
        // The player says so too, with the item's error.
        EXPECT_EQ(player->status(), AVPlayerStatusFailed) << name;
        EXPECT_EQ(player->error(), item->error()) << name;
        player->play();
        advance(5);
        EXPECT_TRUE(ends.empty());
    }
}

TEST_F(VideoPlayerTest, ThePlayerIsReadyWithAnItemThatOpensAndFailsWithOneThatDoesNot) {
    std::ofstream(home() + "/videos/junk.mp4") << "not a video at all";
    auto player = AVPlayer::playerWithPlayerItem(AVPlayerItem::playerItemWithURL(url("clip.mp4")));
    ASSERT_TRUE(runUntil([&] { return player->currentItem()->status.get() == AVPlayerItemStatusReadyToPlay; }));
    EXPECT_EQ(player->status(), AVPlayerStatusReadyToPlay);
    EXPECT_EQ(player->error(), nullptr);
    auto junk = AVPlayerItem::playerItemWithURL(url("junk.mp4"));
    // The player's status follows its current item: it was ready with the clip and turns to failed
    // once the junk item has failed.
    player->replaceCurrentItemWithPlayerItem(junk);
    ASSERT_TRUE(runUntil([&] { return junk->status.get() != AVPlayerItemStatusUnknown; }));
    EXPECT_EQ(player->status(), AVPlayerStatusFailed);
    ASSERT_NE(player->error(), nullptr);
}

TEST_F(VideoPlayerTest, OnlyFileAndWebAddressesOpen) {
    const std::string clip = home() + "/videos/clip.mp4";
    // The table holds plain strings; the playlists it names are made below, before the loop opens
    // them. concat: and subfile are ffmpeg protocols that wrap another address, so their refusal
    // shows that a good local path inside does not get them through.
    struct Case {
        std::string url;
        bool opens;
    } cases[] = {
        {clip, true},
        {"file://" + clip, true},
        {server.baseURL() + "/videos/clip.mp4", true},
        {"concat:" + clip + "|" + clip, false},
        {"subfile,,start,0,end,0,,:" + clip, false},
        {server.baseURL() + "/videos/hls/clip.m3u8", true},
        // A playlist from a server naming a segment on this device: the player reads no local file.
        {server.baseURL() + "/videos/hls/local-segments.m3u8", false},
    };
    const std::string hls = home() + "/videos/hls";
    std::filesystem::create_directories(hls);
    ASSERT_TRUE(MediaFiles::run("ffmpeg -nostdin -y -i '" + clip + "' -c copy -f hls -hls_time 1 -hls_list_size 0 '" + hls +
                                "/clip.m3u8'"));
    std::ifstream playlist(hls + "/clip.m3u8");
    std::ofstream local(hls + "/local-segments.m3u8");
    for (std::string line; std::getline(playlist, line);)
        local << (line.empty() || line[0] == '#' ? line : "file://" + hls + "/" + line) << "\n";
    // Closed now so that the last lines are written out before the decoder reads the playlist.
    local.close();
    for (const auto& c : cases) {
        std::string why;
        auto decoder = VideoDecoder::open(c.url, &why, std::make_shared<std::atomic<bool>>(false));
        EXPECT_EQ(decoder != nullptr, c.opens) << c.url << ": " << why;
    }
}

TEST_F(VideoPlayerTest, TheAccessLogCountsTheBytesReadFromTheSource) {
    auto item = AVPlayerItem::playerItemWithURL(url("clip.mp4"));
    EXPECT_EQ(item->accessLog(), nullptr);  // not loading yet
    auto player = AVPlayer::playerWithPlayerItem(item);
    ASSERT_TRUE(runUntil([&] { return item->status.get() == AVPlayerItemStatusReadyToPlay; }));
    player->play();
    // Up to 40 steps of 0.1 s give 4 s for a 3 s clip. The runUntil with a false condition is a
    // plain pause of 0.02 s in real time, which lets reading and decoding keep pace with the
    // clock.
    for (int i = 0; i < 40 && ends.empty(); ++i) {
        advance(0.1);
        runUntil([&] { return false; }, 0.02);
    }
    ASSERT_EQ(ends.size(), 1u);
    auto log = item->accessLog();
    ASSERT_TRUE(log);
    ASSERT_EQ(log->events.size(), 1u);
    auto size = int64_t(std::filesystem::file_size(home() + "/videos/clip.mp4"));
    // Played to the end: the whole file came over HTTP, once.
    EXPECT_GE(log->events.back().numberOfBytesTransferred, size);
    // The upper limit leaves room for some bytes read twice, but not for fetching the whole file
    // again and again.
    EXPECT_LE(log->events.back().numberOfBytesTransferred, 2 * size);
}

TEST_F(VideoPlayerTest, CutFileReportsItFailedBeforeItsEnd) {
    // The header says 3 s; the data stops after about a third.
    std::ifstream in(home() + "/videos/clip.mp4", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The clip was made with +faststart, which puts the index at the front, so the first third
    // still opens and becomes ready; the failure comes later, when the frames run out.
    std::ofstream(home() + "/videos/cut.mp4", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    auto item = AVPlayerItem::playerItemWithURL(NSURL::fileURLWithPath(home() + "/videos/cut.mp4"));
    auto player = AVPlayer::playerWithPlayerItem(item);
    ASSERT_TRUE(runUntil([&] { return item->status.get() == AVPlayerItemStatusReadyToPlay; }));
    player->play();
    for (int i = 0; i < 40 && failures.empty(); ++i) {
        advance(0.1);
        runUntil([&] { return false; }, 0.02);
    }
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("AVFoundationErrorDomain"), std::string::npos);
    EXPECT_TRUE(ends.empty());
    // Playback stopped short of the 3 s the header promises instead of running the clock on to the
    // end.
    EXPECT_LT(CMTimeGetSeconds(player->currentTime()), 2.5);
}

TEST_F(VideoPlayerTest, ASourceThatRunsDryStallsThePlayerUntilItFlowsAgain) {
    // 4 s of a busy picture (enough bytes that its first half holds far more than the header);
    // the server sends that half, then holds the rest back.
    ASSERT_TRUE(MediaFiles::make("testsrc=s=320x240:r=10:d=4", "-pix_fmt yuv420p -c:v mpeg4 -q:v 3 -movflags +faststart",
                                 home() + "/videos/busy.mp4"));
    SandboxFault hold;
    hold.holdBody = true;
    hold.holdAfterBytes = size_t(std::filesystem::file_size(home() + "/videos/busy.mp4") / 2);
    server.setFault("GET", "/videos/busy.mp4", hold);
    std::vector<std::string> stalls;
    auto item = AVPlayerItem::playerItemWithURL(url("busy.mp4"));
    auto stallToken = NSNotificationCenter::defaultCenter()->addObserverForName(
        AVPlayerItemPlaybackStalledNotification, item, nullptr, [&](const NSNotification&) { stalls.push_back("stall"); });
    // Records the changes in order; the list expected further down reads as filled on opening,
    // empty at the stall, filled again after the release.
    std::vector<bool> empty;
    item->playbackBufferEmpty.observe(nullptr, [&](bool, bool now) { empty.push_back(now); });
    auto player = AVPlayer::playerWithPlayerItem(item);
    ASSERT_TRUE(runUntil([&] { return item->status.get() == AVPlayerItemStatusReadyToPlay; }));
    EXPECT_FALSE(item->playbackBufferEmpty.get());
    player->play();
    // The clock moves slowly against real time, so the decoder's wait is seen well before the end.
    for (int i = 0; i < 1500 && stalls.empty(); ++i) {
        advance(0.02);
        runUntil([&] { return false; }, 0.02);
    }
    ASSERT_EQ(stalls.size(), 1u);
    EXPECT_TRUE(item->playbackBufferEmpty.get());
    EXPECT_FALSE(item->playbackLikelyToKeepUp.get());
    double held = CMTimeGetSeconds(player->currentTime());
    EXPECT_LT(held, CMTimeGetSeconds(item->duration()) - 0.5);
    // Stalled, the time stands and nothing ends or fails; the rate stays asked for.
    advance(5);
    EXPECT_EQ(CMTimeGetSeconds(player->currentTime()), held);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(player->rate.get(), 1.0f);

    // Lets the held half through. The player picks up by itself, with no second play.
    server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return !item->playbackBufferEmpty.get(); }));
    EXPECT_TRUE(item->playbackLikelyToKeepUp.get());
    EXPECT_EQ(empty, (std::vector<bool>{false, true, false}));
    advance(0.5);
    EXPECT_NEAR(CMTimeGetSeconds(player->currentTime()), held + 0.5, 1e-6);  // playing on from where it stood
    advance(CMTimeGetSeconds(item->duration()) - held);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(stalls.size(), 1u);
    NSNotificationCenter::defaultCenter()->removeObserver(stallToken.get());
}

TEST_F(VideoPlayerTest, QueuePlayerMovesToTheNextItemAtEachEnd) {
    // Two items for the same address, told apart by identity when the current item is compared.
    auto first = AVPlayerItem::playerItemWithURL(url("clip.mp4"));
    auto second = AVPlayerItem::playerItemWithURL(url("clip.mp4"));
    auto queue = AVQueuePlayer::queuePlayerWithItems({first, second});
    ASSERT_TRUE(runUntil([&] { return first->status.get() == AVPlayerItemStatusReadyToPlay; }));
    queue->play();
    advance(CMTimeGetSeconds(first->duration()) + 0.01);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(queue->currentItem(), second);
    // The finished item has left the queue; the count includes the current one.
    EXPECT_EQ(queue->items().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return second->status.get() == AVPlayerItemStatusReadyToPlay; }));
    // The rate carries over to the second item, so playback goes on without another play.
    EXPECT_EQ(queue->rate.get(), 1.0f);
    advance(CMTimeGetSeconds(second->duration()) + 0.01);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(queue->currentItem(), nullptr);
}
}  // namespace
