// The player screen on real lessons: play information from the sandbox's video/fetchInfo, the
// files it serves decoded by the platform player on the test clock, touches on the screen's
// own buttons, and its pictures rendered.

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>

#include "foundation/statistics/VXLogPersistence.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "network/api/APIClient+VideoCourse.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/media/MPMusicPlayerController.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/UIDevice.h"
#include "ui/widgets/indicators/HYCircleLoadingView.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoPlayer/ViewController/VXPlayerViewController.h"
#include "video/VideoPlayer/ViewController/VideoPlayerModel.h"
#include "video/VideoPlayer/Views/VideoPlayListView.h"
#include "video/course/VideoCourseModels.h"
#include "video/download/tests/DownloadFixture.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

// Stands in for the course page. Each call from the player adds one word to log, so a test can
// compare both which calls came and in what order, for example "autoplay on" followed by "replay".
struct PageRecorder : VXPlayerCoursePage {
    std::vector<std::string> log;
    void setAutoPlay(bool on) override { log.push_back(on ? "autoplay on" : "autoplay off"); }
    void replayCurrentLesson() override { log.push_back("replay"); }
    void selectTab(long index) override { log.push_back("tab " + std::to_string(index)); }
    void shareCourse() override { log.push_back("share"); }
    void collectionCourse(const Ref<UIButton>&) override { log.push_back("favourite"); }
    // The same course id that playInfo() and lessons() use, so page, model, list and stored
    // history all refer to one course.
    std::string videoCourseId() const override { return "700"; }
    Ref<VideoCourseModel> courseModel() const override {
        // Builds a new model on every call. It names a teacher but gives no organisation, which is
        // why the statistics test expects an empty organisation name beside "王老师".
        return VideoCourseModel::initWithDic(
            Json{{"name", "五年级数学 分数专题"}, {"teacher", {{"number", "T9"}, {"name", "王老师"}}}});
    }
};

// Puts the player into a plain page inside a window, as a child controller, so that taps and
// rendering go through the real view tree. The base fixture supplies the server, the download
// manager and the test clock. Tests drive the player directly and read the results from its public
// views, from selections and from a PageRecorder where one is attached.
class PlayerScreenTest : public DownloadTest {
protected:
    Ref<UIViewController> page = make<UIViewController>();
    Ref<VXPlayerViewController> player;
    // Serves only as the observer's identity, so that TearDown can remove exactly this
    // registration.
    Ref<NSObject> listener = make<NSObject>();
    // Positions posted by the player's lesson-selection notification, oldest first.
    std::vector<long> selections;

    // The base set-up has to come first. The page is shown in the window before the player's view
    // is added, and its white background is what the rendering test later looks for under the
    // picture.
    void SetUp() override {
        DownloadTest::SetUp();
        showWindow(page);
        page->view()->setBackgroundColor(UIColor::whiteColor());
        player = make<VXPlayerViewController>(VXPlayerScreenTypeSmall);
        page->addChildViewController(player);
        page->view()->addSubview(player->view());
        NSNotificationCenter::defaultCenter()->addObserver(
            listener, [this](const NSNotification& n) { selections.push_back(lessonListSelecteToPlayIndex(n)); },
            kLessonListSelecteToPlayNotification, nullptr);
    }
    // The observer goes first because its block captures this fixture. The player is then stopped
    // while it and its page still exist, and the base is torn down last.
    void TearDown() override {
        NSNotificationCenter::defaultCenter()->removeObserver(listener.get());
        player->clearPlayer();
        player.reset();
        page.reset();
        DownloadTest::TearDown();
    }
    // The lesson's play information as the course page asks for it (video type "2", playing).
    Ref<VideoPlayerModel> playInfo(const std::string& section) {
        // Turns the asynchronous request into a direct result. Success and failure both set done,
        // so a refused request ends the wait at once and returns null; only a request with no
        // answer at all fails the expectation below.
        Ref<VideoPlayerModel> model;
        bool done = false;
        APIClient::networkRecordVideo_fetchSectionId(
            section, "700", "2", "1",
            [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
                model = VideoPlayerModel::initWithPlayInfoDictionary(r->result.value("video_info", Json()));
                done = true;
            },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; });
        EXPECT_TRUE(runUntil([&] { return done; }));
        // These fields are filled in by hand and are the same for every section, so "7001" carries
        // the second lesson's title too. Index "1" and the title together give the heading "1.第二课
        // 分数的加法".
        if (model) {
            model->videoCourseId = "700";
            model->index = "1";
            model->title = "第二课 分数的加法";
            model->videoName = "五年级数学 分数专题";
        }
        return model;
    }
    PKMoviePlayerController& movie() { return *player->playerControl; }
    // The clock in small steps, with the decoder's answers in between.
    void play(double seconds) {
        // The small tolerance absorbs rounding in the repeated additions of 0.1, which could
        // otherwise cause an extra, almost empty step at the end. The last step is cut to what
        // remains: 0.25 seconds would run as 0.1, 0.1 and 0.05.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            advance(std::min(0.1, seconds - t));
            // The condition never holds, so this runs the loop for its whole short limit, giving
            // work from other threads a chance to arrive before the clock moves again.
            runUntil([] { return false; }, 0.005);
        }
    }
    // Builds lessons numbered from 1 while list positions count from 0: lessons(2) gives sections
    // "7001" and "7002" at positions 0 and 1.
    static std::vector<Ref<VideoLessonModel>> lessons(int count) {
        std::vector<Ref<VideoLessonModel>> list;
        for (int i = 1; i <= count; ++i) {
            auto lesson = make<VideoLessonModel>();
            lesson->index = std::to_string(i);
            lesson->title = "第" + std::to_string(i) + "课";
            lesson->number = "700";
            lesson->section_id = std::to_string(7000 + i);
            list.push_back(lesson);
        }
        return list;
    }
};

