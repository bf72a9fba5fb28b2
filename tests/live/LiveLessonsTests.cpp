// The floating reminder and the current-lessons list in the running app, against the sandbox: the
// reminder follows the server's record and period, hides under pushed screens, and its tap opens
// the list through the router's registration, whose buttons open what they name.

#include <gtest/gtest.h>

#include "app/Base/AppNotifications.h"
#include "live/VXLiveCourseFloatView.h"
#include "live/classroom/OnlineWebViewController.h"
#include "live/screens/lessons/BellVideoCoursesViewController.h"
#include "tests/live/LiveAppTest.h"
#include "live/screens/today/QVLTodayLiveViewController.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/refresh/UIScrollView+QFPullRefresh.h"
#include "video/channel/cells/QVLTodayLiveCell.h"
#include "video/channel/cells/QVLVideoChannelCells.h"

namespace {

class LiveLessonsTest : public LiveAppTest {
protected:
    size_t polls() { return server.requests("/student_center/getFutureAndProcessingCourses").size(); }
    static nlohmann::json bell(const char* status, const char* url = "diziruzeziv://o.c?a=app_bell") {
        return {{"teacher_avatar", ""}, {"status", status}, {"status_text", "上课中"}, {"url", url}};
    }
};

TEST_F(LiveLessonsTest, TheReminderFollowsTheServersRecordAndPeriod) {
    api->live().setBell(bell("processing"), 30000);
    start();
    auto reminder = VXLiveCourseFloatView::shareInstance();
    ASSERT_TRUE(reminder->superview());
    EXPECT_EQ(reminder->window(), delegate->window());
    EXPECT_FALSE(reminder->isHidden());
    EXPECT_FALSE(reminder->playImageViewContainView->isHidden());
    EXPECT_EQ(reminder->textBtn->titleForState(UIControlStateNormal), "上课中");
    EXPECT_EQ(reminder->timeInterval, 30);

    // The same period keeps the running timer; a new one replaces it; 0 stops polling.
    auto first = reminder->timer;
    const size_t before = polls();
    advance(30);
    settle();
    EXPECT_EQ(polls(), before + 1);
    EXPECT_EQ(reminder->timer, first);
    api->live().setBell(bell("future"), 60000);
    advance(30);
    settle();
    EXPECT_EQ(reminder->timeInterval, 60);
    EXPECT_NE(reminder->timer, first);
    EXPECT_TRUE(reminder->playImageViewContainView->isHidden());
    api->live().setBell(nlohmann::json(), 0);
    advance(60);
    settle();
    EXPECT_EQ(reminder->timeInterval, 0);
    EXPECT_FALSE(reminder->timer);
    EXPECT_FALSE(reminder->superview());
    const size_t stopped = polls();
    advance(120);
    settle();
    EXPECT_EQ(polls(), stopped);

    // Going to the background stops the timer; coming back polls at once and re-arms it.
    api->live().setBell(bell("future"), 30000);
    resignActive();
    becomeActive();
    settle();
    ASSERT_EQ(reminder->timeInterval, 30);
    enterBackground();
    EXPECT_EQ(reminder->timeInterval, 0);
    enterForeground();
    becomeActive();
    settle();
    EXPECT_EQ(reminder->timeInterval, 30);
    EXPECT_TRUE(reminder->superview());

    // Logging out removes it and stops polling.
    UserDefaultTool::shareInstance()->fillInfoToken("", "", true, Json::object());
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification, nullptr);
    settle();
    EXPECT_FALSE(reminder->superview());
    EXPECT_EQ(reminder->timeInterval, 0);
}

// Every tab root shows it when it appears, the subjects tab among them; a screen pushed on a tab
// hides it until the root is back.
TEST_F(LiveLessonsTest, TheReminderShowsOverEveryTabRootAndHidesUnderAPushedScreen) {
    api->live().setBell(bell("future"));
    start();
    auto reminder = VXLiveCourseFloatView::shareInstance();
    ASSERT_TRUE(reminder->superview());
    for (const char* tab : {"科目", "发现", "我的", "首页", "科目"}) {
        ASSERT_TRUE(tapText(tab)) << tab;
        settle();
        EXPECT_FALSE(reminder->isHidden()) << tab;
    }
    auto subjects = tabStack(1);
    subjects->pushViewController(make<UIViewController>(), false);
    settle();
    EXPECT_TRUE(reminder->isHidden());
    subjects->popViewControllerAnimated(false);
    settle();
    EXPECT_FALSE(reminder->isHidden());
}

