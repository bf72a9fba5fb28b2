// The online record page: the floating picture's frames and moves, and the player's events,
// with the sandbox's lesson video on the platform player.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/uikit/UIApplication.h"
#include "routing/OnlineRecordWebViewController.h"
#include "routing/tests/WebPageTest.h"
#include "sandbox/api/account/WebRoutes.h"
#include "video/player/PKMoviePlayerController.h"

namespace {

// Opens the record page from the sandbox server and drives it from both sides: clicks act as the
// web page, direct calls on the controller act as the bridge or a gesture.
class OnlineRecordTest : public WebPageTest {
protected:
    Ref<OnlineRecordWebViewController> openRecord() {
        auto page = make<OnlineRecordWebViewController>();
        open(pageURL("/pages/record.html"), page);
        return page;
    }
    // Returns once the duration is known, because the screen reports no playing or waiting before
    // that. The expectation does not stop the test, so a failed load also shows up in the checks
    // that follow.
    Ref<OnlineRecordWebViewController> recordWithVideo() {
        auto page = openRecord();
        click(page, "#init");
        EXPECT_TRUE(runUntil([&] { return page->videoDuration > 0; }));
        return page;
    }
    static void expectFrame(CGRect frame, CGRect expected) {
        EXPECT_EQ(frame.origin.x, expected.origin.x);
        EXPECT_EQ(frame.origin.y, expected.origin.y);
        EXPECT_EQ(frame.size.width, expected.size.width);
        EXPECT_EQ(frame.size.height, expected.size.height);
    }
    // Counts what the screen has sent so far, without waiting for the page to receive it;
    // waitReceived covers the receiving end.
    static long count(const Ref<BaseWebViewController>& page, const std::string& type) {
        long n = 0;
        for (auto& event : page->sentScriptEvents()) n += event.name == type;
        return n;
    }
};

// At a rate of 0.25, 375 x 667 gives 93.75 x 166.75, rounded to 94 x 167. Position 2 is the right
// edge (375 - 94 = 281) and 0 the left; 4 and 5 lie just outside the left and right edges. The top
// is 20 + 667 - 167 = 520, with the same offset of 20 that the enlarged frame has.
TEST_F(OnlineRecordTest, PictureFramesRoundHalvesToEven) {
    auto page = make<OnlineRecordWebViewController>();
    page->portraitWidth = 375;
    page->portraitHeight = 667;
    page->portraitRate = 0.25;
    expectFrame(page->frameForPosition(2, false), CGRectMake(281, 520, 94, 167));
    expectFrame(page->frameForPosition(0, false), CGRectMake(0, 520, 94, 167));
    expectFrame(page->frameForPosition(4, false), CGRectMake(-94, 520, 94, 167));
    expectFrame(page->frameForPosition(5, false), CGRectMake(375, 520, 94, 167));
    expectFrame(page->frameForPosition(2, true), CGRectMake(0, 20, 375, 667));
    // The two widths work as a pair: rounding halves up would also give 94 here, but 95 for the
    // 94.5 below.
    page->portraitWidth = 374;  // 93.5 → 94
    EXPECT_EQ(page->frameForPosition(2, false).size.width, 94);
    page->portraitWidth = 378;  // 94.5 → 94
    EXPECT_EQ(page->frameForPosition(2, false).size.width, 94);
}

TEST_F(OnlineRecordTest, ThePageSetsThePlayerUpAndHearsTheDuration) {
    auto page = openRecord();
    click(page, "#init");
    ASSERT_TRUE(runUntil([&] { return page->isInitPlayerView; }));
    // The same frame as position 2 in the test above, so the picture starts small at the right
    // edge.
    expectFrame(page->playerControl->view()->frame(), CGRectMake(281, 520, 94, 167));
    EXPECT_EQ(page->playerControl->view()->superview(), page->view());
    EXPECT_TRUE(UIApplication::sharedApplication()->idleTimerDisabled);
    ASSERT_TRUE(waitReceived(page, "onDurationChange"));
    double duration = jsonDouble(receivedOf(page, "onDurationChange")[0], "duration");
    EXPECT_NEAR(duration, 4, 0.2);
    ASSERT_TRUE(waitReceived(page, "onCanPlay"));
    // The screen pauses once the duration is known; the page starts playback itself.
    EXPECT_EQ(page->playerControl->playbackState(), PKMoviePlaybackStatePaused);
    click(page, "[data-type=play]");
    ASSERT_TRUE(waitReceived(page, "onPlaying"));
    // The timer must exist before the clock is advanced, as the time updates are expected from it.
    ASSERT_TRUE(page->progressTimer);
    advance(1);
    ASSERT_TRUE(waitReceived(page, "onTimeUpdate"));
}

TEST_F(OnlineRecordTest, NothingIsReportedBeforeTheDurationIsKnown) {
    SandboxFault slow;
    // Far longer than the test runs, so the duration stays unknown throughout.
    slow.delaySeconds = 30;
    server.setFault("GET", "/media/slow.mp4", slow);
    auto page = openRecord();
    // Called directly instead of through the page's button, so that the delayed address can be
    // passed in.
    page->toInitPlayer(Json{{"width", 375}, {"height", 667}, {"ratio", 0.25}, {"url", pageURL("/media/slow.mp4")}});
    // Asked to play; nothing plays (or is reported) before the item has loaded.
    EXPECT_TRUE(page->playerControl->prepareLoadAndPlay());
    EXPECT_EQ(page->playerControl->playbackState(), PKMoviePlaybackStateStopped);
    settle(0.3);
    // Posted by hand to make the screen handle a load state change while the duration is still
    // unknown; the event counts must stay at zero and no timer may start.
    NSNotificationCenter::defaultCenter()->postNotificationName(PKMoviePlayerLoadStateDidChangeNotification, page->playerControl);
    EXPECT_EQ(count(page, "onPlaying"), 0);
    EXPECT_EQ(count(page, "onWaiting"), 0);
    EXPECT_FALSE(page->progressTimer);
    page->closePlayer();
}

TEST_F(OnlineRecordTest, AStalledVideoWaitsAndPlaysOnOnceTheDataFlowsAgain) {
    // The sandbox sends the first half of the lesson video, then holds the rest back.
    SandboxFault hold;
    hold.holdBody = true;
    // Half the file lets playback begin and then run out of data; the size is read from disk, so a
    // replaced video needs no change here.
    hold.holdAfterBytes = size_t(std::filesystem::file_size(WebRoutes::mediaDirectory() + "/lesson.mp4") / 2);
    server.setFault("GET", "/media/lesson.mp4", hold);
    auto page = recordWithVideo();
    click(page, "[data-type=play]");
    ASSERT_TRUE(waitReceived(page, "onPlaying"));
    // Taken before the stall, so that playing on shows as an increase over the events already
    // sent.
    long playing = count(page, "onPlaying");
    // Up to 1500 rounds of 0.02 seconds, 30 seconds of playback at the most. Each round advances
    // the clock and then runs the loop for a moment, since its condition is never met, which lets
    // both playback and loading proceed.
    for (int i = 0; i < 1500 && page->playerControl->loadState() != PKMovieLoadStateStalled; ++i) {
        advance(0.02);
        runUntil([] { return false; }, 0.02);
    }
    // The loop also ends when its rounds run out, so the stall itself has to be checked.
    ASSERT_EQ(page->playerControl->loadState(), PKMovieLoadStateStalled);
    ASSERT_TRUE(waitReceived(page, "onWaiting"));
    // Lifted after onWaiting has arrived, otherwise the wait might end before the page heard of
    // it.
    server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return count(page, "onPlaying") > playing; }));
    EXPECT_EQ(page->playerControl->loadState(), PKMovieLoadStatePlaythroughOK);
    page->closePlayer();
}