TEST_F(PlayerScreenTest, ALessonPlaysInsideTheSmallScreenWithItsControlsAndProgress) {
    auto model = playInfo("7002");
    ASSERT_TRUE(model);
    player->loadViewWithVideoList(lessons(2), 0, false);
    // A definition of 0 asks for no particular quality and leaves the choice to the player. With
    // low and high on offer it takes low; a model with only a super URL ends up on super.
    player->setVideoModel(model, 0, VXPlayerScreenTypeSmall);
    EXPECT_EQ(player->definitionType, VideoDefinitionTypeLow);  // the lowest with a URL
    // Asserted rather than expected, because the next line dereferences the URL.
    ASSERT_TRUE(player->contentURL());
    EXPECT_NE(player->contentURL()->absoluteString().find("lesson-low.mp4"), std::string::npos);
    EXPECT_TRUE(player->adUrlList().empty());  // this lesson has no advertisement
    EXPECT_EQ(player->bigScreenView->titleLabel->text(), "1.第二课 分数的加法");
    EXPECT_EQ(player->bigScreenView->definitionBtn->titleForState(UIControlStateNormal), "标清");
    EXPECT_TRUE(player->bigScreenView->definitionView->lowBtn->isEnabled());
    EXPECT_TRUE(player->bigScreenView->definitionView->highBtn->isEnabled());
    EXPECT_FALSE(player->bigScreenView->definitionView->superBtn->isEnabled());
    EXPECT_EQ(player->smalScreenView->relTimeLabel->text(), "--:--");  // nothing refreshed before loading

    tap(player->playBtn);
    // Waits for a displayable picture as well as the playing state, since the pixels are read
    // further down.
    ASSERT_TRUE(runUntil([&] { return movie().readyForDisplay() && movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    EXPECT_TRUE(player->screenShotView->isHidden());
    EXPECT_TRUE(player->playBtn->isHidden());
    // Slightly more than two seconds, so that the position is clearly past the second mark and the
    // label reads 00:02 rather than 00:01.
    play(2.1);
    // The small layer's tick: the times and the progress bar.
    EXPECT_EQ(player->smalScreenView->relTimeLabel->text(), "00:02");
    EXPECT_EQ(player->smalScreenView->durationLabel->text(), "/00:08");
    EXPECT_GT(player->smalScreenView->progressView->progressView->frame().size.width, 0);
    EXPECT_NEAR(player->smalScreenView->progressView->slider->maximumValue, 8, 0.2);
    // The test pattern fills the movie view, below the 20-point status strip.
    CGRect movieFrame = movie().view()->frame();
    // The player is 375 wide with a height of 5/8 of that, 234.375. Taking off the 20-point strip
    // leaves a movie 214.375 high, so y = 70 lies in the picture and y = 300 on the page below it.
    EXPECT_EQ(movieFrame, CGRectMake(0, 20, 375, 375 * 5.0 / 8 - 20));
    auto image = ViewRenderer::renderScreen(1);
    // The mask drops the top byte and keeps the colour. Inside, black would mean that no picture
    // was drawn and white that the page shows through; below, only the page's white is right.
    uint32_t inside = image->pixelAt(40, 70) & 0xFFFFFF, below = image->pixelAt(40, 300) & 0xFFFFFF;
    EXPECT_NE(inside, 0u);
    EXPECT_NE(inside, 0xFFFFFFu);
    EXPECT_EQ(below, 0xFFFFFFu);

    // A seek finishes later than the call. isSeeking marks the time in between, and the position
    // is checked only once it has cleared.
    player->seek(6);
    EXPECT_TRUE(player->isSeeking);
    ASSERT_TRUE(runUntil([&] { return !player->isSeeking; }));
    EXPECT_NEAR(movie().currentPlaybackTime(), 6, 0.1);
    tap(player->smalScreenView->playBtn);
    EXPECT_EQ(movie().playbackState(), PKMoviePlaybackStatePaused);
}

TEST_F(PlayerScreenTest, TheEndOfALessonWritesHistoryAndMovesOnAndTheLastReturnsToTheCover) {
    auto recorder = std::make_shared<PageRecorder>();
    player->videoCourseVC = recorder;
    player->loadViewWithVideoList(lessons(2), 0, false);
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    tap(player->playBtn);
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"tab 1"}));
    // The lesson is about 8 seconds long, so 8.3 carries it past its end. From position 0 of two
    // lessons, the player selects position 1 and posts it, and the history takes the list's size
    // as its section count.
    play(8.3);
    EXPECT_EQ(selections, (std::vector<long>{1}));
    EXPECT_EQ(player->selectedIndex, 1);
    auto record = VideoPlayHistoryManager::shareInstance()->getVideoPlayerModelWithVideoCourseId("700");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->play_time, "8");
    EXPECT_EQ(record->section_count, "2");
    EXPECT_EQ(record->course_name, "五年级数学 分数专题");
    // The finished lesson has been unloaded. The player only announces the next position; a new
    // model has to be set before anything can play again.
    EXPECT_EQ(player->contentURL(), nullptr);

    // The page loads the second lesson; it ends too, and nothing follows it.
    selections.clear();
    // The same section is used again, since the place in the list comes from selectedIndex and not
    // from the model. That index is now 1, the last of two, so this end wraps to 0 and posts 0.
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    player->playOrPause();  // the page plays on
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    play(8.3);
    EXPECT_EQ(selections, (std::vector<long>{0}));
    EXPECT_EQ(player->selectedIndex, 0);
    EXPECT_TRUE(findViewByText("您的视频课已经学完了~"));
    // After the last lesson the cover and the large play button return, and the page is told to
    // stop playing on by itself.
    EXPECT_FALSE(player->screenShotView->isHidden());
    EXPECT_FALSE(player->playBtn->isHidden());
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    EXPECT_EQ(recorder->log.back(), "autoplay off");
}

