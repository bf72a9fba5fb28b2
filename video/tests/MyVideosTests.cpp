// The student's videos page as the video channel's study-record button opens it: the study
// record from the play history in its two sections, a swipe that removes a record, a row that
// opens its course; the bought courses from the sandbox page by page in their two groups; the
// signed-out state; and the record row's texts and the week split as tables.

#include <gtest/gtest.h>

#include "platform/foundation/time/NSCalendar.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"
#include "video/VideoPlayHistoryManager.h"
#include "video/VideoScreens.h"
#include "routing/VXSURLScheme.h"
#include "video/cache/VXMyVideoClassViewController.h"
#include "video/channel/QVLHotVideoCourseViewController.h"
#include "video/course/VideoCourseViewController.h"
#include "video/download/tests/DownloadFixture.h"
#include "video/myvideos/VXPlayHistoryCell.h"
#include "video/myvideos/VXPlayHistoryViewController.h"
#include "video/myvideos/VXVideoClassListViewController.h"

namespace {

// Builds the instant through the current calendar, so the expected days hold in whichever time
// zone the machine runs. A bare hour means the hour exactly, as minute and second default to zero.
double localTime(long year, long month, long day, long hour, long minute = 0, long second = 0) {
    NSDateComponents c;
    c.year = year, c.month = month, c.day = day, c.hour = hour, c.minute = minute, c.second = second;
    return NSCalendar::currentCalendar()->dateFromComponents(c)->timeIntervalSince1970();
}

// The fixed values decide the texts the page tests look for: 600 less 30 leaves 570 seconds, shown
// as 00:09:30, and the section count of 3 gives the line about three lessons. The section number
// is the course number with a 1 added, so 703 gets 7031. Without a written time, update_time stays
// unset.
Ref<VideoPlayHistoryModel> record(const std::string& number, const std::string& name, std::optional<double> written) {
    auto r = make<VideoPlayHistoryModel>();
    r->video_course_number = number;
    r->section_number = number + "1";
    r->course_name = name;
    r->index = "1";
    r->play_time = "30";
    r->duration = "600";
    r->section_count = "3";
    // The model keeps the time as text in whole seconds; the cast drops the fraction that a
    // current time carries.
    if (written) r->update_time = std::to_string(long(*written));
    return r;
}

// With now at 10:00 on 10 March, the coming midnight is 0:00 on 11 March and seven days before it
// is 0:00 on 4 March. That instant still belongs to the week, and one second earlier is already
// early. A record with no time goes to the early section too.
TEST(MyVideosRules, TheWeekEndsAtTheComingLocalMidnightSevenDaysOn) {
    const double now = localTime(2026, 3, 10, 10);
    auto sixDaysBack = record("1", "a", localTime(2026, 3, 4, 0));
    auto secondBefore = record("2", "b", localTime(2026, 3, 4, 0) - 1);
    auto today = record("3", "c", now);
    auto unwritten = record("4", "d", std::nullopt);
    auto sections = playHistorySections({today, sixDaysBack, secondBefore, unwritten}, now);
    // The vectors hold Refs, so this compares identity: the sections must carry the very objects
    // passed in, and in the order of the input.
    EXPECT_EQ(sections.week, (std::vector<Ref<VideoPlayHistoryModel>>{today, sixDaysBack}));
    EXPECT_EQ(sections.early, (std::vector<Ref<VideoPlayHistoryModel>>{secondBefore, unwritten}));
}

// The text depends on duration less played time. A missing or zero played time means not started,
// a remainder under two seconds means finished, and anything else is shown as a clock.
TEST(MyVideosRules, TheRecordRowSaysHowFarTheStudentGot) {
    struct Case {
        const char *played, *duration, *text;
    };
    // Worked remainders: 600 - 525 = 75 seconds gives 00:01:15, and 3800 - 75 = 3725 gives
    // 01:02:05. A played time past the duration, 700 of 600, is negative and counts as the end.
    // 360001 - 1 is 100 hours, which modulo 60 leaves 40.
    const Case cases[] = {
        {"0", "600", "尚未学习"},
        {"", "600", "尚未学习"},
        {"600", "600", "学习至第3节 播放结束"},
        {"599", "600", "学习至第3节 播放结束"},  // one second left counts as the end
        {"700", "600", "学习至第3节 播放结束"},
        {"525", "600", "上次学习至第3节 剩余00:01:15"},
        {"75", "3800", "上次学习至第3节 剩余01:02:05"},
        {"1", "216001", "上次学习至第3节 剩余00:00:00"},  // 60 hours: hours modulo 60
        {"1", "360001", "上次学习至第3节 剩余40:00:00"},
    };
    for (const auto& c : cases) {
        VideoPlayHistoryModel r;
        r.index = "3", r.play_time = c.played, r.duration = c.duration;
        EXPECT_EQ(playHistoryProgressText(r), c.text) << c.played << "/" << c.duration;
    }
    // This is the limit behind the 599 of 600 row above: one second yields no clock text at all,
    // and two seconds is the first remainder that does.
    EXPECT_EQ(formatRemainderTime(1), "");
    EXPECT_EQ(formatRemainderTime(2), "00:00:02");
}

// Adds the videos page to the download fixture, which supplies the window, the navigation
// controller and the sandbox server. Tests put their records or user state in place first and then
// call open, because the page picks its tab and loads its lists from that state.
class MyVideosTest : public DownloadTest {
protected:
    Ref<VXMyVideoClassViewController> host;

