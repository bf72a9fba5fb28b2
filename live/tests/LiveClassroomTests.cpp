// The live classroom on the real web view, the real engine and real peers: nginx-rtmp fed by
// ffmpeg, the page's commands and the events it receives back.

#include <gtest/gtest.h>

#include <cmath>

#include "live-engine/media/AudioDevice.h"
#include "live/LiveScreens.h"
#include "live/tests/LiveClassroomSupport.h"
#include "platform/media/AVAudioSession.h"
#include "platform/permissions/PermissionProvider.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "routing/OnlineRecordWebViewController.h"
#include "routing/VXSURLScheme.h"

namespace {

// Samples a grid of every fourth pixel, four pixels in from the edges, and stops at the first
// strongly coloured one. Black, white and grey have equal channels, so they fail both differences,
// while pure red gives 255 - 0 and passes. An area eight pixels or less in either direction has no
// samples and yields false.
bool hasPicture(const Ref<UIImage>& image, CGRect area) {
    // Some pixel of the area is neither black nor the page's own grey: the decoded test pattern.
    for (int y = int(area.origin.y) + 4; y < int(area.origin.y + area.size.height) - 4; y += 4)
        for (int x = int(area.origin.x) + 4; x < int(area.origin.x + area.size.width) - 4; x += 4) {
            // Pixels are packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7,
            // the order LiveVideoView::currentPicture writes.
            uint32_t p = image->pixelAt(x, y);
            int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (std::abs(r - g) > 60 || std::abs(g - b) > 60) return true;
        }
    return false;
}

// Follows one stream through its whole life: connect, play, statistics, picture, close, and the
// release of the engine with the page. The steps depend on each other, so the waits that later
// lines rely on are ASSERTs.
TEST_F(LiveClassroomTest, TheClassroomPlaysAnNginxStreamInItsWindow) {
    ASSERT_TRUE(startStream());
    auto page = openClassroom({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}, {"userId", 7}}},
                               {"playAV", streamPayload("lesson")},
                               {"showVideo", Json::object()}});
    auto live = bridgeOf(page);
    ASSERT_TRUE(live);
    // The page's commands arrive asynchronously, so the test polls for the engine instead of
    // reading the state straight after opening.
    ASSERT_TRUE(runUntil([&] { return live->hasEngine(); }));
    EXPECT_TRUE(UIApplication::sharedApplication()->idleTimerDisabled);
    // Exactly one success event must be there before at(0) is read below, and a real connection
    // gets a longer limit than the default.
    ASSERT_TRUE(runUntil([&] { return eventsOf(page, "avPlaySucc").size() == 1; }, 30));
    EXPECT_EQ(eventsOf(page, "avConnectSucc").at(0), Json({{"streamName", "lesson"}}));
    EXPECT_EQ(eventsOf(page, "avPlaySucc").at(0), Json({{"streamName", "lesson"}}));
    EXPECT_EQ(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryPlayback);

    // The statistics of the stream (nginx sends no server counters: the engine's own byte
    // rate counts), and nothing for a name the page never played.
    const Json request = {{"streamInfo", Json::array({{{"streamName", "lesson"}, {"watchId", 3}}, {{"streamName", "nobody"}}})}};
    Json stats;
    // The byte rate may still be zero just after the start, so each attempt sends a fresh request.
    // Comparing with the count taken before the send makes sure that a new answer is read and not
    // an earlier one.
    ASSERT_TRUE(runUntil(
        [&] {
            size_t before = eventsOf(page, "getStreamInfoComplete").size();
            send(page, "getStreamInfo", request);
            if (!runUntil([&] { return eventsOf(page, "getStreamInfoComplete").size() > before; })) return false;
            stats = eventsOf(page, "getStreamInfoComplete").back();
            // The size is tested first, so stats[0] is not touched on an empty answer. A size of 1
            // for two requested names also shows that "nobody" was left out.
            return stats.size() == 1 && stats[0]["stream"]["currentBytesPerSecond"].get<long>() > 0;
        },
        20));
    EXPECT_EQ(stats[0]["connectIp"], "127.0.0.1");
    // The watchId given in the request comes back unchanged, so the page can match an answer to
    // its own record.
    EXPECT_EQ(stats[0]["watchId"], 3);
    EXPECT_EQ(stats[0]["stream"]["name"], "lesson");

    // The small window in the bottom-right corner shows the decoded picture.
    auto video = live->videoView();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->superview(), page->view());
    EXPECT_FALSE(video->isHidden());
    CGRect frame = video->frame();
    // The video area is 320x240 and starts 20 points down. With ratio 0.3 the window is 240 * 0.3
    // = 72 high and 72 * 4 / 3 = 96 wide, which puts it at x = 320 - 96 = 224 and y = 20 + 240 -
    // 72 = 188.
    EXPECT_EQ(frame.origin.x, 224);
    EXPECT_EQ(frame.origin.y, 188);
    EXPECT_EQ(frame.size.width, 96);
    EXPECT_EQ(frame.size.height, 72);
    // currentPicture stays null until the render view has drawn a frame. A shot taken earlier
    // would show just the black ground.
    ASSERT_TRUE(runUntil([&] { return video->currentPicture() != nullptr; }, 20));
    // At scale 1 a point is one pixel, and the window is a direct child of the rendered view, so
    // its frame can be used as pixel coordinates in the shot.
    auto shot = ViewRenderer::renderView(page->view(), 1);
    EXPECT_TRUE(hasPicture(shot, frame));

    // Closing the stream takes the window away and forgets the stream.
    send(page, "playAVClose", {{"streamName", "lesson"}});
    // The bridge drops its reference here, but the local pointer keeps the view alive, so its
    // missing superview can still be checked.
    ASSERT_TRUE(runUntil([&] { return !live->videoView(); }));
    EXPECT_EQ(video->superview(), nullptr);
    EXPECT_FALSE(live->liveIds().contains("lesson"));
    EXPECT_FALSE(live->liveIds().contains("videoStreamName"));

    // Leaving the page releases the engine.
    page->backAction(nullptr);
    // The engine is not expected to be gone as soon as backAction returns, so its release is
    // awaited before the idle timer and the shared instance are checked.
    EXPECT_TRUE(runUntil([&] { return !live->hasEngine(); }, 10));
    EXPECT_FALSE(UIApplication::sharedApplication()->idleTimerDisabled);
    EXPECT_FALSE(OnlineLiveBridge::getInstance());
}