// A downloaded lesson plays from its play link, which goes when the lesson has played to its end;
// the downloaded file stays.
TEST_F(PlayerScreenTest, ADownloadedLessonsPlayLinkGoesWhenItEnds) {
    auto task = lesson("7002", 700, 0);
    manager->addDownloadTask(task);
    // Failure also ends the wait, so a broken download is reported at once by the next assertion,
    // with its error code, instead of running into the time limit.
    ASSERT_TRUE(until([&] { return task->isCompleted() || task->state == VXPDownloadStateFailed; }));
    ASSERT_TRUE(task->isCompleted()) << task->errorCode;
    auto link = task->videoPlayingFilePath();
    ASSERT_TRUE(link);
    ASSERT_TRUE(std::filesystem::is_symlink(*link));
    // Built by hand rather than fetched, so that its low URL is the task's play link as a file URL
    // and playback goes through the link.
    auto model = make<VideoPlayerModel>();
    model->videoCourseId = "700";
    model->vid = "7002";
    model->index = "1";
    model->title = "第二课 分数的加法";
    model->lowVideoUrlString = NSURL::fileURLWithPath(*link)->absoluteString();
    player->loadViewWithVideoList(lessons(1), 0, false);
    player->setVideoModel(model, VideoDefinitionTypeLow, VXPlayerScreenTypeSmall);
    tap(player->playBtn);
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    EXPECT_TRUE(std::filesystem::is_symlink(*link));  // still there while it plays
    play(8.3);
    EXPECT_FALSE(std::filesystem::is_symlink(*link));
    // Only the link was removed: the file behind it still holds the same bytes as the served
    // lesson.
    EXPECT_EQ(bytesOf(task->videoDownloadingFilePath()), media("lesson-low.mp4"));
}

