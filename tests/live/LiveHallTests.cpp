// The live hall in the running app against the sandbox: the first day learns the server's day
// from an undated request, then lists and pages its courses; other days load when shown; one
// request of all the day lists is in flight at a time; the card's buttons open what they name.

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "live-engine/testing/LivePeerProcesses.h"
#include "live/bridge/OnlineLiveBridge.h"
#include "live/classroom/OnlineWebViewController.h"
#include "live/screens/hall/VXLiveHallNoDataView.h"
#include "live/screens/hall/VXLiveHallViewController.h"
#include "live/video/LiveVideoView.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/webkit/UIWebView.h"
#include "tests/live/LiveAppTest.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/text/UILabel.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

namespace {

class LiveHallTest : public LiveAppTest {
protected:
    Ref<VXLiveHallViewController> openHall() {
        VXSURLScheme::sendTotarget_handleWithUrl(homeNav()->viewControllers().front(), "diziruzeziv://o.c?a=student_livehouse");
        settle();
        return std::dynamic_pointer_cast<VXLiveHallViewController>(visibleController());
    }
    // The hall's first day once its first page is listed (nil when it is not).
    Ref<VXLiveHallListViewController> todayListed() {
        auto hall = openHall();
        if (!hall || !listed(hall->viewControllers[0], LiveRoutes::kHallPage)) return nullptr;
        settle();
        return hall->viewControllers[0];
    }
    Ref<VXLiveHallCell> cellOf(const Ref<VXLiveHallListViewController>& day, const std::string& number) const {
        for (auto& cell : findViewsOfClass<VXLiveHallCell>(day->view()))
            if (cell->dataModel() && cell->dataModel()->number == number) return cell;
        return nullptr;
    }
    std::vector<SandboxRequest> hallRequests() { return server.requests("/student_center/liveHouse"); }
    // Each list's requests pass one gate in turn, so on a loaded machine a list can wait for
    // several replies: the bound is generous, the wait ends as soon as the list holds.
    bool listed(const Ref<VXLiveHallListViewController>& list, size_t count) {
        return runUntil([&] { return list->dataArray().size() == count; }, 30);
    }
    std::optional<std::string> lastLabel(const std::string& event) {
        std::optional<std::string> label;
        for (auto& e : AnalyticsSDK::shared()->events())
            if (e.eventId == event) label = e.label.value_or("");
        return label;
    }
};

TEST_F(LiveHallTest, TheFirstDayLearnsTheServersDayThenListsAndPages) {
    start();
    auto hall = openHall();
    ASSERT_TRUE(hall);
    EXPECT_TRUE(hall->hidesBottomBarWhenPushed);
    EXPECT_TRUE(findViewByText("直播课"));
    EXPECT_TRUE(findViewByText("今日"));
    auto today = hall->viewControllers[0];
    ASSERT_TRUE(listed(today, LiveRoutes::kHallPage));
    auto asked = hallRequests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].field("date_time"), "");
    EXPECT_EQ(asked[0].field("next_cursor"), "1");
    EXPECT_EQ(asked[0].field("beg_time"), "0");
    const std::string date = hall->formatterDateOffset(0);
    EXPECT_EQ(date.size(), 10u);
    EXPECT_EQ(asked[1].field("date_time"), date);
    EXPECT_NE(asked[1].field("beg_time"), "0");
    EXPECT_NE(hall->currentTimeStamp(), 0);
    // More to come: no end-of-list row, load-more on; the next page is appended and ends the day.
    EXPECT_FALSE(findViewByText("←向左滑动看看明天的课程吧"));
    today->refreshViewViewDidStartLoading(today->tableView());
    ASSERT_TRUE(listed(today, LiveRoutes::kHallCoursesPerDay));
    settle();
    EXPECT_EQ(hallRequests().back().field("next_cursor"), "2");
    EXPECT_EQ(lastLabel("LiveZone_Loadmore"), "1");
    EXPECT_FALSE(today->hasMore());
    EXPECT_EQ(today->tableView_numberOfRowsInSection(today->tableView(), 0), LiveRoutes::kHallCoursesPerDay + 2);

    // Swiping to the third day loads it with the server's day plus two and records the display.
    auto pages = hall->scrollView();
    pages->setContentOffset(CGPointMake(2 * pages->bounds().size.width, 0));
    hall->scrollViewDidEndDecelerating(pages);
    EXPECT_EQ(hall->headerView()->selectIndex(), 2);
    ASSERT_TRUE(listed(hall->viewControllers[2], LiveRoutes::kHallPage));
    settle();
    EXPECT_EQ(hallRequests().back().field("date_time"), hall->formatterDateOffset(2));
    EXPECT_EQ(lastLabel("LiveZone_Display"), "3");
    // Back to today: it holds courses and is not asked again.
    const size_t before = hallRequests().size();
    hall->headerView()->setSelectIndex(0);
    settle();
    EXPECT_EQ(hallRequests().size(), before);

    // The fourth day has no course: its empty view tells the day's text.
    tap(hall->headerView()->buttonArrays[3]);
    ASSERT_TRUE(
        runUntil([&] { return hallRequests().size() == before + 1 && !hall->viewControllers[3]->tableView()->isHidden(); }));
    settle();
    auto empty = findViewOfClass<VXLiveHallNoDataView>(hall->viewControllers[3]->view());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->title(), "左滑看看明天课程，或去视频专区逛逛吧");
    EXPECT_EQ(hall->viewControllers[3]->tableView_numberOfRowsInSection(hall->viewControllers[3]->tableView(), 0), 1);
}