// Runs the same commands twice, first with the permission refused and then granted. The granted
// round records the published stream from the server and probes its codec, so the check covers
// what really went over the wire.
TEST_F(LiveClassroomTest, TheMicrophoneIsPublishedAsSpeexOnlyWhenAllowed) {
    ASSERT_TRUE(startStream(3));
    // Three seconds of mono sound at 16000 samples a second, 48000 samples in all.
    std::vector<int16_t> tone(16000 * 3);
    // A 440 Hz sine with a peak of 8000, well inside the 16-bit limit of 32767. Sample 9, for
    // example, is 8000 * sin(1.555), stored as 7999.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = int16_t(8000 * std::sin(2 * M_PI * 440 * double(i) / 16000));
    const std::string wav = dir + "/mic.wav";
    ASSERT_TRUE(WriteWavFile(wav, tone, 16000, 1));
    // The file takes the place of the microphone's input. The setting is static and would outlive
    // this test, so the last line sets it back to an empty path.
    AudioDeviceFiles::setRecordingFile(wav);
    const Json target = {{"publishIp", "127.0.0.1"}, {"publishPort", nginx.port()}, {"streamName", "mic"}};

    struct Case {
        bool grants;
    } cases[] = {{false}, {true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.grants ? "granted" : "refused");
        auto microphone = PermissionProvider::forKind(PermissionKindMicrophone);
        // The provider object is shared by both rounds. Without this reset the second round would
        // start from the first one's refusal and need not ask again.
        microphone->status = PlatformAuthorizationNotDetermined;  // the dialog shows again
        microphone->dialogsShown = 0;
        microphone->grants = c.grants;
        // The publishing target comes before attachAudio, because attaching without a target
        // records nothing, as CommandsKeepOneEngineAndReportTheKeyboardOnce checks.
        auto page = openClassroom({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}},
                                   {"publishAV", target},
                                   {"attachAudio", Json::object()}});
        auto live = bridgeOf(page);
        // The dialog count marks the moment the permission was asked for, which both rounds reach.
        // It can equal 1 again in the second round because it was set to 0 above.
        ASSERT_TRUE(runUntil([&] { return live->hasEngine() && microphone->dialogsShown == 1; }));
        if (!c.grants) {
            // Nothing announces that publishing did not start, so the test gives a wrong start
            // time to show itself before checking that there is none.
            settle(1);
            EXPECT_FALSE(live->liveIds().contains("mic"));
            EXPECT_FALSE(OnlineLiveState::shareInstance()->micAttached);
            EXPECT_NE(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryPlayAndRecord);
        } else {
            const std::string recorded = dir + "/recorded.flv";
            ChildProcess recorder;
            // The recorder runs beside the test and pulls the published stream back from nginx.
            // "-c copy" keeps the codec as it was sent, since re-encoding would make the probe
            // below meaningless, and "-t 1.5" makes ffmpeg end by itself after 1.5 seconds of
            // media.
            ASSERT_TRUE(recorder.start({"ffmpeg", "-v", "error", "-y", "-analyzeduration", "1000000", "-i", nginx.url("mic"),
                                        "-t", "1.5", "-c", "copy", "-f", "flv", recorded}));
            ASSERT_TRUE(runUntil([&] { return live->liveIds().contains("mic"); }));
            EXPECT_TRUE(OnlineLiveState::shareInstance()->micAttached);
            EXPECT_EQ(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryPlayAndRecord);
            EXPECT_EQ(AVAudioSession::sharedInstance()->categoryOptions(), AVAudioSessionCategoryOptionDefaultToSpeaker);
            ASSERT_TRUE(waitReceived(page, "avConnectSucc"));
            EXPECT_EQ(eventsOf(page, "avConnectSucc").at(0), Json({{"streamName", "mic"}}));
            // The file is probed after ffmpeg has exited, when the recording is completely
            // written.
            EXPECT_TRUE(runUntil([&] { return recorder.exited(); }, 30));
            std::string probe = RunAndCapture({"ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                                               "stream=codec_name", "-of", "default=nw=1:nk=1", recorded});
            // Comparing the first five characters leaves out the line break that ffprobe prints
            // after the name.
            EXPECT_EQ(probe.substr(0, 5), "speex");
            send(page, "detachAudio");
            // Detaching ends the "mic" stream and moves the audio session from play-and-record
            // back to playback, while the page itself stays open.
            ASSERT_TRUE(runUntil([&] { return !live->liveIds().contains("mic"); }));
            EXPECT_EQ(AVAudioSession::sharedInstance()->category(), AVAudioSessionCategoryPlayback);
        }
        // The page is left in both rounds, so the next one begins with a new page and bridge.
        page->backAction(nullptr);
        runUntilIdle();
    }
    AudioDeviceFiles::setRecordingFile("");
}