TEST_F(OnlineRecordTest, ASeekWaitsForThePlayer) {
    auto page = recordWithVideo();
    click(page, "[data-type=seek]");
    ASSERT_TRUE(waitReceived(page, "onSeeked"));
    EXPECT_FALSE(page->isSeeking);
    EXPECT_NEAR(page->playerControl->currentPlaybackTime(), 2, 0.1);

    // Stopped: the time stays and the seek waits.
    page->stop();
    // With the player stopped, the request is kept as isSeeking while the playback time stays near
    // 0 instead of jumping to 3.
    page->toSeek(Json{{"time", 3}});
    EXPECT_TRUE(page->isSeeking);
    EXPECT_NEAR(page->playerControl->currentPlaybackTime(), 0, 0.1);
    // Played again, the player can play through: the waiting seek completes.
    page->play();
    // Waits for two in total, because the page's own seek above already delivered the first.
    ASSERT_TRUE(waitReceived(page, "onSeeked", 2));
    EXPECT_FALSE(page->isSeeking);
}

// isEnterBackgroudPasue separates the two cases: it is set when entering the background interrupts
// a playing video, and returning to the foreground resumes playback on the strength of it.
TEST_F(OnlineRecordTest, OnlyAVideoTheScreenPausedResumes) {
    auto page = recordWithVideo();
    page->play();
    enterBackground();
    EXPECT_TRUE(page->isEnterBackgroudPasue);
    EXPECT_EQ(page->playerControl->playbackState(), PKMoviePlaybackStatePaused);
    enterForeground();
    EXPECT_EQ(page->playerControl->playbackState(), PKMoviePlaybackStatePlaying);

    page->pause();  // the page paused it
    enterBackground();
    // The video was already paused, so going to the background must leave the flag false; a flag
    // left over from the first round would restart a video the page had paused.
    EXPECT_FALSE(page->isEnterBackgroudPasue);
    enterForeground();
    EXPECT_EQ(page->playerControl->playbackState(), PKMoviePlaybackStatePaused);
}