// There is no play() between start and stop, so the position is still at the beginning. The lookup
// must then return null, where a lesson played to its end leaves a record.
TEST_F(PlayerScreenTest, ALessonStoppedAtTheStartLeavesNoHistory) {
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    tap(player->playBtn);
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    player->clearPlayer();  // stopped by the user at 0 s
    EXPECT_EQ(VideoPlayHistoryManager::shareInstance()->getVideoPlayerModelWithVideoCourseId("700"), nullptr);
}

TEST_F(PlayerScreenTest, UnusableDefinitionsLeaveTheScreenAsItWas) {
    // Only a super URL is given, so the automatic choice made by definition 0 has a single
    // candidate.
    auto model = VideoPlayerModel::initWithPlayInfoDictionary(
        Json{{"play_info", {{"superHD", {{"url", server.baseURL() + "/media/video/lesson-super.mp4"}}}}}});
    player->setVideoModel(model, 0, VXPlayerScreenTypeSmall);
    EXPECT_EQ(player->definitionType, VideoDefinitionTypeSuper);
    std::string title = player->bigScreenView->titleLabel->text();
    // High has no URL in this model. The content URL becomes null, but the rest of the call has no
    // effect: the title stays, and the screen stays small although the big type was passed.
    player->setVideoModel(model, VideoDefinitionTypeHigh, VXPlayerScreenTypeBig);
    EXPECT_EQ(player->contentURL(), nullptr);
    EXPECT_EQ(player->bigScreenView->titleLabel->text(), title);
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    // Without a content URL, a request to play changes nothing: the movie stays stopped and the
    // cover stays up.
    player->playOrPause();
    EXPECT_EQ(movie().playbackState(), PKMoviePlaybackStateStopped);
    EXPECT_FALSE(player->screenShotView->isHidden());
}

TEST_F(PlayerScreenTest, OverAMobileNetworkEveryPlayAsksFirstAndOfflineOnlyFilesPlay) {
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusReachableViaWWAN);
    tap(player->playBtn);
    ASSERT_TRUE(player->alertView->isVisible());
    EXPECT_TRUE(findViewByText("您现在使用的是运营商网络，继续观看可能产生超额流量费"));
    ASSERT_TRUE(tapText("取消观看"));
    EXPECT_FALSE(player->alertView->isVisible());
    EXPECT_EQ(movie().playbackState(), PKMoviePlaybackStateStopped);
    // The question comes again after a refusal, and through playOrPause() as well as through the
    // button, so both ways of starting pass the network check.
    player->playOrPause();
    ASSERT_TRUE(player->alertView->isVisible());
    ASSERT_TRUE(tapText("继续观看"));
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    // Stops the running lesson first, so that the stopped state checked below shows the offline
    // refusal and not a leftover.
    player->clearPlayer();

    // Offline: an online lesson gets the toast; a downloaded file plays, without the spinner.
    NetworkReachabilityManager::sharedManager()->setStatus(NetworkReachabilityStatusNotReachable);
    // Only the reported network status has changed; the test server still answers the request for
    // play information.
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    player->playOrPause();
    EXPECT_TRUE(findViewByText("无网络连接"));
    EXPECT_EQ(movie().playbackState(), PKMoviePlaybackStateStopped);
    std::string file = WebRoutes::mediaDirectory() + "/video/lesson-low.mp4";
    auto local = VideoPlayerModel::initWithPlayInfoDictionary(Json{{"play_info", {{"low", {{"url", "file://" + file}}}}}});
    player->setVideoModel(local, 0, VXPlayerScreenTypeSmall);
    EXPECT_TRUE(player->isLocalUrl());
    player->playOrPause();
    EXPECT_FALSE(player->alertView->isVisible());
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    // The spinner is checked straight after the call, while the seek may still be under way, since
    // a local file must not show it even then.
    player->seek(3);
    EXPECT_TRUE(player->loadingView->isHidden());
}