// With production settings only the allow-listed host's pages drive the engine; the same
// classroom from another host starts nothing, and a recorded lesson's page still plays.
TEST_F(LiveClassroomTest, OnlyAllowListedPagesStartTheEngine) {
    setEnvironment(0);
    // The list names the numeric host, so "localhost" does not match it although both names reach
    // the same local server.
    Settings::shared()->set("web.whitelistDomains", Json::array({"127.0.0.1"}));
    ASSERT_TRUE(startStream(5));
    const std::vector<std::pair<std::string, Json>> commands = {{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}},
                                                                {"playAV", streamPayload("lesson")}};

    // The port, the commands and the server are the same as for the second page. The host name in
    // the address is the one difference that can decide the outcome.
    auto offList = openClassroom(commands, "http://localhost:" + std::to_string(server.port()));
    // The absence of an engine cannot be awaited, so the commands get time to arrive and be
    // ignored.
    settle(2);
    auto stranger = bridgeOf(offList);
    ASSERT_TRUE(stranger);
    // The page still has a bridge object. What the host check holds back is the engine and the
    // shared instance.
    EXPECT_FALSE(stranger->hasEngine());
    EXPECT_FALSE(OnlineLiveBridge::getInstance());
    // The first page is closed before the second opens, so what is seen next belongs to the listed
    // page alone.
    offList->backAction(nullptr);
    runUntilIdle();

    auto onList = openClassroom(commands, "http://127.0.0.1:" + std::to_string(server.port()));
    auto live = bridgeOf(onList);
    EXPECT_TRUE(runUntil([&] { return live->hasEngine(); }));
    EXPECT_TRUE(runUntil([&] { return eventsOf(onList, "avConnectSucc").size() == 1; }, 20));
    onList->backAction(nullptr);
    runUntilIdle();

    // The recorded lesson's "initPlayer" is its own: its player, no engine.
    auto record = make<OnlineRecordWebViewController>();
    open(pageURL("/pages/record.html"), record);
    click(record, "#init");
    // A duration above zero shows that the record page's own player took the command, so the
    // missing engine below is not just a command that never arrived.
    EXPECT_TRUE(runUntil([&] { return record->videoDuration > 0; }));
    EXPECT_FALSE(bridgeOf(record)->hasEngine());
    send(record, "orientationChangeNotification", {{"enable", 1}});
    EXPECT_TRUE(runUntil([&] { return record->allowsLandscape; }));
}

