// The schedule reached through the app's own registrations: the router's links open the schedule
// screen (on the personal tab from a navigation controller, on the screen otherwise) and the
// single-lesson card, and a course row's buttons open what they name: the map page by its "lng,lat",
// the card of the lesson a learning button links to, the evaluation writing screen.

#include <gtest/gtest.h>

#include "app/AppDelegate/AppScreens.h"
#include "evaluation/Write/NewCommentViewController.h"
#include "location/maps/VXMapViewController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "routing/VXSURLScheme.h"
#include "schedule/cards/SysScheduleContentView.h"
#include "schedule/courses/CoursesViewController.h"
#include "schedule/timetable/MyScheduleViewController.h"
#include "tests/AppScenarioTest.h"

namespace {

class ScheduleEntryTest : public AppScenarioTest {
protected:
    void SetUp() override {
        AppScenarioTest::SetUp();
        auto store = UserDefaultTool::shareInstance();
        store->fillInfoToken("tok-entry", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
        store->setIsSchduleHasTeacherUsed(true);
        store->setIsSchduleHasLessonUsed(true);
        launchApp();
    }
    // The single lesson's card shown over the app, once its lesson is mapped (off the main thread).
    Ref<SysScheduleContentView> shownLessonCard() {
        Ref<SysScheduleContentView> single;
        for (auto& w : windows())
            if (!single) single = findViewOfClass<SysScheduleContentView>(w.window);
        if (!single || !runUntil([&] { return single->scheduleContentCell()->data() != nullptr; })) return nullptr;
        return single;
    }
    Ref<UINavigationController> tab(size_t index) { return tabStack(index); }
};

TEST_F(ScheduleEntryTest, TheRoutersLinksOpenTheScheduleAndTheSingleLesson) {
    auto home = tab(0);
    ASSERT_TRUE(home);
    // "course_no_evaluate" from a screen: the schedule on that stack, its courses on "待评价".
    VXSURLScheme::sendTotarget_handleWithUrl(home->topViewController(), "diziruzeziv://o.c?a=course_no_evaluate");
    settle();
    auto schedule = std::dynamic_pointer_cast<MyScheduleViewController>(home->topViewController());
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->groupIndex(), 1);
    ASSERT_FALSE(server.requests("/order/studentCourse2").empty());
    EXPECT_EQ(server.requests("/order/studentCourse2").back().field("group"), "1");
    home->popToRootViewControllerAnimated(false);
    advance(1);

    // "student_course" from a navigation controller: the personal tab, then the schedule on it.
    VXSURLScheme::sendTotarget_handleWithUrl(home, "diziruzeziv://o.c?a=student_course");
    advance(0.5);
    settle();
    ASSERT_TRUE(tab(3));
    EXPECT_TRUE(std::dynamic_pointer_cast<MyScheduleViewController>(tab(3)->topViewController()));

    // "student_lessons_need_confirm" with a serial number from a screen: that one lesson as a card.
    VXSURLScheme::sendTotarget_handleWithUrl(home->topViewController(),
                                             "diziruzeziv://o.c?a=student_lessons_need_confirm&serial_number=L2612004");
    settle();
    auto single = shownLessonCard();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->scheduleContentCell()->data()->serial_number, "L2612004");
    EXPECT_TRUE(findViewByText("确认约课", single));
    single->dissmiss();
    advance(3);
}

TEST_F(ScheduleEntryTest, ACourseRowsMapButtonOpensTheMapByItsCoordinate) {
    auto home = tab(0);
    auto page = make<CoursesViewController>();
    home->pushViewController(page, false);
    settle();
    Ref<CoursesTableViewCell> first;
    for (auto& cell : findViewsOfClass<CoursesTableViewCell>(page->view()))
        if (cell->data() && cell->data()->purchase_id == "S-P1") first = cell;
    ASSERT_TRUE(first);
    page->coursesTableViewCell_actionWithdata(first, first->data()->buttons[0]);
    advance(1);
    auto map = std::dynamic_pointer_cast<VXMapViewController>(home->topViewController());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->searchOption, 2);
    EXPECT_NEAR(map->destCoordinate.latitude, 39.915, 1e-3);
    EXPECT_NEAR(map->destCoordinate.longitude, 116.404, 1e-2);
}

TEST_F(ScheduleEntryTest, ACourseRowsButtonsOpenTheLinkedLessonAndTheCommentScreen) {
    auto home = tab(0);
    // 学习中: the learning button links the lesson waiting for confirmation; it shows as its card.
    home->pushViewController(make<CoursesViewController>(), false);
    settle();
    auto confirm = findViewByText("确认课时", home->topViewController()->view());
    ASSERT_TRUE(confirm);
    tap(confirm);
    settle();
    auto single = shownLessonCard();
    ASSERT_TRUE(single);
    EXPECT_EQ(single->scheduleContentCell()->data()->serial_number, "L2612004");
    single->dissmiss();
    advance(3);
    home->popToRootViewControllerAnimated(false);
    advance(1);

    // 待评价: 去评价 opens the writing screen for that purchase.
    VXSURLScheme::sendTotarget_handleWithUrl(home->topViewController(), "diziruzeziv://o.c?a=course_no_evaluate");
    settle();
    auto evaluate = findViewByText("去评价", home->topViewController()->view());
    ASSERT_TRUE(evaluate);
    tap(evaluate);
    advance(1);
    auto writing = std::dynamic_pointer_cast<NewCommentViewController>(home->topViewController());
    ASSERT_TRUE(writing);
    EXPECT_EQ(writing->purchase_id, "S-P3");
}

}  // namespace