TEST_F(PlayerScreenTest, APlaybackErrorInFullScreenShowsTheFailedOverlayInTheSmallScreen) {
    auto recorder = std::make_shared<PageRecorder>();
    // A locked screen holds rotation, so the change to full screen below depends on this.
    player->setIsLocked(false);  // the course page clears it once its lessons are in
    auto model = VideoPlayerModel::initWithPlayInfoDictionary(
        Json{{"play_info", {{"low", {{"url", server.baseURL() + "/media/video/missing.mp4"}}}}}});
    player->setVideoModel(model, 0, VXPlayerScreenTypeSmall);
    player->changePlayerType(VXPlayerScreenTypeBig);
    ASSERT_EQ(player->screenType(), VXPlayerScreenTypeBig);
    EXPECT_EQ(player->view()->frame(), CGRectMake(0, 0, 667, 375));
    EXPECT_TRUE(player->smalScreenView->isHidden());
    EXPECT_FALSE(player->bigScreenView->isHidden());
    // videoCourseVC is not set yet, so there is no page to ask for a replay, and the call must be
    // harmless.
    player->replayVideo();  // without a course page: nothing
    player->playOrPause();
    // The served path has no file, so loading fails. The error handling must leave full screen,
    // turn the device back to portrait and then show the overlay in the small screen.
    ASSERT_TRUE(runUntil([&] { return !player->failedView->isHidden(); }));
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    EXPECT_EQ(UIDevice::currentDevice()->orientation(), UIDeviceOrientationPortrait);
    EXPECT_TRUE(findViewByText("播放失败，请重新加载试试"));
    // The lock holds rotation only while no overlay shows.
    player->setIsLocked(true);
    // The value just set is kept but reads as false while the failed overlay is up. Once the
    // reload hides the overlay, the same value reads as true, without being set again.
    EXPECT_FALSE(player->isLocked());
    // Attached only now, so the log holds nothing but what the reload button causes.
    player->videoCourseVC = recorder;
    ASSERT_TRUE(tapText("重新加载"));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"autoplay on", "replay"}));
    EXPECT_TRUE(player->failedView->isHidden());
    EXPECT_TRUE(player->isLocked());
}