// Both addresses point at port 1 of the local host, where no server is expected, so a play attempt
// ends in "avPlayFail". New failure events after the interruption are therefore the visible sign
// that the streams were started again.
TEST_F(LiveClassroomTest, AfterAnInterruptionEveryStreamRestartsAndReportsAFailure) {
    struct Case {
        const char* name;
        bool shouldResume;  // without it, the resume waits for the application to become active
    } cases[] = {{"ended with resume", true}, {"ended, then active", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UIApplication::sharedApplication()->becomeActive();
        auto page =
            openClassroom({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}},
                           {"playAV", {{"url", "rtmp://127.0.0.1:1/zazuveru/a"}, {"streamName", "a"}, {"audioOnly", 1}}},
                           {"playAV", {{"url", "rtmp://127.0.0.1:1/zazuveru/b"}, {"streamName", "b"}, {"audioOnly", 1}}}});
        auto live = bridgeOf(page);
        // "b" belongs to the last command, so once its id is there the command for "a" has been
        // handled as well.
        ASSERT_TRUE(runUntil([&] { return live->liveIds().contains("b"); }));
        // The first attempts may already have failed, so the restart is measured against this
        // count and not against zero.
        const size_t failedBefore = eventsOf(page, "avPlayFail").size();
        // Becoming active without an interruption first does nothing.
        NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidBecomeActiveNotification);
        settle(0.3);
        EXPECT_EQ(eventsOf(page, "avPlayFail").size(), failedBefore);

        AVAudioSession::sharedInstance()->beginInterruption();
        AVAudioSession::sharedInstance()->endInterruption(c.shouldResume);
        if (!c.shouldResume) {
            settle(0.3);
            // Ending without the resume hint leaves the flag set. It is the memory that lets the
            // next activation restart the streams, where the activation posted earlier did
            // nothing.
            EXPECT_TRUE(OnlineLiveState::shareInstance()->audioInterrupted);
            NSNotificationCenter::defaultCenter()->postNotificationName(UIApplicationDidBecomeActiveNotification);
        }
        // Two streams must fail once more each: with 2 failures before, the wait ends at 4.
        ASSERT_TRUE(runUntil([&] { return eventsOf(page, "avPlayFail").size() >= failedBefore + 2; }));
        Json names = Json::array();
        for (auto& e : eventsOf(page, "avPlayFail")) names.push_back(e["streamName"]);
        EXPECT_NE(std::find(names.begin(), names.end(), "a"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "b"), names.end());
        // The flag is cleared after the restart, so a later activation does not start the streams
        // a second time.
        EXPECT_FALSE(OnlineLiveState::shareInstance()->audioInterrupted);
        page->backAction(nullptr);
        runUntilIdle();
    }
}

