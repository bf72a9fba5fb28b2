// A lesson's road across the marketplace, through the app's own screens: booked in the three
// booking steps against a purchase of the timetable, it shows on the timetable; its time changed
// from the card's "修改约课时间" steps moves it on the timetable and in the purchase's history.

#include <gtest/gtest.h>

#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "sandbox/api/learning/ScheduleRoutes.h"
#include "schedule/booking/ReserveCourseExtraInfoViewController.h"
#include "schedule/booking/ReserveCourseSelectDateViewController.h"
#include "schedule/booking/ReserveCourseSelectTimeViewController.h"
#include "schedule/models/MyScheduleModel.h"
#include "schedule/models/ScheduleDates.h"
#include "findteacher/Schedule/ScheduleView.h"
#include "tests/AppScenarioTest.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {

class LessonRoadTest : public AppScenarioTest {
protected:
    void SetUp() override {
        AppScenarioTest::SetUp();
        auto store = UserDefaultTool::shareInstance();
        store->fillInfoToken("tok-road", "im-tok", false, Json{{"number", "1001"}, {"name", "小明"}});
        store->setIsSchduleHasTeacherUsed(true);
        store->setIsSchduleHasLessonUsed(true);
        launchApp();
    }
    // Next week on the date page's grid, then a tap on the day part `slot` (a free morning).
    void pickNextWeeksSlot(const Ref<ReserveCourseSelectDateViewController>& page, long slot) {
        settle();
        ASSERT_TRUE(page->orderModel) << "the purchase is known to the order routes";
        page->scheduleView->nextWeekAction();
        settle();
        auto cell = page->scheduleView->collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(slot, 0));
        ASSERT_TRUE(cell);
        tap(cell);
        advance(1);
    }
    // The day of the grid's shown week, `offset` days after its first.
    static std::string weekDay(const Ref<ReserveCourseSelectDateViewController>& page, long offset) {
        const auto start = ScheduleDates::parse(
            jsonValue(page->scheduleView->dates, "week_info").value("start_day", std::string()) + " 00:00:00");
        const auto d = ScheduleDates::dayOf(*start);
        return ScheduleDates::dayText(ScheduleDates::date(d.year, d.month, d.day + offset));
    }
    // The user's lessons on the timetable of the weeks around `day`, as the client asks for them.
    Json timetableAround(const std::string& day) {
        const auto at = *ScheduleDates::parse(day + " 00:00:00");
        Json found = Json::array();
        APIClient::networkGetMyScheduleWithStartTime(
            at.dateByAddingTimeInterval(-7 * 86400), at.dateByAddingTimeInterval(7 * 86400),
            [&found](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                for (const auto& d : reply->result.value("schedule_list", Json::array()))
                    for (const char* part : {"morning", "afternoon", "night"})
                        for (const auto& lesson : d.value(part, Json::array())) found.push_back(lesson);
            },
            [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
        settle();
        return found;
    }
    static Json lessonNumbered(const Json& lessons, const std::string& serial) {
        for (const auto& lesson : lessons)
            if (lesson.value("serial_number", "") == serial) return lesson;
        return Json();
    }
};

TEST_F(LessonRoadTest, ALessonBookedInThreeStepsShowsOnTheTimetableAndItsChangedTimeMovesIt) {
    auto home = tabStack(0);
    ASSERT_TRUE(home);
    // The personal tab, its root loaded as when it was shown once.
    auto personal = tabStack(3);
    ASSERT_TRUE(personal && !personal->viewControllers().empty());
    personal->viewControllers().front()->view();
    // Booking against the purchase the timetable's lessons belong to, as the order list opens it.
    auto date = make<ReserveCourseSelectDateViewController>();
    date->purchase_id = std::string("S-P1");
    date->state = 1;
    home->pushViewController(date, false);
    // Saturday morning of next week (day 5, part 0).
    pickNextWeeksSlot(date, 15);
    const std::string saturday = weekDay(date, 5);
    auto time = std::dynamic_pointer_cast<ReserveCourseSelectTimeViewController>(home->topViewController());
    ASSERT_TRUE(time);
    ASSERT_TRUE(tapText("下一步"));
    advance(1);
    auto extra = std::dynamic_pointer_cast<ReserveCourseExtraInfoViewController>(home->topViewController());
    ASSERT_TRUE(extra);
    const std::string start = time->dateDic->value("startTime", std::string());
    ASSERT_EQ(start.substr(0, 10), saturday);
    ASSERT_TRUE(tapText("确认发起"));
    settle();
    ASSERT_TRUE(tapText("确定"));
    advance(2);
    settle();
    // Booked: the personal tab, found by its root, opens the student's schedule on its own stack.
    ASSERT_TRUE(personal->topViewController());
    EXPECT_EQ(personal->topViewController()->className(), "MyScheduleViewController");

    Json booked;
    for (const auto& lesson : timetableAround(saturday))
        if (lesson.value("start_time", "") == start) booked = lesson;
    ASSERT_TRUE(booked.is_object()) << "the booked lesson is on the timetable";
    EXPECT_EQ(booked.value("purchase_id", ""), "S-P1");
    EXPECT_EQ(booked.value("status", ""), "10");
    const std::string serial = booked.value("serial_number", "");

    // "修改约课时间" of its card: the same steps in mode 2, to Thursday morning (day 3).
    auto move = make<ReserveCourseSelectDateViewController>();
    move->purchase_id = std::string("S-P1");
    move->state = 2;
    move->scheduleModel = MyScheduleModel::initWithDic(booked);
    auto stack = make<BaseNavigationController>(move);
    stack->setNavigationBarHidden(true);
    home->presentViewController(stack, false, nullptr);
    pickNextWeeksSlot(move, 9);
    const std::string thursday = weekDay(move, 3);
    auto retime = std::dynamic_pointer_cast<ReserveCourseSelectTimeViewController>(stack->topViewController());
    ASSERT_TRUE(retime);
    EXPECT_NE(retime->orderModel()->available_hours.value_or("0"), "0") << "the lesson's hours, not 0.0";
    const std::string newStart = retime->dateDic->value("startTime", std::string());
    ASSERT_EQ(newStart.substr(0, 10), thursday);
    ASSERT_TRUE(tapText("确认修改"));
    settle();
    ASSERT_TRUE(tapText("确定"));
    advance(1);

    const Json moved = lessonNumbered(timetableAround(thursday), serial);
    ASSERT_TRUE(moved.is_object());
    EXPECT_EQ(moved.value("start_time", ""), newStart);
    EXPECT_TRUE(lessonNumbered(timetableAround(saturday), serial).value("start_time", "") != start);
    // The purchase's history follows.
    Json history;
    APIClient::networkOrderDetailWithPurchase_id(
        "S-P1", 1,
        [&history](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            history = reply->result.value("lesson_list", Json::array());
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
    settle();
    EXPECT_EQ(lessonNumbered(history, serial).value("start_time", ""), newStart);
}

}  // namespace