// The control layers, the chooser and the lesson list with the screen as their delegate.
TEST_F(PlayerScreenTest, TheFullScreenLayersButtonsReachTheScreen) {
    auto recorder = std::make_shared<PageRecorder>();
    player->videoCourseVC = recorder;
    player->setIsLocked(false);
    // Position 7 does not exist in a list of five, so the selection falls back to 0 instead of
    // keeping an index that later lookups would trip over.
    player->loadViewWithVideoList(lessons(5), 7, false);
    EXPECT_EQ(player->selectedIndex, 0);  // outside the list
    player->setVideoModel(playInfo("7001"), 0, VXPlayerScreenTypeSmall);
    EXPECT_EQ(player->adUrlList().size(), 1u);
    tap(player->smalScreenView->fullScreenBtn);
    ASSERT_EQ(player->screenType(), VXPlayerScreenTypeBig);
    auto big = player->bigScreenView;

    // Time texts: minutes beyond 59; a cleared layer shows zeros.
    big->setRelTime(4503, 4503);
    EXPECT_EQ(big->durationLabel->text(), "75:03");
    big->clearScreenView();
    EXPECT_EQ(big->relTimeLabel->text(), "00:00");
    player->smalScreenView->clearScreenView();
    EXPECT_EQ(player->smalScreenView->durationLabel->text(), "/00:00");

    // The pop-ups: one at a time; a definition choice reaches the screen even when current.
    big->setDefinition(4);
    EXPECT_EQ(big->definitionBtn->titleForState(UIControlStateNormal), "");
    player->bigScreenView->definitionView->showDefinitionView();
    big->videoListView->showVideoListView();
    // Hiding the chooser must not take the lesson list with it, which was opened after it.
    big->definitionView->hidDefinitionView();
    EXPECT_TRUE(big->videoListView->isShow);
    EXPECT_FALSE(big->definitionView->isShow);
    player->selectedDefinition(VideoDefinitionTypeHigh);
    EXPECT_EQ(player->definitionType, VideoDefinitionTypeHigh);
    EXPECT_TRUE(player->adUrlList().empty());  // a switch plays without the advertisement
    EXPECT_NE(player->contentURL()->absoluteString().find("lesson-high.mp4"), std::string::npos);

    // The lesson table: a row chosen posts its position; the chosen row again posts nothing.
    auto table = big->videoListView->tableView;
    ASSERT_EQ(table->numberOfRowsInSection(0), 5);
    // The index path takes the row first and then the section, so this is the third row. Its text
    // joins the lesson's own index "3" and its title, hence "3.第3课".
    auto cell = std::dynamic_pointer_cast<VideoLessonListCell>(player->tableView_cellForRowAtIndexPath(table, NSIndexPath(2, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->textLabel()->text(), "3.第3课");
    player->tableView_didSelectRowAtIndexPath(table, NSIndexPath(2, 0));
    player->tableView_didSelectRowAtIndexPath(table, NSIndexPath(2, 0));
    EXPECT_EQ(selections, (std::vector<long>{2}));
    EXPECT_EQ(player->selectedIndex, 2);

    // Share goes to the page (its button lies beyond a portrait window's edge); a tap on the
    // picture shows the hidden controls; leaving while locked unlocks first.
    big->shareBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(player->bgView->alpha(), 0);
    // The lesson plays after the advertisement set before the switch; taps show nothing till then.
    ASSERT_TRUE(movie().isADVideoPlaying());
    // During the advertisement a tap on the picture must not bring up the controls. The 0.4
    // seconds that follow give the tap and a fade time to take effect before the alpha is read.
    tapAt({200, 100});
    play(0.4);
    EXPECT_EQ(player->bgView->alpha(), 0);
    // Its end comes from its decoder's thread: the clock moves on in steps until it has, for as
    // long as a loaded machine takes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (movie().isADVideoPlaying() && std::chrono::steady_clock::now() < deadline) play(0.1);
    ASSERT_FALSE(movie().isADVideoPlaying());
    play(5.5);  // the controls the advertisement's end showed hide again
    EXPECT_EQ(player->bgView->alpha(), 0);
    tapAt({200, 100});
    play(0.4);
    ASSERT_EQ(player->bgView->alpha(), 1);
    // The button's tag mirrors the lock: 1 for locked, 0 for open.
    tap(big->lockBtn);
    EXPECT_EQ(big->lockBtn->tag, 1);
    EXPECT_TRUE(player->isLocked());
    // One tap does both: it clears the lock and returns to the small screen. If the lock stayed
    // set, it would go on holding rotation after the return.
    tap(big->backBtn);
    EXPECT_EQ(big->lockBtn->tag, 0);
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    // Share is the last entry, so neither the lock nor the back button calls the page.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"autoplay on", "share"}));
}

// The statistics events as the logger stored them: name and attributes, in order.
std::vector<Json> storedEvents(const std::string& prefix) {
    // Events are stored on the report queue. Each empty synchronous block waits for the work
    // queued before it, and the repeated rounds also cover work which that work queues in turn.
    for (int i = 0; i < 3; ++i) dispatch_sync(VXLogReportManager::reportQueue(), [] {});
    std::vector<Json> out;
    for (const auto& m : VXLogPersistence::shareInstance()->allMessages()) {
        // A message without attributes becomes an empty object, so its click_id reads as empty and
        // a non-empty prefix filters it out.
        Json attr = m->event_attr.value_or(Json::object());
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // starts-with test.
        if (attr.value("click_id", "").rfind(prefix, 0) == 0) out.push_back(attr);
    }
    return out;
}

// A vertical pan on the picture steps the system volume by 0.02 per movement, announcing each
// step, and snaps to an end within 0.1 of it; the end of the pan steps once more, unannounced.
TEST_F(PlayerScreenTest, AVerticalPanStepsTheSystemVolumeAndAnnouncesEachStep) {
    auto model = playInfo("7002");
    ASSERT_TRUE(model);
    player->loadViewWithVideoList(lessons(2), 0, false);
    player->setVideoModel(model, 0, VXPlayerScreenTypeSmall);
    tap(player->playBtn);
    ASSERT_TRUE(runUntil([&] { return movie().playbackState() == PKMoviePlaybackStatePlaying; }));
    auto system = MPMusicPlayerController::applicationMusicPlayer();
    std::vector<double> announced;
    auto volumeListener = make<NSObject>();
    // The block writes to a local vector by reference, so this observer has to be removed before
    // the test returns.
    NSNotificationCenter::defaultCenter()->addObserver(
        volumeListener, [&](const NSNotification& n) { announced.push_back(n.userInfo.value("volume", -1.0)); },
        kSYPlayControlVolumeChange, nullptr);
    // One drag: the volume it starts from, the height where the finger ends, and the range the
    // final volume must lie in. Equal bounds mark a drag that must snap to an end.
    struct Case {
        float from;
        double toY;
        float lowest, highest;
    };
    // Up from the middle, down from the middle, up near the top (snaps to 1), down near 0.
    const Case cases[] = {{0.5f, 60, 0.5f, 0.75f}, {0.5f, 200, 0.25f, 0.5f}, {0.92f, 60, 1, 1}, {0.08f, 200, 0, 0}};
    // From 0.92 one step up gives 0.94, within 0.1 of the top, so the volume becomes 1; from 0.08
    // one step down gives 0.06 and becomes 0. From 0.5 it would take about twenty steps to come
    // near an end, so those drags stay between the bounds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        system->setVolume(c.from);
        // Cleared after the volume is set, so that only announcements made by the drag are
        // counted.
        announced.clear();
        // All drags start at y = 130 and end at 60 or 200, inside the picture, which reaches from
        // 20 to about 234. A smaller y is further up and means louder.
        drag({187, 130}, {187, c.toY}, 8, 0.016);
        runUntilIdle();
        // Also guards the call to back() below, which needs at least one announcement.
        ASSERT_GE(announced.size(), 3u);
        EXPECT_GE(system->volume(), c.lowest);
        EXPECT_LE(system->volume(), c.highest);
        bool up = c.toY < 130;
        // Equal neighbours are allowed, because a volume that has snapped to 0 or 1 stays there
        // while the finger moves on.
        for (size_t i = 1; i < announced.size(); ++i) {
            if (up) EXPECT_GE(announced[i], announced[i - 1]);
            else EXPECT_LE(announced[i], announced[i - 1]);
        }
        // If the last announced value were 0.64 on the way up, the volume would finish at 0.66.
        // Snapped drags are left out, since no further step is possible at an end.
        if (c.lowest != c.highest)
            EXPECT_NEAR(system->volume(), announced.back() + (up ? 0.02 : -0.02), 1e-4);  // the end's step, unannounced
    }
    EXPECT_EQ(movie().playbackState(), PKMoviePlaybackStatePlaying);  // no seek
    NSNotificationCenter::defaultCenter()->removeObserver(volumeListener.get());
}

TEST_F(PlayerScreenTest, TheStatisticsMeasureTheStartTheSeeksAndThePlayTime) {
    auto recorder = std::make_shared<PageRecorder>();
    player->videoCourseVC = recorder;
    player->setVideoModel(playInfo("7002"), 0, VXPlayerScreenTypeSmall);
    tap(player->playBtn);
    // startPlayTime becomes positive once the start has been measured; until then there is no
    // playing time to count from.
    ASSERT_TRUE(runUntil([&] { return player->startPlayTime > 0; }));
    play(2);
    player->seek(5);
    ASSERT_TRUE(runUntil([&] { return !player->isSeeking; }));
    // The seek went to second 5 of 8, so 3.3 seconds are enough to pass the end.
    play(3.3);  // to the end
    auto events = storedEvents("VideoPlayer");
    std::vector<std::string> names;
    for (auto& e : events) names.push_back(e.value("click_id", ""));
    // The end's own unloading stops the player once more, which reports a user exit: its play
    // time follows, without a watching time (the start was cleared).
    EXPECT_EQ(names,
              (std::vector<std::string>{"VideoPlayer_VideoView", "VideoPlayer_RealVideoView", "VideoPlayer_SeekBufferTime",
                                        "VideoPlayer_VideoPlayTime", "VideoPlayer_UserPlayTime", "VideoPlayer_VideoPlayTime"}));
    ASSERT_EQ(events.size(), 6u);
    // Every event carries the lesson and the course; the figures are whole numbers.
    EXPECT_EQ(events[0].value("video_id", ""), "7002");
    EXPECT_EQ(events[0].value("resolution", ""), "1");
    EXPECT_EQ(events[0].value("course_number", ""), "700");
    EXPECT_EQ(events[0].value("teacher_name", ""), "王老师");
    // The "?" default tells a missing attribute from an empty one: the name must be present, and
    // empty.
    EXPECT_EQ(events[0].value("orgnization_name", "?"), "");
    EXPECT_EQ(events[1].value("buffer_time", ""), "0");
    // The figure is the position reached at the end. Only about five seconds were really played,
    // two before the seek and three after it.
    EXPECT_EQ(events[3].value("play_time", ""), "8");
    EXPECT_EQ(events[3].value("buffer_count", ""), "0");
    EXPECT_EQ(events[4].value("course_name", ""), "五年级数学 分数专题");
    // The end of the lesson resets the start, so the next one is measured afresh.
    EXPECT_EQ(player->startPlayTime, 0);
}

using PlayerWidgetTest = UIKitTest;

TEST_F(PlayerWidgetTest, TheProgressBarsPartsFollowValueBufferAndDuration) {
    auto bar = make<HiProgressView>(CGRectMake(0, 0, 200, 10));
    // The bar is 2 points high and centred in a height of 10, so it starts at (10 - 2) / 2 = 4. A
    // radius of 1 rounds its ends fully.
    EXPECT_EQ(bar->sliderBgView->frame(), CGRectMake(0, 4, 200, 2));
    EXPECT_EQ(bar->sliderBgView->layer()->cornerRadius, 1);
    struct Case {
        float value, cache, duration;
        CGRect played, buffered;
    };
    // The played width is 200 × value / duration, so 30 of 60 gives 100. The buffered part is
    // inset by 2 on both sides: 60 of 60 gives 200 - 4 = 196, and 30 of 60 gives 100 - 4 = 96. A
    // duration of 0 must give empty parts instead of a division by zero.
    const Case cases[] = {
        {0, 0, 0, CGRectMake(0, 0, 0, 2), CGRectMake(0, 0, 0, 2)},
        {30, 60, 60, CGRectMake(0, 0, 100, 2), CGRectMake(2, 0, 196, 2)},
        {15, 30, 60, CGRectMake(0, 0, 50, 2), CGRectMake(2, 0, 96, 2)},
    };
    for (const Case& c : cases) {
        bar->setValue(c.value, c.cache, c.duration);
        EXPECT_EQ(bar->progressView->frame(), c.played) << c.value;
        EXPECT_EQ(bar->cacheView->frame(), c.buffered) << c.value;
        EXPECT_EQ(bar->durationView->frame().origin, CGPointMake(2, 0));
        EXPECT_EQ(bar->slider->maximumValue, c.duration);
    }
    // The thumb's centre sits where the played part ends.
    bar->setValue(30, 60, 60);
    auto thumb =
        bar->slider->thumbRectForBounds(bar->slider->bounds(), bar->slider->trackRectForBounds(bar->slider->bounds()), 30);
    // Half-way through, the thumb's centre matches the played width of 100; otherwise the thumb
    // and the coloured bar would drift apart.
    EXPECT_DOUBLE_EQ(thumb.origin.x + thumb.size.width / 2, 100);

    // 3725 = 3600 + 120 + 5. Unlike the player's own labels, this text has an hours part.
    EXPECT_EQ(SYSeekView::timeDescriptionStringformatedFromSeconds(3725), "01:02:05");
    auto seek = make<SYSeekView>();
    seek->showForwardProgressWithCurrentTime(30, 60);
    CGFloat half = seek->progressView->frame().size.width;
    // Progress is a share from 0 to 1. Values on either side of that range are ignored, so the
    // width stays at the half set by 30 of 60.
    seek->updateProgress(1.2);
    seek->updateProgress(-0.1);
    EXPECT_EQ(seek->progressView->frame().size.width, half);
    EXPECT_TRUE(seek->isForward());
    seek->showBackwardProgressWithCurrentTime(10, 60);
    EXPECT_FALSE(seek->isForward());
    EXPECT_EQ(seek->currentTimeLabel->text(), "00:00:10");
}

TEST_F(PlayerWidgetTest, ALessonRowShowsTheTrialBadgeAndAReusedRowDropsIt) {
    auto cell = make<VideoLessonListCell>(UITableViewCellStyleDefault, "VideoLessonCell");
    auto lesson = make<VideoLessonModel>();
    lesson->index = "3";
    lesson->title = "Fractions";
    lesson->number = "700";
    // An id that belongs to no download, so no download state influences the row.
    lesson->section_id = "no-such-download";
    lesson->pay_status = "3";  // a free trial
    cell->loadViewWithVideoLessonModel(lesson, 0);
    EXPECT_EQ(cell->textLabel()->text(), "3.Fractions");
    ASSERT_EQ(cell->accessoryView(), cell->listenImageView);
    EXPECT_FALSE(cell->listenImageView->isHidden());
    // The same cell is loaded again, as a table does with a reused row. The badge has to be hidden
    // explicitly, or it would stay from the lesson shown before.
    lesson->pay_status = "1";
    cell->loadViewWithVideoLessonModel(lesson, 0);
    EXPECT_TRUE(cell->listenImageView->isHidden());

    auto list = make<VideoPlayListView>(CGRectMake(0, 0, 300, 200));
    EXPECT_EQ(list->alpha(), 0);
    list->hideVideoListView();  // closed already: nothing
    EXPECT_FALSE(list->isShow);
    list->showVideoListView();
    // Showing an open list again must leave it open and not toggle it.
    list->showVideoListView();
    EXPECT_TRUE(list->isShow);
    // The triangle ends at 192 + 8 = 200, flush with the lower edge of the list.
    EXPECT_EQ(list->triangleImageView->frame(), CGRectMake(250, 192, 17, 8));
}

}  // namespace