TEST_F(LiveLessonsTest, ATapOpensTheCurrentLessonsWhoseButtonsOpenWhatTheyName) {
    api->live().setBell(
        bell("processing", "diziruzeziv://o.c?a=app_bell&status_text=%25E4%25B8%258A%25E8%25AF%25BE%25E4%25B8%25AD"));
    start();
    auto reminder = VXLiveCourseFloatView::shareInstance();
    ASSERT_TRUE(reminder->superview());
    tap(reminder->control);
    settle();
    ASSERT_EQ(visibleControllerClassName(), "BellVideoCoursesViewController");
    auto page = std::dynamic_pointer_cast<BellVideoCoursesViewController>(visibleController());
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    EXPECT_TRUE(findViewByText("上课中"));
    // The reminder stays in the window, hidden, while a pushed screen is on top.
    EXPECT_TRUE(reminder->superview());
    EXPECT_TRUE(reminder->isHidden());
    ASSERT_EQ(page->dataSource.size(), 3u);
    ASSERT_TRUE(findViewByText("初三数学中考冲刺直播班"));

    auto cells = findViewsOfClass<CoursesTableViewCell>(page->view());
    auto cellOf = [&](const char* purchase) -> Ref<CoursesTableViewCell> {
        for (auto& cell : cells)
            if (cell->data() && cell->data()->purchase_id == purchase) return cell;
        return nullptr;
    };
    // A classroom not open yet says so and opens nothing.
    auto notYet = cellOf("LP2");
    ASSERT_TRUE(notYet);
    page->coursesTableViewCell_actionWithdata(notYet, notYet->data()->buttons[0]);
    runUntilIdle();
    auto notYetAlert = findViewOfClass<CustomAlertView>();
    ASSERT_TRUE(notYetAlert);
    auto text = std::dynamic_pointer_cast<UILabel>(notYetAlert->contentView());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "未到上课时间，无法进入在线课堂");
    EXPECT_TRUE(text->textColor->isEqual(UIColor_VXCommon::vx_grey_600()));
    EXPECT_EQ(text->frame().size.width, CustomAlertView::kDefaultContentWidth);
    EXPECT_EQ(notYetAlert->title, "");
    ASSERT_EQ(notYetAlert->numberOfButtons(), 1);
    EXPECT_TRUE(notYetAlert->buttonAtIndex(0)->titleColorForState(UIControlStateNormal)->isEqual(UIColor_VXCommon::vx_orange()));
    EXPECT_EQ(visibleController(), page);
    ASSERT_TRUE(tapText("知道了"));
    runUntilIdle();
    advance(CustomAlertView::kDismissDuration);
    runUntilIdle();
    EXPECT_FALSE(notYetAlert->isVisible());

    // Buttons by type: the classroom, the map by "lng,lat", the evaluation, the teacher.
    struct Case {
        const char* purchase;
        size_t button;
        const char* opens;
    };
    const Case cases[] = {{"LP1", 0, "OnlineWebViewController"},
                          {"LP2", 1, "VXMapViewController"},
                          {"LP2", 2, "NewCommentViewController"},
                          {"LP1", 1, "TeacherDetailsAViewController"},
                          {"LP3", 0, "BaseWebViewController"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.purchase) + " " + c.opens);
        auto cell = cellOf(c.purchase);
        ASSERT_TRUE(cell);
        const size_t loadsBefore = server.requests("/student_center/getFutureAndProcessingCoursesList").size();
        page->coursesTableViewCell_actionWithdata(cell, cell->data()->buttons[c.button]);
        runUntilIdle();
        EXPECT_EQ(homeNav()->topViewController()->className(), c.opens);
        EXPECT_TRUE(homeNav()->topViewController()->hidesBottomBarWhenPushed);
        homeNav()->popViewControllerAnimated(false);
        settle();
        // Coming back reloads the list.
        EXPECT_EQ(server.requests("/student_center/getFutureAndProcessingCoursesList").size(), loadsBefore + 1);
        cells = findViewsOfClass<CoursesTableViewCell>(page->view());
    }

    // Back on the tab root the reminder shows again and polls.
    const size_t before = polls();
    homeNav()->popViewControllerAnimated(false);
    settle();
    EXPECT_FALSE(reminder->isHidden());
    EXPECT_GT(polls(), before);
}