    // Order matters here: the course pages are reached through the navigation stack, so their
    // players are cleared while it still holds them. Then the page and the stack are released, and
    // the base fixture goes last. The check on nav covers a test that ended before a stack was
    // made.
    void TearDown() override {
        if (nav)
            for (auto& c : nav->viewControllers())
                if (auto course = std::dynamic_pointer_cast<VideoCourseViewController>(c)) course->playerVC->clearPlayer();
        host.reset();
        nav.reset();
        DownloadTest::TearDown();
    }
    // As the video channel's study-record button opens it.
    void open(bool showHistory) {
        registerVideoScreens();
        host = make<VXMyVideoClassViewController>();
        // The tab is chosen before the push, so the choice is already in place when the page comes
        // on screen.
        host->setShowHistory(showHistory);
        // An empty root controller lies underneath, so the page is a pushed one, and
        // nav->topViewController() changes when a row opens a course.
        nav = make<UINavigationController>(make<UIViewController>());
        showWindow(nav);
        nav->pushViewController(host, false);
        layout();
        runUntilIdle();
    }
    Ref<VXPlayHistoryViewController> history() const { return host->historyViewController; }
    Ref<UITableViewCell> rowAt(const Ref<UITableView>& table, long row, long section) {
        // Cells exist only for rows that have been laid out, so a pending layout is finished
        // before asking. The result can still be null for a row that is absent or off screen,
        // which is why callers assert it.
        table->layoutIfNeeded();
        return table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, section));
    }
};

