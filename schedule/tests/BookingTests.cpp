// Booking against a purchase's hours: the day part's date and code, the time step's row lists
// (hours, minutes, half-hour lengths by hours left and the part's end), a start in the past
// refused, the change of time with the server's 2000 and the forced resend, and the repeat and
// note step's form states as the sandbox receives them.

#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/editing/UITextView.h"
#include "schedule/tests/ScheduleSandboxTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "schedule/booking/ReserveCourseExtraInfoViewController.h"
#include "schedule/booking/ReserveCourseSelectDateViewController.h"
#include "schedule/booking/ReserveCourseSelectTimeViewController.h"
#include "schedule/booking/TimePickerView.h"
#include "network/api/APIClient+Course.h"
#include "network/core/Response.h"
#include "schedule/models/ScheduleDates.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/popups/SuccessAndErrorPopView.h"

namespace {

class BookingTest : public ScheduleSandboxTest {
protected:
    BookingTest() : ScheduleSandboxTest("tok-booking", 0.3) {}
};

TEST_F(BookingTest, ADayPartGivesItsDateAndCode) {
    const Json week{{"start_day", "2026-03-02"}};
    // The index counts three parts a day from the start of the week: index / 3 is the day and
    // index % 3 the part. So 7 is two days after Monday 2 March, part 1, and 20 is the last part
    // of Sunday the 8th.
    const std::tuple<long, const char*, const char*> cases[] = {
        {0, "2026-03-02", "0"}, {7, "2026-03-04", "1"}, {20, "2026-03-08", "2"}, {3, "2026-03-03", "0"}};
    for (const auto& [index, date, slice] : cases) {
        auto details = ReserveCourseSelectDateViewController::bookingDetails(Json{{"index", index}}, week);
        EXPECT_EQ(details.value("date", ""), date);
        EXPECT_EQ(details.value("timeslice", ""), slice);
    }
    // Without the week's start_day no date can be worked out, so the result is empty rather than
    // half filled.
    EXPECT_TRUE(ReserveCourseSelectDateViewController::bookingDetails(Json{{"index", 1}}, Json::object()).empty());
}

TEST_F(BookingTest, TheTimeListsFollowTheDayPartAndTheHoursLeft) {
    using P = TimePickerView;
    // The morning part lists 12 as its last starting hour although it runs until 13:00; the
    // lengths below depend on that end.
    EXPECT_EQ(P::hoursFor("0"), (std::vector<std::string>{"06", "07", "08", "09", "10", "11", "12"}));
    EXPECT_EQ(P::hoursFor("2").front(), "19");
    EXPECT_EQ(P::hoursFor("2").back(), "23");
    EXPECT_TRUE(P::hoursFor("3").empty());
    // In the hour 12 the minutes stop at 30, giving the 31 values 0 to 30, because the shortest
    // lesson of half an hour must still end by 13:00. Earlier hours offer all 60.
    EXPECT_EQ(P::minutesFor("0", 12).size(), 31u);
    EXPECT_EQ(P::minutesFor("0", 11).size(), 60u);
    struct Case {
        double hours;
        const char* slice;
        long hour, minute;
        std::vector<std::string> lengths;
    };
    // Lengths grow by half hours until the part's end or the hours left stop them. From 11:45 a
    // length of 1.0 ends at 12:45, while 1.5 would pass 13:00. With 1.2 hours left, 1.5 is too
    // long; with 0.4 not even 0.5 fits. A negative number of hours sets no limit, so at 18:00 only
    // the end at 19:00 counts. An unknown part offers nothing.
    const Case cases[] = {
        {10, "0", 12, 0, {"0.5", "1.0"}},
        {10, "0", 11, 45, {"0.5", "1.0"}},
        {10, "0", 11, 0, {"0.5", "1.0", "1.5", "2.0"}},
        {1.2, "1", 13, 0, {"0.5", "1.0"}},
        {0.4, "1", 13, 0, {}},
        {10, "2", 23, 30, {"0.5"}},
        {-1, "1", 18, 0, {"0.5", "1.0"}},
        {10, "9", 13, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " " + c.slice + " " + std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(P::lengthsFor(c.hours, c.slice, c.hour, c.minute), c.lengths);
    }
}

TEST_F(BookingTest, ThePickerWritesTheTimesAndAnEveningLessonEndsAtMidnight) {
    auto order = OrderModel::initWithDic(Json{{"available_hours", "10"}, {"purchase_id", "P1"}});
    // The picker writes into this shared object, so the test reads the results from its own
    // pointer.
    auto details = std::make_shared<Json>(Json{{"date", "2026-03-10"}, {"timeslice", "2"}});
    auto picker = make<TimePickerView>(CGRectMake(0, 0, 375, 330), nullptr);
    picker->orderModel = order;
    picker->dataDic = details;
    // The picker's first values are checked only after time has moved on, once both the order and
    // the details are set.
    advance(0.2);
    // With nothing chosen, the evening starts at its first hour with the shortest length, and both
    // times are already written.
    EXPECT_EQ(details->value("startTime", ""), "2026-03-10 19:00:00");
    EXPECT_EQ(details->value("endTime", ""), "2026-03-10 19:30:00");
    // 23 h, then 30 min: one half hour, ending at midnight on the next day.
    picker->pickerView_didSelectRow_inComponent(picker->pickerView(), 4, 0);
    // Row 4 of the hours 19 to 23 is 23. The minute is still 0 and the length half an hour, so the
    // next choice changes the minute alone.
    EXPECT_EQ(picker->minute(), 0);
    EXPECT_DOUBLE_EQ(picker->length(), 0.5);
    picker->pickerView_didSelectRow_inComponent(picker->pickerView(), 30, 1);
    EXPECT_EQ(details->value("startTime", ""), "2026-03-10 23:30:00");
    // The end takes the next day's date, not 24:00 on the same day. The label below shows the end
    // without a date.
    EXPECT_EQ(details->value("endTime", ""), "2026-03-11 00:00:00");
    EXPECT_EQ(picker->resultLabel->text(), "2026-03-10  23:30~00:00");

    // No hours left: nothing is offered and nothing written.
    auto none = std::make_shared<Json>(Json{{"date", "2026-03-10"}, {"timeslice", "1"}});
    auto empty = make<TimePickerView>(CGRectMake(0, 0, 375, 330), nullptr);
    empty->orderModel = OrderModel::initWithDic(Json{{"available_hours", "0.4"}});
    empty->dataDic = none;
    advance(0.2);
    // 0.4 hours is less than the shortest lesson, so the missing startTime is how a reader of the
    // details sees that no time was chosen.
    EXPECT_FALSE(none->contains("startTime"));
}

TEST_F(BookingTest, AChangeOfTimeIsConfirmedAndSentAgainWithForce) {
    // The sample week: Monday 2 March holds 09:30 (L2612003) and 13:30–15:00 (L2612004).
    APIClient::networkGetMyScheduleWithStartTime(
        *ScheduleDates::parse(std::string("2026-02-22"), "yyyy-MM-dd"),
        *ScheduleDates::parse(std::string("2026-03-14"), "yyyy-MM-dd"),
        [](const Ref<Response>&, const Json&, const Ref<VXCNRequestParams>&) {},
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
    // Both handlers above are empty, as the test checks nothing in this reply; it only lets the
    // call finish first.
    settle();
    auto lesson = MyScheduleModel::initWithDic(Json{{"serial_number", "L2612003"}, {"max_hours", "2"}});
    auto time = make<ReserveCourseSelectTimeViewController>();
    time->setOrderModel(OrderModel::initWithDic(Json{{"available_hours", "9"}, {"purchase_id", "S-P1"}}));
    // State 2 together with a scheduleModel makes this a change of time: the request goes to
    // updateReserveTime, with the lesson's serial_number as its lesson_id.
    time->state = 2;
    time->scheduleModel = lesson;
    time->dateDic = std::make_shared<Json>(Json{{"date", "2026-03-02"}, {"timeslice", "1"}});
    auto stack = make<BaseNavigationController>(time);
    auto host = make<UIViewController>();
    showWindow(host);
    // Presented on a host so that the closing after success can be seen as the host's
    // presentedViewController going away.
    host->presentViewController(stack, false, nullptr);
    advance(0.5);
    // The lesson's max_hours stands for the hours available.
    EXPECT_EQ(time->orderModel()->available_hours, "2");
    // 14:00–14:30 lies inside the other lesson: the server asks, "修改" sends it again with force.
    time->picker->pickerView_didSelectRow_inComponent(time->picker->pickerView(), 1, 0);
    // Row 1 of an afternoon starting at 13 is 14:00. This is an assertion that stops the test,
    // since the overlap with 13:30–15:00 depends on it.
    ASSERT_EQ(time->dateDic->value("startTime", ""), "2026-03-02 14:00:00");
    ASSERT_TRUE(tapText("确认修改"));
    settle();
    auto sent = server.requests("/lesson/updateReserveTime");
    ASSERT_EQ(sent.size(), 1u);
    // The first attempt goes out with force "0", which leaves the server free to object to the
    // overlap.
    EXPECT_EQ(sent[0].field("force"), "0");
    EXPECT_EQ(sent[0].field("lesson_id"), "L2612003");
    EXPECT_EQ(sent[0].field("max_hours"), "2");
    // The length was left at its first value, so 14:00 plus half an hour gives 14:30.
    EXPECT_EQ(sent[0].field("end_time"), "2026-03-02 14:30:00");
    ASSERT_TRUE(tapText("修改"));
    settle();
    sent = server.requests("/lesson/updateReserveTime");
    // The list keeps earlier requests, so two means exactly one more was sent. It repeats the same
    // start and differs in force.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].field("force"), "1");
    EXPECT_EQ(sent[1].field("start_time"), "2026-03-02 14:00:00");
    ASSERT_TRUE(tapText("确定"));
    advance(1);
    EXPECT_FALSE(host->presentedViewController());

    // A start in the past is refused without a request.
    auto again = make<ReserveCourseSelectTimeViewController>();
    again->setOrderModel(OrderModel::initWithDic(Json{{"available_hours", "9"}}));
    again->state = 2;
    again->scheduleModel = lesson;
    again->dateDic = std::make_shared<Json>(Json{{"date", "2026-03-02"}, {"timeslice", "0"}});
    host->presentViewController(make<BaseNavigationController>(again), false, nullptr);
    // The clock is set to 15:00 on the lesson's own day, nine hours after the 06:00 that the
    // morning part starts with.
    PlatformClock::setManualNow(ScheduleDates::parse(std::string("2026-03-02 15:00:00"))->timeIntervalSince1970());
    advance(0.5);
    ASSERT_EQ(again->dateDic->value("startTime", ""), "2026-03-02 06:00:00");
    // Calls the button's action directly, as the refusal is expected before anything is sent.
    again->sureBtnAction();
    settle();
    // Still the two requests of the first half of this test.
    EXPECT_EQ(server.requests("/lesson/updateReserveTime").size(), 2u);
    EXPECT_TRUE(findViewByText("开始时间不能小于当前时间"));
}

TEST_F(BookingTest, TheRepeatAndNoteFormSendsWhatItShows) {
    struct Case {
        const char* cycle;  // the button tapped, or nullptr
        long pickedCount;   // a count chosen in the picker, 0 for none
        const char* note;
        const char* interval;
        const char* repeatTimes;  // "" when left out
        const char* sentNote;     // "" when left out
    };
    // No cycle sends interval 0, daily 1 and weekly 7. The second case picks no count: the field
    // shows "1", but repeat_times is left out until a count is chosen. Only an empty note is left
    // out; a lone line break is sent as it is.
    const Case cases[] = {
        {nullptr, 0, "", "0", "", ""},
        {"每天", 0, "", "1", "", ""},
        {"每周", 3, "请带上课本", "7", "3", "请带上课本"},
        {"每天", 2, "\n", "1", "2", "\n"},
    };
    // The order: 20 hours bought, 8 used, 12 left; a lesson of 1.5 h. Each form is presented
    // and goes again, as the booking flow's screens do.
    auto host = make<UIViewController>();
    showWindow(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        auto form = make<ReserveCourseExtraInfoViewController>();
        // The server refuses this order, but the test judges the request as it was sent; the
        // refusal only adds a pop-up that has to be closed.
        form->setOrderModel(OrderModel::initWithDic(
            Json{{"purchase_id", "P-none"}, {"hours", "20"}, {"use_hours", "8"}, {"available_hours", "12"}}));
        form->dateDic = std::make_shared<Json>(Json{
            {"date", "2026-03-10"}, {"startTime", "2026-03-10 14:00:00"}, {"endTime", "2026-03-10 15:30:00"}, {"length", 1.5}});
        host->presentViewController(make<BaseNavigationController>(form), false, nullptr);
        advance(0.5);
        if (c.cycle) {
            ASSERT_TRUE(tapText(c.cycle));
            EXPECT_EQ(form->countField->text(), "1");
            // 12 hours left divided by a lesson of 1.5 hours gives 8, so counts from 1 to 8 are
            // offered. The hours bought and used don't enter into it.
            EXPECT_EQ(form->countList(), (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8}));
        }
        if (c.pickedCount) {
            // The test builds its own picker with the form as its delegate and then plays the Done
            // button by calling the delegate method.
            auto picker = make<CustomPickerView>(form);
            picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(form));
            // The rows are loaded before one is selected, since they come from the form's count
            // list.
            picker->pickerView()->reloadAllComponents();
            // Row 0 stands for a count of 1, so a count of 3 is row 2.
            picker->pickerView()->selectRow(c.pickedCount - 1, 0, false);
            form->custonPickerViewDoneBtnpressed(picker);
            EXPECT_EQ(form->countField->text(), std::to_string(c.pickedCount));
        }
        form->noteView->textView()->setText(c.note);
        // Requests of earlier cases stay in the list, so each case compares with the size before
        // its own tap.
        const size_t before = server.requests("/lesson/setStudentReserveLesson").size();
        ASSERT_TRUE(tapText("确认发起"));
        settle();
        auto sent = server.requests("/lesson/setStudentReserveLesson");
        ASSERT_EQ(sent.size(), before + 1);
        const auto& r = sent.back();
        EXPECT_EQ(r.field("interval"), c.interval);
        EXPECT_EQ(r.field("repeat_times"), c.repeatTimes);
        EXPECT_EQ(r.field("note"), c.sentNote);
        EXPECT_EQ(r.field("start_time"), "2026-03-10 14:00:00");
        // The refusal's pop-up closes on its button.
        ASSERT_TRUE(tapText("确定"));
        // The form must be gone before the next case presents its own on the same host.
        host->dismissViewControllerAnimated(false);
        advance(1);
    }
    // A cycle back to "不重复" clears the count it offered.
    auto form = make<ReserveCourseExtraInfoViewController>();
    form->setOrderModel(OrderModel::initWithDic(Json{{"hours", "20"}, {"use_hours", "8"}, {"available_hours", "12"}}));
    // This form isn't submitted, so the length is enough and the dates are left out.
    form->dateDic = std::make_shared<Json>(Json{{"length", 1.5}});
    host->presentViewController(make<BaseNavigationController>(form), false, nullptr);
    advance(0.5);
    // A cycle is chosen first so that there is a count list to clear; without it the checks below
    // would also hold on an untouched form.
    ASSERT_TRUE(tapText("每天"));
    ASSERT_TRUE(tapText("不重复"));
    EXPECT_EQ(form->repeatTimes(), 0);
    EXPECT_TRUE(form->countList().empty());
    EXPECT_EQ(form->interval(), 0);
    host->dismissViewControllerAnimated(false);
    advance(1);
}

}  // namespace
