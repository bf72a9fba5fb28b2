// The video channel page opened through its key as the video screens register it, on the
// sandbox's channel: its rows, the live badge and the covers in its picture, a recommended
// course's tap opening the course page with its click log; and the page's rules as tables
// (the back step over channel and my-videos pages, the click rank, reloads on the clock and on
// the network).

#include <gtest/gtest.h>

#include "network/core/NetTool.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/render/ViewRenderer.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/SandboxPictures.h"
#include "sandbox/api/SandboxHosts.h"
#include "ui/base/ScreenKeys.h"
#include "video/VideoScreens.h"
#include "video/channel/QVLAdaptiveScale.h"
#include "video/channel/QVLVideoChannelViewController.h"
#include "video/channel/cells/QVLVideoChannelCells.h"
#include "video/course/VideoCourseViewController.h"
#include "video/download/tests/DownloadFixture.h"

namespace {

// Opens the channel page by its registered key inside a navigation controller and drives it by
// taps, notifications and clock steps. open() prepares pictures, log host and screens before it
// creates the page, and returns once the first content is in and no request is running. The tests
// then watch the views, the navigation stack and the requests the sandbox received. The back step
// and the click rank are plain functions, so their tables run without the fixture.
class ChannelPageTest : public DownloadTest {
protected:
    Ref<QVLVideoChannelViewController> page;
    void TearDown() override {
        // A test may end on the course page, whose player is cleared before the controllers are
        // let go. nav is null in a test that did not call open(), hence the check.
        if (auto course = std::dynamic_pointer_cast<VideoCourseViewController>(nav ? nav->topViewController() : nullptr))
            course->playerVC->clearPlayer();
        page.reset();
        nav.reset();
        DownloadTest::TearDown();
    }
    void open() {
        SandboxPictures::serve(server);
        // A failed ASSERT here leaves only open(), not the calling test, whose later lines would
        // still run.
        ASSERT_GT(SandboxHosts::pointSettingsAt(server.baseURL()), 0);  // the click log's host too
        registerVideoScreens();
        page = kQVLVideoChannelViewController.makeAs<QVLVideoChannelViewController>();
        ASSERT_TRUE(page);
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(page, false);
        // Waiting for content alone is not enough: a request still running would blur the request
        // counts and the load stamps the tests compare.
        ASSERT_TRUE(runUntil([&] { return page->viewModel->channelDataIsValid() && !page->viewModel->requestOperation; }));
        runUntilIdle();
    }
    size_t channelRequests() const { return server.requests("/student_center/videoClass").size(); }
    // The default info is a null Json, which stands for a notification without user info.
    static void post(const std::string& name, Json info = Json()) {
        NSNotificationCenter::defaultCenter()->postNotification(NSNotification{name, nullptr, std::move(info), nullptr});
    }
};

TEST_F(ChannelPageTest, TheChannelShowsItsBlocksAndARecommendedCourseOpensItsPage) {
    open();
    EXPECT_TRUE(findViewByText("视频课"));
    EXPECT_TRUE(findViewByText("数学"));
    EXPECT_TRUE(findViewByText("今日直播"));
    EXPECT_TRUE(findViewByText("(12个)"));
    EXPECT_TRUE(findViewByText("热门课程"));
    EXPECT_TRUE(findViewByText("视频课排行榜"));
    auto search = page->searchButtonItem()->customView;
    EXPECT_EQ(search->accessibilityLabel, "搜索");
    EXPECT_TRUE(search->window());
    EXPECT_EQ(page->playHistoryItem()->customView->accessibilityLabel, "历史记录");

    // The live course of the popular strip carries the badge at its cover's bottom right.
    ASSERT_TRUE(runUntil([&] {
        for (auto& cover : findViewsOfClass<QVLVideoCourceImageView>())
            if (cover->isShowingLivingTip()) return true;
        return false;
    }));
    for (auto& cover : findViewsOfClass<QVLVideoCourceImageView>()) {
        if (!cover->isShowingLivingTip()) continue;
        CGRect tip = cover->livingTipView->frame();
        EXPECT_EQ(CGRectGetMaxX(tip), cover->bounds().size.width - 10);
        EXPECT_EQ(CGRectGetMaxY(tip), cover->bounds().size.height - 10);
        EXPECT_TRUE(cover->livingImageView->isAnimating());
        EXPECT_EQ(cover->livingImageView->animationImages.size(), 12u);
    }
    // The covers arrive: no longer the grey they wait in.
    auto cover = findViewsOfClass<QVLVideoCourceImageView>().front();
    ASSERT_TRUE(runUntil([&] { return cover->courceImageView->image() != nullptr; }));
    runUntilIdle();
    // Drawn at scale 1, so a point in the window is one pixel and the converted rectangle can be
    // used directly as pixel coordinates.
    auto picture = ViewRenderer::renderScreen(1);
    CGRect at = cover->convertRect(cover->bounds(), nullptr);
    // Samples the middle of the cover 8 points below its top edge. The mask keeps the three colour
    // bytes, so alpha plays no part in the comparisons.
    uint32_t middle = picture->pixelAt(long(CGRectGetMidX(at)), long(CGRectGetMinY(at) + 8)) & 0xFFFFFF;
    EXPECT_NE(middle, 0xFFFFFFu);
    EXPECT_NE(middle, 0xE0E0E0u);

    // The last recommended course (row 3) opens its page and is logged with rank 4.
    auto table = page->tableView();
    // Section 16 is the content of block 5. The row is scrolled into view first, because a table
    // keeps cells only for rows on screen and the tap needs a visible one.
    table->scrollRectToVisible(table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(3, 16)), false);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("免费"));
    EXPECT_TRUE(findViewByText("￥59"));
    ASSERT_TRUE(tapText("小学语文 阅读理解"));
    ASSERT_TRUE(
        runUntil([&] { return std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController()) != nullptr; }));
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "703");
    // The log is a request of its own and may arrive after the page has opened, so it is waited
    // for separately.
    ASSERT_TRUE(runUntil([&] { return !server.requests("/w.gif").empty(); }));
    auto log = server.requests("/w.gif").back();
    EXPECT_EQ(log.field("rank"), "4");
    EXPECT_EQ(log.field("stype"), "video_indiv_recommend");
    EXPECT_EQ(log.field("item_id"), "703");
    EXPECT_EQ(log.field("qid"), "q-rec");
}