TEST_F(MyVideosTest, TheStudyRecordListsTheWeekThenEarlierAndASwipeRemovesARecord) {
    const double now = NSDate::date().timeIntervalSince1970();
    auto store = VideoPlayHistoryManager::shareInstance();
    // Each insert goes to the front of the store, so the older record is inserted first. Thirty
    // days back falls in the early section and one hour back in the week, which gives one row in
    // each.
    store->insertVideoPlayHistory(record("703", "小学语文 阅读理解", now - 30 * 86400));
    store->insertVideoPlayHistory(record("701", "初中物理 力学入门", now - 3600));
    open(true);
    EXPECT_EQ(host->headerView->selectedIndex(), 1);
    EXPECT_FALSE(host->editButton->isHidden());
    EXPECT_TRUE(host->editButton->isEnabled());
    // The server's list takes the place of the local one when it arrives. Waiting for it keeps the
    // sections from changing under the index paths used below.
    ASSERT_TRUE(runUntil([&] { return history()->hasLoadServerData; }));
    auto table = history()->tableView;
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_TRUE(findViewByText("一周内"));
    EXPECT_TRUE(findViewByText("更早之前"));
    EXPECT_TRUE(findViewByText("上次学习至第1节 剩余00:09:30"));
    EXPECT_TRUE(findViewByText("共3节课程"));

    // The recent one goes by a swipe: one section is left, the store and the server lose it.
    history()->tableView_commitEditingStyle_forRowAtIndexPath(table, UITableViewCellEditingStyleDelete,
                                                              NSIndexPath::indexPathForRow(0, 0));
    // Committing the delete only raises the confirmation; the record is removed once this button
    // is pressed.
    ASSERT_TRUE(tapText("确定"));
    // A section without records is dropped, not shown empty, so losing the only recent record
    // takes the count from two to one.
    ASSERT_TRUE(runUntil([&] { return table->numberOfSections() == 1; }));
    EXPECT_TRUE(findViewByText("更早之前"));
    EXPECT_FALSE(findViewByText("一周内"));
    ASSERT_EQ(store->getLocalVideoPlayHistory().size(), 1u);
    ASSERT_TRUE(runUntil([&] { return !server.requests("/video_history/delHistory").empty(); }));
    EXPECT_NE(server.requests("/video_history/delHistory")[0].field("data").find("701"), std::string::npos);

    // The row left opens its course.
    advance(1.5);
    // With the week gone, section 0 is now the early one, and its only row is course 703.
    auto row = rowAt(table, 0, 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(tap(row));
    ASSERT_TRUE(
        runUntil([&] { return std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController()) != nullptr; }));
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "703");
}

// Both records are written at the present moment, so they share the week section as rows 0 and 1.
// Each is ticked by hand, which must switch on the bar's select-all state just as its own button
// would.
TEST_F(MyVideosTest, DeletingEverySelectedRecordLeavesEditModeAndShowsTheEmptyState) {
    auto store = VideoPlayHistoryManager::shareInstance();
    const double now = NSDate::date().timeIntervalSince1970();
    store->insertVideoPlayHistory(record("700", "五年级数学 分数专题", now));
    store->insertVideoPlayHistory(record("702", "高中英语 语法精讲", now));
    open(true);
    ASSERT_TRUE(tap(host->editButton));
    EXPECT_TRUE(history()->isEdit());
    EXPECT_EQ(host->editButton->titleForState(UIControlStateNormal).value_or(""), "完成");
    auto table = history()->tableView;
    for (long i = 0; i < 2; ++i) {
        auto row = std::dynamic_pointer_cast<VXPlayHistoryCell>(rowAt(table, i, 0));
        ASSERT_TRUE(row);
        ASSERT_TRUE(tap(row->selectButton));
    }
    EXPECT_TRUE(history()->deleteView->isSelectAll());
    // Calls the bar's delegate method directly with the bar as its sender. As with the swipe,
    // nothing goes until the confirmation is pressed.
    history()->VXPlayHistoryDeleteViewDelete(history()->deleteView);
    ASSERT_TRUE(tapText("确定"));
    ASSERT_TRUE(runUntil([&] { return store->getLocalVideoPlayHistory().empty(); }));
    // The store empties before the page has caught up, so the remaining work is run before edit
    // mode, the texts and the button are read.
    runUntilIdle();
    EXPECT_FALSE(history()->isEdit());
    EXPECT_TRUE(findViewByText("你还没有学习记录，找找感兴趣的视频课吧"));
    EXPECT_EQ(host->editButton->titleForState(UIControlStateNormal).value_or(""), "编辑");
    EXPECT_FALSE(host->editButton->isEnabled());
}