// Taps and swipes on the small window, through real touches, in portrait.
TEST_F(LiveClassroomTest, TapsAndSwipesMoveTheWindowBetweenItsPlaces) {
    auto page = openClassroom({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}},
                               {"playAV", {{"url", "rtmp://127.0.0.1:1/zazuveru/v"}, {"streamName", "v"}, {"audioOnly", 0}}},
                               {"showVideo", Json::object()}});
    auto live = bridgeOf(page);
    // The stream itself cannot connect, but a play command with audioOnly 0 still creates the
    // window, and showVideo unhides it. Both must have happened before touches can reach it.
    ASSERT_TRUE(runUntil([&] { return live->videoView() && !live->videoView()->isHidden(); }));
    auto state = OnlineLiveState::shareInstance();
    auto video = live->videoView();
    auto window = page->view()->window();
    // Drags sideways from the window's present centre, worked out anew on each call because
    // earlier steps move the window. From the frame (224, 188, 96, 72) the centre is (272, 224),
    // and a swipe of -120 ends at (152, 224).
    auto swipe = [&](double dx) {
        CGRect f = video->convertRectToView(video->bounds(), nullptr);
        CGPoint from = CGPointMake(f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2);
        drag(from, CGPointMake(from.x + dx, from.y), 4, 0.02);
    };
    // One gesture with the state expected after it. The steps run in order on the same window, so
    // each starts from the place the previous one left. The second "left" finds the window already
    // at the left and reports a swipe out without changing its frame.
    struct Step {
        const char* action;  // "tap", "left", "right"
        // Mode 1 fills the video area and mode 0 is the small window. Corner 2 is its place on the
        // right and corner 0 the one on the left.
        int32_t mode, corner;
        CGRect frame;
        const char* event;  // the page hears it (nullptr: nothing new)
    } steps[] = {
        {"tap", 1, 2, CGRectMake(0, 20, 320, 240), nullptr},
        {"tap", 0, 2, CGRectMake(224, 188, 96, 72), "videoShrinkComplete"},
        {"left", 0, 0, CGRectMake(0, 188, 96, 72), "videoSlide"},
        {"left", 0, 0, CGRectMake(0, 188, 96, 72), "videoSwipeOutComplete"},
        {"right", 0, 2, CGRectMake(224, 188, 96, 72), "videoSlide"},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.action);
        // A copy of the events so far, so that a new one shows as a longer list even when its type
        // has been received before.
        const Json before = received(page);
        if (std::string(s.action) == "tap") tap(video);
        else swipe(std::string(s.action) == "left" ? -120 : 120);
        // Moves time on so that the window has reached its new place before the frame is compared.
        advance(0.25);
        EXPECT_EQ(state->videoSizeMode, s.mode);
        EXPECT_EQ(state->videoCorner, s.corner);
        CGRect f = video->frame();
        EXPECT_EQ(f.origin.x, s.frame.origin.x);
        EXPECT_EQ(f.origin.y, s.frame.origin.y);
        EXPECT_EQ(f.size.width, s.frame.size.width);
        EXPECT_EQ(f.size.height, s.frame.size.height);
        if (s.event) {
            EXPECT_TRUE(runUntil([&] { return received(page).size() > before.size(); }));
            Json after = received(page);
            ASSERT_GT(after.size(), before.size());
            // The newest event is compared, which is why the list must have grown first; otherwise
            // the event of an earlier step could match.
            EXPECT_EQ(after.back()["type"], s.event);
        }
    }
    (void)window;
    // "hideVideo" slides the window past the right edge; "showVideo" brings it back.
    send(page, "hideVideo");
    // Corner 5 is the hidden place: x = 320 is the right edge of the 320-point video area. The
    // view keeps existing, and showVideo returns it to corner 2 at x = 224.
    ASSERT_TRUE(runUntil([&] { return state->videoCorner == 5; }));
    advance(0.25);
    EXPECT_EQ(video->frame().origin.x, 320);
    send(page, "showVideo");
    ASSERT_TRUE(runUntil([&] { return state->videoCorner == 2; }));
    advance(0.25);
    EXPECT_EQ(video->frame().origin.x, 224);
    EXPECT_TRUE(state->videoNeeded);
}