TEST_F(ChannelPageTest, ReloadsOnRegainedNetworkAndOnAReturnAfterHalfAnHour) {
    open();
    const size_t first = channelRequests();
    struct Case {
        const char* what;
        Json info;
        bool reloads;
    };
    // Only a missing status or 0 is ignored. The unknown state, -1, does reload, so the rule is
    // "not 0" and not "greater than 0".
    const Case network[] = {
        {"no user info", Json(), false},
        {"not reachable", Json{{QVLNetworkingReachabilityNotificationKeyStatus, 0}}, false},
        {"wifi", Json{{QVLNetworkingReachabilityNotificationKeyStatus, 2}}, true},
        {"unknown", Json{{QVLNetworkingReachabilityNotificationKeyStatus, -1}}, true},
    };
    size_t expected = first;
    // A load stamps its start; the clock moves between cases so each stamp differs.
    auto loadStarted = [&](auto trigger) {
        const double before = page->viewModel->lastRefreshTime();
        trigger();
        runUntilIdle();
        const bool started = page->viewModel->lastRefreshTime() != before;
        EXPECT_TRUE(runUntil([&] { return !page->viewModel->requestOperation; }));
        advance(1);
        return started;
    };
    for (const Case& c : network) {
        EXPECT_EQ(loadStarted([&] { post(QVLNetworkingReachabilityDidChangeNotification, c.info); }), c.reloads) << c.what;
        if (c.reloads) ++expected;
    }
    EXPECT_TRUE(runUntil([&] { return channelRequests() == expected; }));
    // 29 minutes after the last load start nothing happens; 31 minutes after, it reloads.
    advance(29 * 60 - 1);
    EXPECT_FALSE(loadStarted([] { post(UIApplicationDidBecomeActiveNotification); }));
    // The check in between added another second: 1741 + 119 = 1860 seconds, 31 minutes after the
    // same load, since the return at 29 minutes left the stamp alone.
    advance(2 * 60 - 1);
    EXPECT_TRUE(loadStarted([] { post(UIApplicationDidBecomeActiveNotification); }));
    EXPECT_TRUE(runUntil([&] { return channelRequests() == expected + 1; }));
    EXPECT_FALSE(findViewOfClass<CustomProgressHUD>());  // content is shown: no loading indicator
}

TEST(ChannelRules, TheBackStepOverChannelAndMyVideosPages) {
    using K = VideoStackPage;
    struct Case {
        std::vector<K> stack;
        K returning;
        std::optional<size_t> target;
    };
    // The target is an index into the stack. Where pages of the returning kind repeat, it lies
    // just below the first of them: with channels at 1 and 3 it is 0, which also skips the
    // my-videos page between. With a channel at the very bottom there is nothing below, so the
    // target is that page itself. No value means that the table names no target.
    const Case cases[] = {
        {{K::Other, K::Channel, K::MyVideos, K::Channel}, K::Channel, 0},
        {{K::Other, K::MyVideos, K::Channel}, K::Channel, 1},
        {{K::Other, K::Channel}, K::Channel, std::nullopt},
        {{K::Other, K::Channel, K::MyVideos}, K::MyVideos, 1},
        {{K::Other, K::MyVideos, K::Channel, K::MyVideos}, K::MyVideos, 0},
        {{K::Channel, K::Channel}, K::Channel, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(videoStackBackTarget(c.stack, c.returning), c.target) << c.stack.size();
    // The rank is text and starts at 1; after 15 it begins again, so row 14 gives 15 and row 15
    // gives 1.
    for (auto [row, rank] : {std::pair{0L, "1"}, {14L, "15"}, {15L, "1"}}) EXPECT_EQ(channelClickRank(row), rank) << row;
}

TEST_F(ChannelPageTest, RowHeightsFollowTheScreensShorterSide) {
    const double side = QVLScreenShortSide();
    // The argument is the width kept out of the scaling. On a short side of 375 the scale is (375
    // - 20) / 300, about 1.183, so the common cell's 79 becomes about 93.5.
    auto [scale, base] = QVLAdaptiveScale(20);
    EXPECT_DOUBLE_EQ(base, 300);
    EXPECT_DOUBLE_EQ(scale, (side - 20) / 300);
    EXPECT_DOUBLE_EQ(QVLVideoChannelCommonCell::cellHeightWithViewModel(), 79 * scale);
    EXPECT_DOUBLE_EQ(QVLBannerFocusCell::cellHeightWithViewModel(), 113 * scale + 20);
    EXPECT_DOUBLE_EQ(QVLPopularCourceCell::cellHeightWithViewModel(), 79 * QVLAdaptiveScale(25).first + 45);
    // The category row scales with the whole short side and is rounded to whole points: 375 gives
    // 117.19, so 117.
    EXPECT_DOUBLE_EQ(QVLVideoChannelCategoryCell::cellHeightWithViewModel(), std::nearbyint(100 * side / 320));
}

}  // namespace