TEST_F(MyVideosTest, TheBoughtCoursesComePageByPageWithTheTimedOnesFirst) {
    open(false);
    EXPECT_EQ(host->headerView->selectedIndex(), 0);
    EXPECT_TRUE(host->editButton->isHidden());
    auto list = host->classListViewController;
    // The order of the conditions matters: the section count is checked before the rows of section
    // 0 are asked for, so a table with no sections yet is never queried for rows.
    ASSERT_TRUE(runUntil([&] {
        return !list->resultDic.is_null() && list->tableView->numberOfSections() == 2 &&
               list->tableView->numberOfRowsInSection(0) == 3;
    }));
    // Reads the groups afresh on each call, so the same helper serves before and after the second
    // page. A course without a title shows up as an empty string.
    auto titles = [&](size_t group) {
        std::vector<std::string> out;
        for (auto& r : list->orderArr.groups[group]) out.push_back(r->title.value_or(""));
        return out;
    };
    // An empty time notice still counts as one.
    EXPECT_EQ(titles(0), (std::vector<std::string>{"高中英语 语法精讲", "小学语文 阅读理解", "初二数学 一次函数"}));
    EXPECT_EQ(titles(1), (std::vector<std::string>{"五年级数学 分数专题", "初三化学 酸碱盐"}));
    EXPECT_TRUE(list->tableView->canEnableLoadMore());
    EXPECT_TRUE(findViewByText("2027.01.05到期  还剩17天"));

    // Asks for the next page through the table's delegate method, without scrolling. That page
    // brings one course for each group, appended at the end: the timed group grows from three to
    // four and the other from two to three.
    list->refreshViewViewDidStartLoading(list->tableView);
    ASSERT_TRUE(runUntil([&] { return list->orderArr.groups[1].size() == 3; }));
    EXPECT_EQ(titles(0).back(), "小学英语 自然拼读");
    EXPECT_EQ(titles(1).back(), "高一物理 牛顿定律");
    // The wait above ends as soon as the groups have grown; the load-more switch is read only
    // after the rest of the reply has been handled.
    runUntilIdle();
    EXPECT_FALSE(list->tableView->canEnableLoadMore());
    // Two requests in all, with cursors 1 and 2, show that the first load starts at 1 and that the
    // second page was asked for once.
    auto pages = server.requests("/order/studentVideoCourse");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].field("next_cursor"), "1");
    EXPECT_EQ(pages[1].field("next_cursor"), "2");
}

// The page of its own, as the personal tab and web pages open it by its key.
TEST_F(MyVideosTest, TheBoughtCoursesPageOfItsOwnListsThemGrouped) {
    // Registration has to come before make() on the key below, which builds the page from what was
    // registered. The cast then checks that the key leads to the expected class.
    registerVideoScreens();
    auto page = std::dynamic_pointer_cast<MyVideoClassListViewController>(kMyVideoClassListViewController.make());
    ASSERT_TRUE(page);
    nav = make<UINavigationController>(make<UIViewController>());
    showWindow(nav);
    nav->pushViewController(page, false);
    layout();
    auto list = page->listViewController;
    ASSERT_TRUE(
        runUntil([&] { return list->tableView->numberOfSections() == 2 && list->tableView->numberOfRowsInSection(0) == 3; }));
    EXPECT_TRUE(findViewByText("我的视频课"));
    EXPECT_EQ(list->tableView->style(), UITableViewStyleGrouped);
    // The optional is read with a fallback of 0, so a header height that is not given fails the
    // check instead of passing as 10.
    EXPECT_EQ(list->tableView_heightForHeaderInSection(list->tableView, 1).value_or(0), 10);
    // A row opens its course through the router.
    auto row = list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(row);
    ASSERT_TRUE(tap(row));
    ASSERT_TRUE(
        runUntil([&] { return std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController()) != nullptr; }));
    // Row 0 of the first group is the timed course 702, the same one that heads the list on the
    // tab.
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "702");
}

TEST_F(MyVideosTest, ASignedOutStudentStartsOnTheStudyRecordWithTheSignInBanner) {
    // The user is made anonymous before the page opens. open(false) asks for the bought courses,
    // yet the page must start on the study record, at index 1.
    UserDefaultTool::shareInstance()->fillInfoToken("tok-anon", "", true, Json::object());
    open(false);
    // The tabs page only through the header: paged, no bounce, no dragging, one direction.
    const auto& pages = host->scrollView;
    EXPECT_TRUE(pages->pagingEnabled && !pages->bounces && !pages->scrollEnabled && pages->directionalLockEnabled &&
                !pages->canCancelContentTouches);
    EXPECT_EQ(pages->contentOffset().x, pages->bounds().size.width);
    EXPECT_EQ(host->headerView->selectedIndex(), 1);
    EXPECT_TRUE(history()->headerLoginView);
    EXPECT_TRUE(findViewByText("登录后可以多个设备同步学习记录哦"));
    EXPECT_TRUE(findViewByText("你还没有学习记录，找找感兴趣的视频课吧"));
    // The bought courses ask for the sign-in and send nothing.
    ASSERT_TRUE(tap(host->headerView->button1));
    advance(0.6);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("登录后才能查看自己的视频哦"));
    // Checked after the page has gone idle, so an empty log means that no request was made, not
    // that one is still on its way.
    EXPECT_TRUE(server.requests("/order/studentVideoCourse").empty());
}

}  // namespace