TEST_F(LiveHallTest, OneDayListRequestIsInFlightAtATimeAndAFailureFreesTheGate) {
    start();
    auto hall = openHall();
    ASSERT_TRUE(hall);
    ASSERT_TRUE(listed(hall->viewControllers[0], LiveRoutes::kHallPage));
    settle();
    const size_t before = hallRequests().size();
    // The first answer is held back; the second day's request waits for it, however long.
    SandboxFault held;
    held.holdBody = true;
    server.setFault("POST", "/student_center/liveHouse", held);
    hall->viewControllers[1]->requestServer();
    hall->viewControllers[2]->requestServer();
    ASSERT_TRUE(runUntil([&] { return hallRequests().size() == before + 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    runUntilIdle();
    EXPECT_EQ(hallRequests().size(), before + 1);
    server.clearFaults();
    ASSERT_TRUE(runUntil([&] { return hallRequests().size() == before + 2; }));
    ASSERT_TRUE(listed(hall->viewControllers[2], LiveRoutes::kHallPage));
    EXPECT_EQ(hallRequests()[before].field("date_time"), hall->formatterDateOffset(1));
    EXPECT_EQ(hallRequests()[before + 1].field("date_time"), hall->formatterDateOffset(2));

    // A failed request frees the gate too: the list empties and shows the failure view, and the
    // next list's request still goes.
    SandboxFault broken;
    broken.status = 500;
    server.setFault("POST", "/student_center/liveHouse", broken);
    hall->viewControllers[2]->requestServer();
    ASSERT_TRUE(listed(hall->viewControllers[2], 0));
    server.clearFaults();
    // The second day still holds its first page, so its request is the next page's: the wait is
    // for the appended page, which only the request can bring.
    const size_t afterFailure = hallRequests().size();
    hall->viewControllers[1]->requestServer();
    ASSERT_TRUE(listed(hall->viewControllers[1], LiveRoutes::kHallCoursesPerDay));
    EXPECT_EQ(hallRequests().size(), afterFailure + 1);
    EXPECT_EQ(hallRequests().back().field("next_cursor"), "2");
    settle();
    EXPECT_EQ(hall->viewControllers[2]->cursor(), 1);
}

TEST_F(LiveHallTest, TheCardsButtonsOpenTheirAddressesAndAVisitorSignsInFirst) {
    start();
    auto today = todayListed();
    ASSERT_TRUE(today);
    auto cellWith = [&](const char* number) { return cellOf(today, number); };
    // The first course is live, free and open for sign-up; the third lets the student in.
    auto live = cellWith("L3000");
    ASSERT_TRUE(live);
    EXPECT_FALSE(live->animationView->isHidden());
    EXPECT_EQ(live->priceLabel->text(), "免费");
    EXPECT_EQ(live->button->titleForState(UIControlStateNormal), "立即报名");
    auto enter = cellWith("L3002");
    ASSERT_TRUE(enter);
    EXPECT_TRUE(enter->animationView->isHidden());
    EXPECT_EQ(enter->button->titleForState(UIControlStateNormal), "进入教室");
    EXPECT_EQ(enter->priceLabel->text().substr(0, 2), "¥");
    tap(enter->button);
    settle();
    EXPECT_EQ(homeNav()->topViewController()->className(), "OnlineWebViewController");
    EXPECT_EQ(lastLabel("LiveZone_Enterclass"), "1");
    homeNav()->popViewControllerAnimated(false);
    settle();

    // A visitor's sign-up asks for the login first and records nothing.
    UserDefaultTool::shareInstance()->fillInfoToken("", "", true, Json::object());
    live = cellWith("L3000");
    ASSERT_TRUE(live);
    tap(live->button);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "NewLoginViewController");
    EXPECT_FALSE(lastLabel("LiveZone_Signup"));
}

TEST(LiveHallCellTable, PictureSuffixAndSubjectText) {
    EXPECT_EQ(VXLiveHallCell::pictureURL("http://p/c.png", 2), "http://p/c.png@0e_200w_120h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(VXLiveHallCell::pictureURL("http://p/c.png", 3), "http://p/c.png@0e_300w_180h_1c_0i_1o_90Q_1x.png");
    EXPECT_EQ(VXLiveHallCell::subjectText("初中数学"), "初中数...");
    EXPECT_EQ(VXLiveHallCell::subjectText("钢琴课"), "钢琴课");
    EXPECT_EQ(VXLiveHallCell::subjectText(""), "");
}

// The hall's 进入教室 opens a classroom that plays the stream the sandbox names: nginx-rtmp fed
// by ffmpeg, as the demo serves it.
TEST_F(LiveHallTest, TheClassroomButtonOpensAClassroomThatPlaysTheSandboxStream) {
    char folder[] = "/tmp/live-hall-XXXXXX";
    const std::string dir = mkdtemp(folder);
    NginxRtmpServer nginx;
    ChildProcess publisher;
    ASSERT_TRUE(nginx.start(dir + "/nginx"));
    ASSERT_TRUE(runUntil([&] { return nginx.accepting(); }, 10));
    ASSERT_TRUE(publisher.start({"ffmpeg",
                                 "-v",
                                 "error",
                                 "-re",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "testsrc=size=320x240:rate=25:duration=30",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 "sine=frequency=440:sample_rate=44100:duration=30",
                                 "-c:v",
                                 "libx264",
                                 "-preset",
                                 "ultrafast",
                                 "-tune",
                                 "zerolatency",
                                 "-g",
                                 "25",
                                 "-pix_fmt",
                                 "yuv420p",
                                 "-c:a",
                                 "aac",
                                 "-ac",
                                 "2",
                                 "-f",
                                 "flv",
                                 nginx.url("lesson")},
                                dir + "/publisher.log"));
    api->live().setStream(nginx.port());
    ASSERT_GT(server.loadRoutes(Settings::resourcesPath() + "/../sandbox/data/routes/live.json"), 0);
    std::ifstream script(Settings::resourcesPath() + "/web/page-bridge.js");
    ASSERT_TRUE(script);
    server.injectPageScript(std::string(std::istreambuf_iterator<char>(script), {}));
    ASSERT_TRUE(UIWebView::engineAvailable()) << "the web engine needs an X display (./run test starts Xvfb)";
    start();
    auto today = todayListed();
    ASSERT_TRUE(today);
    auto enter = cellOf(today, "L3002");
    ASSERT_TRUE(enter);
    tap(enter->button);
    settle();
    auto classroom = std::dynamic_pointer_cast<OnlineWebViewController>(homeNav()->topViewController());
    ASSERT_TRUE(classroom);
    Ref<OnlineLiveBridge> live;
    ASSERT_TRUE(runUntil([&] { return (live = OnlineLiveBridge::existingForPage(classroom.get())) && live->videoView(); }, 30));
    ASSERT_TRUE(runUntil([&] { return live->videoView()->currentPicture() != nullptr; }, 30));
    const std::string heard = classroom->webView->stringByEvaluatingJavaScriptFromString(
        "JSON.stringify(window.received.map(function (e) { return e.type; }))");
    EXPECT_NE(heard.find("avPlaySucc"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("avConnectFail"), std::string::npos) << heard;
    classroom->backAction(nullptr);
    EXPECT_TRUE(runUntil([&] { return !live->hasEngine(); }, 10));
}

}  // namespace