TEST_F(LiveClassroomTest, CommandsKeepOneEngineAndReportTheKeyboardOnce) {
    auto page = openClassroom(
        {{"initPlayer", {{"width", 320}}}, {"initPlayer", {{"width", 300}, {"single", 1}}}, {"attachAudio", Json::object()}});
    auto live = bridgeOf(page);
    // The width of 300 comes from the second initPlayer, so reaching it proves that both commands
    // were handled before the engine pointer is taken.
    ASSERT_TRUE(runUntil([&] { return OnlineLiveState::shareInstance()->portraitWidth == 300; }));
    // Kept as a plain address to compare with later: the same pointer after more commands means
    // the engine was not replaced.
    void* engine = live->engine();
    EXPECT_TRUE(live->hasEngine());
    // "single" 1 starts on the page's video area.
    EXPECT_EQ(OnlineLiveState::shareInstance()->videoSizeMode, 1);
    EXPECT_EQ(OnlineLiveState::shareInstance()->videoCorner, 5);
    // attachAudio before publishAV records nothing; getStreamInfo of unknown names answers nothing.
    send(page, "getStreamInfo", {{"streamInfo", Json::array({{{"streamName", "x"}}})}});
    // Neither command is expected to answer, so the test waits a moment and then checks that no
    // stream id and no event has appeared.
    settle(0.5);
    EXPECT_EQ(live->liveIds(), Json::object());
    EXPECT_TRUE(eventsOf(page, "getStreamInfoComplete").empty());
    EXPECT_EQ(live->engine(), engine);

    auto center = NSNotificationCenter::defaultCenter();
    // Four notifications must give two events: a hide with no show before it is dropped, and the
    // repeated show is reported once.
    center->postNotificationName(UIKeyboardDidHideNotification);
    center->postNotificationName(UIKeyboardWillShowNotification);
    center->postNotificationName(UIKeyboardWillShowNotification);
    center->postNotificationName(UIKeyboardDidHideNotification);
    // The hide is the last event expected, so once it has come the show must already be in the
    // list, and the order can be checked.
    ASSERT_TRUE(waitReceived(page, "keyboardHide"));
    Json order = Json::array();
    for (auto& e : received(page))
        if (e["type"] == "keyboardShow" || e["type"] == "keyboardHide") order.push_back(e);
    EXPECT_EQ(order,
              Json::parse(R"([{"type":"keyboardShow","payload":{"show":0}},{"type":"keyboardHide","payload":{"hide":0}}])"));

    // Only web addresses go to the browser.
    send(page, "toDefaultBrowser", {{"url", "tel:10086"}});
    // Sent after the "tel:" address, so when this one has been opened the other has had its turn.
    // The whole list is compared below, which would reveal a wrongly opened call.
    send(page, "toDefaultBrowser", {{"url", "https://quorvel.com/help"}});
    ASSERT_TRUE(runUntil([&] { return !UIApplication::sharedApplication()->openedURLs().empty(); }));
    settle(0.3);
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs(), std::vector<std::string>{"https://quorvel.com/help"});
}

}  // namespace

