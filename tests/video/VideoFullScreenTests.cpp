// A course's video in full screen in the running app: the course page opened by its link from the
// home tab, its player's full-screen button turning the phone to landscape through the tab bar
// and the navigation controller, the full-screen layer laid over the turned screen, its back
// button turning it upright again; and the screen lock that keeps the interface as it stands.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/foundation/storage/NSPathUtilities.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "tests/AppScenarioTest.h"
#include "video/VideoPlayer/Views/VXScreenViews.h"
#include "video/course/VideoCourseViewController.h"
#include "video/course/VideoLessonListViewController.h"

namespace {

class VideoFullScreenAppTest : public AppScenarioTest {
protected:
    Ref<VideoCourseViewController> page;

    void SetUp() override {
        AppScenarioTest::SetUp();
        UserDefaultTool::shareInstance()->fillInfoToken("tok-video-full", "im-tok", false,
                                                        Json{{"number", "1001"}, {"name", "小明"}});
        launchApp();
        auto home = tabStack(0);
        VXSURLScheme::sendTotarget_handleWithUrl(home->viewControllers().front(), "diziruzeziv://o.c?a=video_course&number=700");
        ASSERT_TRUE(runUntil([&] {
            page = cast<VideoCourseViewController>(home->topViewController());
            return page && page->courseModel() && !page->lessonListVC->videoLessonList().empty();
        }));
        settle();
        layout();
    }
    void TearDown() override {
        if (page) page->playerVC->clearPlayer();
        page.reset();
        AppScenarioTest::TearDown();
    }
    CGSize screenSize() const { return UIScreen::mainScreen()->bounds().size; }
    // A tap on the picture, clear of the play button and the layers' bars, shows hidden controls.
    void showControls() {
        if (page->playerVC->bgView->alpha() < 0.5) tapAt(CGPointMake(200, 100));
        ASSERT_EQ(page->playerVC->bgView->alpha(), 1);
    }
    // Shows the player's controls and taps the small layer's full-screen button.
    void goFullScreen() {
        showControls();
        ASSERT_TRUE(tap(page->playerVC->smalScreenView->fullScreenBtn));
        advance(1.1);
        runUntilIdle();
    }
};

TEST_F(VideoFullScreenAppTest, TheFullScreenButtonTurnsThePageToLandscapeAndTheBackButtonTurnsItBack) {
    ASSERT_EQ(screenSize().width, 375);
    // Light text over the black strip, though the pages under the player loaded after it appeared.
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle(), UIStatusBarStyleLightContent);
    goFullScreen();
    auto player = page->playerVC;
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeBig);
    EXPECT_EQ(screenSize().width, 667);
    EXPECT_EQ(screenSize().height, 375);
    EXPECT_EQ(keyWindow()->bounds().size.width, 667);
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarOrientation(), UIInterfaceOrientationLandscapeRight);
    EXPECT_TRUE(page->backBtn->isHidden());

    // The picture is the turned screen's, and every button of the full-screen layer lies inside it.
    auto picture = ViewRenderer::renderScreen(1);
    ASSERT_TRUE(picture && picture->bitmap());
    EXPECT_EQ(picture->bitmap()->width, 667);
    EXPECT_EQ(picture->bitmap()->height, 375);
    std::ofstream(NSTemporaryDirectory() + "/full-screen.png", std::ios::binary) << [&] {
        auto png = UIImagePNGRepresentation(picture);
        return std::string(png.begin(), png.end());
    }();
    auto big = player->bigScreenView;
    ASSERT_FALSE(big->isHidden());
    // The layer's title: the lesson's number and the title its play information gave.
    EXPECT_EQ(big->titleLabel->text(), "1.第一课 认识分数");
    const CGRect screen = UIScreen::mainScreen()->bounds();
    for (const auto& button : {big->backBtn, big->playBtn, big->nextBtn, big->definitionBtn, big->lessonBtn, big->shareBtn,
                               big->collectionBtn, big->lockBtn}) {
        CGRect at = button->convertRect(button->bounds(), nullptr);
        EXPECT_TRUE(CGRectContainsRect(screen, at)) << button->currentTitle() << " at " << at.origin.x << "," << at.origin.y
                                                    << " " << at.size.width << "x" << at.size.height;
    }
    showControls();
    const auto shown = visibleViews();
    EXPECT_NE(std::find(shown.begin(), shown.end(), big->lessonBtn), shown.end());

    // The layer's back button: upright again, the small layer and the page's own back button.
    showControls();
    ASSERT_TRUE(tap(big->backBtn));
    advance(1.1);
    runUntilIdle();
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    EXPECT_EQ(screenSize().width, 375);
    EXPECT_EQ(screenSize().height, 667);
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarOrientation(), UIInterfaceOrientationPortrait);
    EXPECT_FALSE(page->backBtn->isHidden());
    EXPECT_EQ(ViewRenderer::renderScreen(1)->bitmap()->width, 375);
}

TEST_F(VideoFullScreenAppTest, ALockedPlayerKeepsTheInterfaceAsTheDeviceTurns) {
    goFullScreen();
    auto player = page->playerVC;
    showControls();
    ASSERT_TRUE(tap(player->bigScreenView->lockBtn));
    ASSERT_TRUE(player->isLocked());
    rotate(UIDeviceOrientationPortrait);
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeBig);
    EXPECT_EQ(screenSize().width, 667);
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarOrientation(), UIInterfaceOrientationLandscapeRight);
    EXPECT_TRUE(page->backBtn->isHidden());
    // Unlocked, the device's next turn is followed again.
    showControls();
    ASSERT_TRUE(tap(player->bigScreenView->lockBtn));
    ASSERT_FALSE(player->isLocked());
    rotate(UIDeviceOrientationLandscapeLeft);
    rotate(UIDeviceOrientationPortrait);
    advance(1.1);
    runUntilIdle();
    EXPECT_EQ(player->screenType(), VXPlayerScreenTypeSmall);
    EXPECT_EQ(screenSize().width, 375);
}

}  // namespace