TEST_F(LiveLessonsTest, TodaysLessonsPageByCursorSwitchPriceAndOpenTheirCourse) {
    Settings::shared()->set("network.searchClickHost", server.baseURL());
    start();
    auto home = homeNav()->viewControllers().front();
    VXSURLScheme::sendTotarget_handleWithUrl(home, "diziruzeziv://o.c?a=live_today&price_type=3");
    settle();
    auto page = std::dynamic_pointer_cast<QVLTodayLiveViewController>(visibleController());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->hidesBottomBarWhenPushed);
    ASSERT_TRUE(page->hasSegmentedControl());
    EXPECT_EQ(page->segmentedControl()->selectedSegmentIndex(), 1);
    auto asked = [&] { return server.requests("/student_center/liveToday").back(); };
    EXPECT_EQ(asked().field("price_type"), "3");
    EXPECT_EQ(asked().field("next_cursor"), "0");
    EXPECT_EQ(asked().field("beg_time"), "0");
    EXPECT_EQ(page->viewModel->courceItems.get().size(), size_t(LiveRoutes::kTodayPage));
    EXPECT_FALSE(page->viewModel->allDataLoaded.get());
    EXPECT_TRUE(findViewByText("初三数学中考冲刺直播班 第1讲"));

    // The next page goes with the reply's cursor and time mark and is appended; the last one ends
    // load-more with its text.
    UIScrollView_QFPullRefresh::qf_pullToLoadMore(page->tableView());
    settle();
    EXPECT_EQ(asked().field("next_cursor"), "1");
    EXPECT_NE(asked().field("beg_time"), "0");
    EXPECT_EQ(page->viewModel->courceItems.get().size(), size_t(LiveRoutes::kTodayPerKind));
    EXPECT_TRUE(page->viewModel->allDataLoaded.get());
    auto more = UIScrollView_QFPullRefresh::qf_pullToLoadMoreView(page->tableView());
    ASSERT_TRUE(more);
    EXPECT_FALSE(more->pullToLoadMoreEnalbe);
    EXPECT_EQ(more->loadedText, QVLTodayLiveViewController::kAllLoadedText);

    // The toggle's free half: the rows go at once and the first free page comes.
    auto toggle = page->segmentedControl();
    const CGRect frame = toggle->frame();
    tapAt(toggle->superview()->convertPointToView(CGPointMake(frame.origin.x + 30, frame.origin.y + 15), nullptr));
    EXPECT_TRUE(page->viewModel->courceItems.get().empty() || page->viewModel->priceType == 2);
    settle();
    EXPECT_EQ(page->viewModel->priceType, 2u);
    EXPECT_EQ(asked().field("price_type"), "2");
    EXPECT_EQ(asked().field("next_cursor"), "0");
    // The table keeps its offset across the reload, as the platform's does.
    page->tableView()->setContentOffset(CGPointMake(0, 0));
    layout();
    ASSERT_TRUE(findViewByText("初三数学中考冲刺直播班（免费） 第1讲"));
    EXPECT_TRUE(more->pullToLoadMoreEnalbe);

    // A row opens its course through the router and logs the click with its rank.
    Ref<QVLVideoChannelCommonCell> first;
    for (auto& cell : findViewsOfClass<QVLVideoChannelCommonCell>(page->view()))
        if (cell->courceTitleLabel->text() == "初三数学中考冲刺直播班（免费） 第1讲") first = cell;
    ASSERT_TRUE(first);
    tap(first);
    settle();
    EXPECT_EQ(homeNav()->topViewController()->className(), "CourseDetailsViewController");
    auto logs = server.requests("/w.gif");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back().field("stype"), "today_online_free");
    EXPECT_EQ(logs.back().field("item_id"), "F4000");
    EXPECT_EQ(logs.back().field("rank"), "1");
}

TEST_F(LiveLessonsTest, AReviewThatTurnsTodayOffListsTheFreeLessonsWithoutTheToggle) {
    start();
    UserDefaultTool::shareInstance()->setOnLineParam(Json{{"app_review", {{"live_today", 0}}}});
    VXSURLScheme::sendTotarget_handleWithUrl(homeNav()->viewControllers().front(), "diziruzeziv://o.c?a=live_today&price_type=3");
    settle();
    auto page = std::dynamic_pointer_cast<QVLTodayLiveViewController>(visibleController());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->hasSegmentedControl());
    EXPECT_TRUE(findViewByText("今日直播"));
    EXPECT_FALSE(server.requests("/student_center/liveToday").empty());
}

}  // namespace

namespace {

TEST_F(LiveLessonsTest, TheVideoChannelsTickerRowShowsTodaysLiveNamesAndOpensTodaysLessons) {
    start();
    VXSURLScheme::sendTotarget_handleWithUrl(homeNav()->viewControllers().front(), "diziruzeziv://o.c?a=video");
    settle();
    ASSERT_EQ(visibleControllerClassName(), "QVLVideoChannelViewController");
    ASSERT_TRUE(runUntil([&] { return findViewOfClass<QVLTodayLiveCell>() != nullptr; }));
    auto ticker = findViewOfClass<QVLTodayLiveCell>();
    EXPECT_EQ(ticker->titleLabel->text(), "初二物理 浮力专题");
    EXPECT_EQ(ticker->bounds().size.height, 44);
    // The channel's two names take turns.
    ASSERT_TRUE(runUntil([&] {
        advance(1);
        return ticker->titleLabel->text() == "小学英语 自然拼读";
    }));
    tap(ticker);
    settle();
    auto today = std::dynamic_pointer_cast<QVLTodayLiveViewController>(visibleController());
    ASSERT_TRUE(today);
    EXPECT_FALSE(server.requests("/student_center/liveToday").empty());
}

}  // namespace