namespace {

// The client's own way in: the router's fallback for classroom links, with the maker the
// live library registers for the app.
TEST_F(LiveClassroomTest, ClassroomLinksOpenTheClassroomThatRotatesOnceAllowed) {
    // The maker has to be registered before the link is handled, since the router's fallback uses
    // it to build the classroom.
    registerLiveScreens();
    auto made = VXSURLScheme::sendTotarget_handleWithUrl(
        nav, server.baseURL() + lessonQuery({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}}}));
    // The router returns a general controller. The cast gives null if it built another kind of
    // page, and the ASSERT then stops the test before the pointer is used.
    auto page = std::dynamic_pointer_cast<OnlineWebViewController>(made);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitReady(page));
    EXPECT_EQ(nav->topViewController(), page);
    ASSERT_TRUE(runUntil([&] { return bridgeOf(page)->hasEngine(); }));
    ASSERT_TRUE(page->customNavBar);
    EXPECT_TRUE(page->customNavBar->isHidden());

    // Portrait only until the page allows rotation; never upside down.
    EXPECT_EQ(page->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);
    EXPECT_FALSE(page->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    send(page, "orientationChangeNotification", {{"enable", 1}});
    ASSERT_TRUE(runUntil([&] { return page->isRotate(); }));
    // 26 is 2 + 8 + 16, the mask bits of portrait and the two landscape sides. The upside-down
    // bit, 4, is missing.
    EXPECT_EQ(long(page->supportedInterfaceOrientations()), 26);
    EXPECT_TRUE(page->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeRight));
    EXPECT_FALSE(page->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationPortraitUpsideDown));

    // The bar is hidden: the page starts at the top in landscape, below the status bar in portrait.
    page->changeViewFrameFromOrientation(UIInterfaceOrientationLandscapeLeft);
    // In landscape the status bar is hidden as well, so nothing is left above the page. In
    // portrait its 20 points come back as the page's offset.
    EXPECT_EQ(page->webView->frame().origin.y, 0);
    EXPECT_TRUE(UIApplication::sharedApplication()->isStatusBarHidden());
    page->changeViewFrameFromOrientation(UIInterfaceOrientationPortrait);
    EXPECT_EQ(page->webView->frame().origin.y, 20);
    EXPECT_FALSE(UIApplication::sharedApplication()->isStatusBarHidden());
}

}  // namespace