// One picture goes through the whole table, so each row starts from the state the row before it
// left and the order matters. Orientation is 1 while enlarged and 0 while small. Position keeps
// the small picture's place even while enlarged: the first shrink returns to the right edge
// because position stayed 2.
TEST_F(OnlineRecordTest, TapsSwipesAndHidingMoveThePicture) {
    auto page = recordWithVideo();
    auto picture = page->playerControl->view();
    struct Step {
        const char* name;
        std::function<void()> act;
        long orientation, position;
        CGRect frame;
        bool hidden;
    };
    const CGRect right = CGRectMake(281, 520, 94, 167), left = CGRectMake(0, 520, 94, 167), big = CGRectMake(0, 20, 375, 667),
                 outLeft = CGRectMake(-94, 520, 94, 167);
    const Step steps[] = {
        {"tap enlarges", [&] { page->handleSingleTap(nullptr); }, 1, 2, big, false},
        {"swipe on the enlarged picture", [&] { page->handleLeftSwip(nullptr); }, 1, 2, big, false},
        {"tap shrinks", [&] { page->handleSingleTap(nullptr); }, 0, 2, right, false},
        {"left swipe", [&] { page->handleLeftSwip(nullptr); }, 0, 0, left, false},
        {"left swipe at the left", [&] { page->handleLeftSwip(nullptr); }, 0, 0, left, false},
        {"hide slides out",
         [&] {
             // A small picture hides by sliding: position goes from 0 to 4 and x from 0 to -94,
             // while the hidden flag stays false.
             page->toHideVideo(Json{{"isAnimate", 1}});
         },
         0, 4, outLeft, false},
        {"show slides back",
         [&] {
             // Position 4 leads back to 0, the edge it slid out from.
             page->toShowVideo(Json{{"isAnimate", 0}});
         },
         0, 0, left, false},
        {"tap enlarges again", [&] { page->handleSingleTap(nullptr); }, 1, 0, big, false},
        {"hide while enlarged",
         [&] {
             // An enlarged picture has no place to slide to, so it is hidden through the view's
             // flag and keeps its frame and position.
             page->toHideVideo(Json{{"isAnimate", 1}});
         },
         1, 0, big, true},
        {"show while enlarged",
         [&] {
             page->toShowVideo(Json{{"isAnimate", 1}});
         },
         1, 0, big, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // Gives an animated move time to finish before the frame is read.
        advance(0.25);
        EXPECT_EQ(page->liveViewOrientation, s.orientation);
        EXPECT_EQ(page->liveViewPosition, s.position);
        expectFrame(picture->frame(), s.frame);
        EXPECT_EQ(picture->isHidden(), s.hidden);
    }
    // One row shrinks the picture. Of the three left swipes one moves it: the first meets the
    // enlarged picture and the last finds it already at the left, so neither may send videoSlide.
    EXPECT_EQ(count(page, "videoShrinkComplete"), 1);
    ASSERT_EQ(count(page, "videoSlide"), 1);
    ASSERT_TRUE(waitReceived(page, "videoSlide"));
    EXPECT_EQ(receivedOf(page, "videoSlide")[0], (Json{{"left", 1}}));
}

TEST_F(OnlineRecordTest, BackWhilePlayingReleasesThePlayer) {
    auto page = recordWithVideo();
    page->play();
    // Waits for the timer to run, so that its absence after going back proves it was released.
    ASSERT_TRUE(runUntil([&] { return page->progressTimer != nullptr; }));
    // Held separately because going back clears playerControl, and the view must still be
    // reachable to check that it left its superview.
    auto picture = page->playerControl->view();
    page->backAction(nullptr);
    EXPECT_FALSE(page->playerControl);
    EXPECT_FALSE(page->progressTimer);
    EXPECT_EQ(picture->superview(), nullptr);
    EXPECT_FALSE(UIApplication::sharedApplication()->idleTimerDisabled);
    // Going back removes the player's handlers but keeps the general ones, such as getAuthToken.
    EXPECT_FALSE(page->scriptBridge->hasHandler("play"));
    EXPECT_TRUE(page->scriptBridge->hasHandler("getAuthToken"));
}

}  // namespace