namespace {

// The rankings as the channel's board opens them, by the router's link.
class RankingsTest : public DownloadTest {
protected:
    // Only the stack is released here; the test that opens a course clears its player itself in
    // its last line.
    void TearDown() override {
        nav.reset();
        DownloadTest::TearDown();
    }
};

// Type 2 in the link opens tab 1, and tab 0 asks the server for type 1, so the request log must
// read 2 and then 1. Each list is split in two: courses with a top badge in section 0 and the
// others in section 1.
TEST_F(RankingsTest, ALinkOpensItsTabAndEachListLoadsOnceInTwoGroups) {
    registerVideoScreens();
    auto root = make<UIViewController>();
    nav = make<UINavigationController>(root);
    showWindow(nav);
    VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=video_rank&type=2");
    runUntilIdle();
    auto page = std::dynamic_pointer_cast<QVLHotVideoCourseViewController>(nav->topViewController());
    ASSERT_TRUE(page);
    layout();
    EXPECT_EQ(page->segmentControl->currentIndex(), 1);
    // The bar's line colour leaves the back button its arrow.
    auto bar = page->customNavBar;
    // The bar makes the views for its items in layout, so it is laid out before the back button's
    // view is asked for.
    bar->layoutIfNeeded();
    ASSERT_TRUE(bar->topItem() && !bar->topItem()->leftBarButtonItems().empty());
    auto back = std::dynamic_pointer_cast<UIButton>(bar->viewForBarButtonItem(bar->topItem()->leftBarButtonItems().front()));
    ASSERT_TRUE(back);
    auto arrow = back->imageView()->displayedImage();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->name(), "ic_arrow_back_orange_n");
    ASSERT_TRUE(runUntil([&] { return findViewByText("根据近7天购买人数排行，每日更新") != nullptr; }));
    auto paid = std::dynamic_pointer_cast<QVLHotVideoCourseListViewController>(page->viewControllerOfPage(1));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->tableView->numberOfRowsInSection(0), 2);  // the two with a top badge
    EXPECT_EQ(paid->tableView->numberOfRowsInSection(1), 2);
    EXPECT_EQ(paid->tableView_heightForHeaderInSection(paid->tableView, 0).value_or(0), 10);
    EXPECT_TRUE(findViewByText("高中英语 语法精讲"));

    ASSERT_TRUE(tapText("免费排行"));
    ASSERT_TRUE(runUntil([&] { return server.requests("/video/videorank").size() == 2; }));
    auto free = std::dynamic_pointer_cast<QVLHotVideoCourseListViewController>(page->viewControllerOfPage(0));
    ASSERT_TRUE(free);
    // An empty top badge is no badge.
    ASSERT_TRUE(runUntil([&] { return free->tableView->numberOfRowsInSection(1) == 2; }));
    EXPECT_EQ(free->tableView->numberOfRowsInSection(0), 2);
    // Going back to the first tab must reuse its loaded list: after the page is idle the log still
    // holds two requests.
    ASSERT_TRUE(tapText("畅销排行"));
    runUntilIdle();
    auto asked = server.requests("/video/videorank");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].field("type"), "2");
    EXPECT_EQ(asked[1].field("type"), "1");

    // A course row opens its page.
    auto row = paid->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(row);
    ASSERT_TRUE(tap(row));
    ASSERT_TRUE(
        runUntil([&] { return std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController()) != nullptr; }));
    EXPECT_EQ(std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->videoCourseId(), "702");
    std::dynamic_pointer_cast<VideoCourseViewController>(nav->topViewController())->playerVC->clearPlayer();
}

}  // namespace