namespace {

// The page allows rotation and turns the device: the window goes over to the landscape corner
// as a 4:3 window, a tap makes it full screen, and turning back gives the page's video area.
TEST_F(LiveClassroomTest, TurningTheDeviceCarriesTheWindowOver) {
    auto page = openClassroom({{"initPlayer", {{"width", 320}, {"height", 240}, {"ratio", 0.3}}},
                               {"playAV", {{"url", "rtmp://127.0.0.1:1/zazuveru/v"}, {"streamName", "v"}, {"audioOnly", 0}}},
                               {"showVideo", Json::object()},
                               {"orientationChangeNotification", {{"enable", 1}}}});
    auto live = bridgeOf(page);
    auto state = OnlineLiveState::shareInstance();
    // The rotation command is the last one sent. Turning before it has been handled would meet a
    // page that still allows portrait alone.
    ASSERT_TRUE(runUntil([&] { return live->videoView() && state->rotationEnabled; }));
    auto video = live->videoView();
    send(page, "setOrientation", {{"orientation", 1}});
    ASSERT_TRUE(runUntil([&] { return UIDevice::currentDevice()->orientation() == UIDeviceOrientationLandscapeLeft; }));
    ASSERT_TRUE(waitReceived(page, "setOrientationComplete"));
    // The interface turned with it: the page fills the landscape screen, its bar and the status bar hidden.
    EXPECT_EQ(UIScreen::mainScreen()->bounds().size.width, 667);
    // UIKit names the two from opposite sides: a device turned to landscape left shows its
    // interface as landscape right.
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarOrientation(), UIInterfaceOrientationLandscapeRight);
    EXPECT_TRUE(UIApplication::sharedApplication()->isStatusBarHidden());
    EXPECT_TRUE(CGRectEqualToRect(page->webView->frame(), CGRectMake(0, 0, 667, 375)));
    // The area below the top inset the window is placed from.
    EXPECT_EQ(state->landscapeHeight, 375 - 20);
    EXPECT_EQ(state->landscapeWidth, 667);
    EXPECT_EQ(eventsOf(page, "setOrientationComplete").at(0), Json({{"orientation", 1}}));
    // Mode 2 is the small landscape window and corner 8 its bottom-right place. The tap below
    // changes the mode to 3, full screen.
    EXPECT_EQ(state->videoSizeMode, 2);
    EXPECT_EQ(state->videoCorner, 8);
    EXPECT_GT(state->landscapeHeight, 0);
    CGRect small = video->frame();
    // 355 * 0.3 = 106.5 is cut to 106, and the width is 4 * 106 / 3 = 141.3, cut to 141. Cutting
    // instead of rounding matters for an exact comparison.
    EXPECT_EQ(small.size.height, std::trunc(float(state->landscapeHeight) * 0.3f));
    EXPECT_EQ(small.size.width, std::trunc(4 * small.size.height / 3));
    // In the turned screen's bottom-right corner, not over half a portrait page.
    EXPECT_GT(small.origin.x, 375);
    EXPECT_LE(CGRectGetMaxX(small), 667);
    EXPECT_EQ(CGRectGetMaxY(small), 375);

    tap(video);
    advance(0.25);
    EXPECT_EQ(state->videoSizeMode, 3);
    EXPECT_EQ(video->frame().size.width, UIScreen::mainScreen()->bounds().size.width);

    // Asking for landscape again changes nothing; portrait brings the page's video area back.
    send(page, "setOrientation", {{"orientation", 1}});
    // A repeated request for the present orientation must stay silent, so the test waits a little
    // and finds the one completion event from the first turn.
    settle(0.3);
    EXPECT_EQ(eventsOf(page, "setOrientationComplete").size(), 1u);
    send(page, "setOrientation", {{"orientation", 0}});
    ASSERT_TRUE(runUntil([&] { return UIDevice::currentDevice()->orientation() == UIDeviceOrientationPortrait; }));
    // The first completion is still in the list, so the wait asks for two, and at(1) below is the
    // answer to the turn back.
    ASSERT_TRUE(waitReceived(page, "setOrientationComplete", 2));
    EXPECT_EQ(UIScreen::mainScreen()->bounds().size.width, 375);
    EXPECT_FALSE(UIApplication::sharedApplication()->isStatusBarHidden());
    // The page lies under the 20-point status bar again: 20 + 647 = 667, the full portrait height.
    EXPECT_TRUE(CGRectEqualToRect(page->webView->frame(), CGRectMake(0, 20, 375, 647)));
    EXPECT_EQ(eventsOf(page, "setOrientationComplete").at(1), Json({{"orientation", 0}}));
    EXPECT_EQ(state->videoSizeMode, 1);
    EXPECT_EQ(state->videoCorner, 2);
    EXPECT_EQ(video->frame().size.width, 320);
    EXPECT_EQ(video->frame().origin.y, 20);
}

}  // namespace
