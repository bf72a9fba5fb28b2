// The schedule's tables: status code → short text, colour group and single-lesson look; the
// week table's rows ↔ dates and the three-week window; the card's action area by status with
// the 24-hour rule; the record mappers.

#include <gtest/gtest.h>

#include "order/LessonModel.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "schedule/cards/ScheduleContentCell.h"
#include "schedule/models/LessonStatus.h"
#include "schedule/models/MyScheduleModel.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/FFDateManager.h"
#include "schedule/timetable/MultContaionView.h"
#include "schedule/timetable/WeekCalendarlViewController.h"
#include "schedule/timetable/WeekCell.h"
#include "schedule/timetable/WeekHeaderView.h"
#include "schedule/timetable/WeekTableView.h"

namespace {

using StatusGroup = LessonStatus::Group;
using StatusLook = LessonStatus::Look;

// Feeds small literal inputs to the schedule's static functions and compares the results with
// tables written out by hand. Status cases go through lesson(), which turns a Json object into a
// MyScheduleModel, and on to LessonStatus, WeekCell or ScheduleContentCell; date cases go through
// day() and come back as text from ScheduleDates::dayText. The group-mark and scrolling tests also
// build a view, because there the result is a frame or a posted notification. The current date in
// FFDateManager and the manual time in PlatformClock are shared by the whole process, so a test
// that depends on one sets it first.
class LessonTablesTest : public UIKitTest {};

Ref<MyScheduleModel> lesson(const Json& fields) { return MyScheduleModel::initWithDic(fields); }

// The parse result is dereferenced without a check, so the text has to be a valid yyyy-MM-dd date.
NSDate day(const char* text) { return *ScheduleDates::parse(std::string(text), "yyyy-MM-dd"); }

TEST_F(LessonTablesTest, EachStatusCodeHasItsTextGroupAndLook) {
    struct Case {
        // Kept as Json rather than a string so that the same table can feed text, null and a bare
        // number through the mapper.
        Json status;
        const char* text;
        StatusGroup group;
        StatusLook look;
    };
    // Group and look are separate columns because they do not follow each other: 10 is in the grey
    // group but has the plain look, and 20 and 30 are both blue yet look different. 10 and 101
    // share their text but nothing else. The last five rows show that "0", empty, null,
    // non-numeric and unknown codes all end in an empty text, no group and the plain look.
    const Case cases[] = {
        {"10", "待确认约课", StatusGroup::grey, StatusLook::plain},
        {"101", "待确认约课", StatusGroup::orange, StatusLook::orange},
        {"20", "待上课", StatusGroup::blue, StatusLook::blue},
        {"30", "上课中", StatusGroup::blue, StatusLook::blueOnWhite},
        {"40", "待确认课酬", StatusGroup::orange, StatusLook::orange},
        {"50", "已完成", StatusGroup::grey, StatusLook::finished},
        {"61", "申诉已处理", StatusGroup::grey, StatusLook::finished},
        {"62", "已取消", StatusGroup::grey, StatusLook::finished},
        {"63", "过期自动取消", StatusGroup::grey, StatusLook::finished},
        {"80", "已取消", StatusGroup::grey, StatusLook::finished},
        {"92", "申诉中", StatusGroup::grey, StatusLook::finished},
        {"0", "", StatusGroup::none, StatusLook::plain},
        {"", "", StatusGroup::none, StatusLook::plain},
        {nullptr, "", StatusGroup::none, StatusLook::plain},
        {"abc", "", StatusGroup::none, StatusLook::plain},
        {99, "", StatusGroup::none, StatusLook::plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        auto m = lesson({{"status", c.status}});
        ASSERT_TRUE(m);
        // Text, group and look are all asked for by the numeric statusCode(), so this also covers
        // the step from the raw status to a number.
        const auto row = LessonStatus::rowFor(m->statusCode());
        EXPECT_EQ(WeekCell::getStateDes(m->statusCode()), c.text);
        EXPECT_EQ(row.group, c.group);
        EXPECT_EQ(row.look, c.look);
    }
    // 62 is drawn exactly as 80.
    auto cancelled = ScheduleContentCell::actionArea(*lesson({{"status", "62"}}));
    auto other = ScheduleContentCell::actionArea(*lesson({{"status", "80"}}));
    // The sizes must agree before the first element of each is compared.
    ASSERT_EQ(cancelled.elements.size(), other.elements.size());
    EXPECT_EQ(cancelled.elements[0].text, other.elements[0].text);
}

// Marks stand for groups, not lessons: several lessons of one group give a single mark, and the
// order is grey, blue, orange whatever the order of the list. The statuses 30, 50, 101 arrive as
// blue, grey, orange and still come out grey first.
TEST_F(LessonTablesTest, GroupMarksFollowTheGroupsPresentInTheirOrder) {
    struct Case {
        std::vector<const char*> statuses;
        std::vector<StatusGroup> marks;
        // The width is 5 points plus 15 for each mark: none gives 5, one 20, two 35 and three 50.
        CGFloat stripWidth;
    };
    const Case cases[] = {
        {{"20", "40"}, {StatusGroup::blue, StatusGroup::orange}, 35},
        {{"10", "60", "92"}, {StatusGroup::grey}, 20},
        {{"30", "50", "101"}, {StatusGroup::grey, StatusGroup::blue, StatusGroup::orange}, 50},
        {{"0", "99"}, {}, 5},
    };
    for (const auto& c : cases) {
        std::vector<Ref<MyScheduleModel>> list;
        for (auto s : c.statuses) list.push_back(lesson({{"status", s}}));
        auto marks = make<MultContaionView>(CGRectMake(0, 0, 80, 30));
        marks->setData(list);
        // Layout is forced because the strip's frame and subviews are read straight afterwards,
        // with no run loop turn in between.
        marks->layoutIfNeeded();
        EXPECT_EQ(marks->strip()->frame().size.width, c.stripWidth);
        // Stops here on a wrong count, since the loop below indexes the strip's subviews by the
        // expected marks.
        ASSERT_EQ(marks->strip()->subviews().size(), c.marks.size());
        for (size_t i = 0; i < c.marks.size(); ++i)
            EXPECT_TRUE(marks->strip()->subviews()[i]->backgroundColor()->isEqual(LessonStatus::markColor(c.marks[i])));
    }
    // 101 has the same text as 10 but counts as orange, so this list must not report grey.
    std::vector<Ref<MyScheduleModel>> mixed{lesson({{"status", "20"}}), lesson({{"status", "101"}})};
    EXPECT_TRUE(MultContaionView::hasBlue(mixed));
    EXPECT_TRUE(MultContaionView::hasOrg(mixed));
    EXPECT_FALSE(MultContaionView::hasGray(mixed));
}

// Weeks run from Sunday to Saturday, and the table holds each week the month touches plus one
// before and one after, seven rows a week. March 2015 touches five weeks (1 March to 4 April), so
// 7 × 7 = 49 rows; February 2015 fills exactly four, so 42; August 2015 starts on a Saturday and
// touches six, so 56.
TEST_F(LessonTablesTest, WeekRowsMapToDatesWithTheMonthsWeeksAndOneWeekEachSide) {
    struct Case {
        const char* current;
        long rows;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"2015-03-10", 49, "2015-02-22", "2015-04-11"},
        {"2015-02-14", 42, "2015-01-25", "2015-03-07"},
        {"2015-08-20", 56, "2015-07-19", "2015-09-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const NSDate current = day(c.current);
        // The count is asserted because the last row's index is worked out from it.
        ASSERT_EQ(WeekTableView::rowCount(current), c.rows);
        EXPECT_EQ(ScheduleDates::dayText(WeekTableView::dayForRow(current, 0)), c.first);
        EXPECT_EQ(ScheduleDates::dayText(WeekTableView::dayForRow(current, c.rows - 1)), c.last);
    }
}

TEST_F(LessonTablesTest, TheWindowRunsFromTheSundayBeforeToTheSaturdayAfter) {
    // The second case is itself a Sunday and must open its own week, giving the same window as the
    // Wednesday after it. The third is a Saturday, the last day of its week, and its window
    // reaches back into the previous year.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2015-03-04", "2015-02-22", "2015-03-14"},
        {"2015-03-01", "2015-02-22", "2015-03-14"},
        {"2015-01-03", "2014-12-21", "2015-01-10"},
    };
    for (const auto& [current, start, end] : cases) {
        auto [from, to] = WeekCalendarlViewController::windowFor(day(current));
        EXPECT_EQ(ScheduleDates::dayText(from), start) << current;
        EXPECT_EQ(ScheduleDates::dayText(to), end) << current;
        // Twenty days between the two ends makes 21 dates, or three weeks. Adding 0.5 before the
        // cast rounds to the nearest day, so an hour lost or gained to daylight saving cannot
        // change the result.
        EXPECT_EQ(static_cast<long>((to.timeIntervalSince1970() - from.timeIntervalSince1970()) / 86400 + 0.5), 20);
    }
}

TEST_F(LessonTablesTest, TheHeaderSaysThisWeekOnlyForTheWeekHoldingToday) {
    // Today: Thursday 2015-12-31; its week runs 27 December to 2 January, across the year's end.
    PlatformClock::setManualNow(day("2015-12-31").timeIntervalSince1970() + 10 * 3600);
    EXPECT_EQ(WeekHeaderView::weekText(day("2016-01-02"), 0), std::make_pair(std::string("本周"), std::string("27~2")));
    // The second argument moves the date by whole weeks: 20 December plus one week lands in the
    // week of the 27th, which holds today.
    EXPECT_EQ(WeekHeaderView::weekText(day("2015-12-20"), 1), std::make_pair(std::string("本周"), std::string("27~2")));
    // This date is nearly a year after today, also at the end of December, and must get the
    // month's name: the day and month alone do not make it this week.
    EXPECT_EQ(WeekHeaderView::weekText(day("2016-12-29"), 0).first, "十二月");
    EXPECT_EQ(WeekHeaderView::weekText(day("2016-01-05"), 0), std::make_pair(std::string("一月"), std::string("3~9")));
}

TEST_F(LessonTablesTest, TheCardsActionAreaFollowsStatusAndFields) {
    using L = ScheduleContentCell::Layout;
    struct Case {
        Json fields;
        L layout;
        std::vector<std::string> texts;
        // Runs parallel to texts. A hidden element is still in the list and counts for the layout,
        // as with status 30, which keeps two rows although its second is hidden.
        std::vector<bool> hidden;
    };
    // Missing fields matter as much as set ones: 101 without "disabled" gets the same row for
    // changing the time that 10 has with "0", and 40 without "use_plat_ensure" equals 40 with "0".
    // For 20 with "disabled", course_type 5 and is_class each choose a different text, and
    // live_status "1" opens the online layout while "2" leaves the area empty. The two trailing
    // spaces in the teacher-confirmed text are part of what is compared.
    const Case cases[] = {
        {{{"status", "10"}, {"disabled", "1"}}, L::single, {"待老师确认约课"}, {false}},
        {{{"status", "10"}, {"disabled", "0"}}, L::twoRows, {"待老师确认约课", "修改约课时间"}, {false, false}},
        {{{"status", "101"}, {"disabled", "1"}}, L::lineOverButton, {"待学生确认约课", "确认约课"}, {false, false}},
        {{{"status", "101"}}, L::threeRows, {"待学生确认约课", "确认约课", "修改约课时间"}, {false, false, false}},
        {{{"status", "20"}, {"disabled", "1"}, {"course_type", "5"}},
         L::twoRows,
         {"待上课，修改请联系老师", "联系老师"},
         {false, false}},
        {{{"status", "20"}, {"disabled", "1"}, {"is_class", true}}, L::single, {"待上课"}, {false}},
        {{{"status", "20"}, {"disabled", "1"}}, L::single, {"老师已确认，待上课  "}, {false}},
        {{{"status", "20"}, {"live_status", "1"}}, L::online, {"即将上课", "进入在线课堂"}, {false, false}},
        {{{"status", "20"}, {"live_status", "2"}}, L::empty, {}, {}},
        {{{"status", "30"}}, L::twoRows, {"上课中", "申诉"}, {false, true}},
        {{{"status", "30"}, {"is_class", true}, {"live_status", "1"}}, L::empty, {}, {}},
        {{{"status", "30"}, {"is_class", true}, {"live_status", "2"}}, L::online, {"上课中", "进入在线课堂"}, {false, false}},
        {{{"status", "40"}, {"use_plat_ensure", "1"}}, L::threeRows, {"已下课", "确认课酬", "申诉"}, {false, false, false}},
        {{{"status", "40"}, {"use_plat_ensure", "0"}}, L::threeRows, {"已下课", "确认上课", "申诉"}, {false, false, true}},
        {{{"status", "40"}}, L::threeRows, {"已下课", "确认上课", "申诉"}, {false, false, true}},
        {{{"status", "50"}, {"is_class", true}}, L::single, {"已完成"}, {false}},
        {{{"status", "50"}, {"use_plat_ensure", "1"}}, L::twoRows, {"已完成", "申诉"}, {false, false}},
        {{{"status", "60"}, {"live_status", "3"}}, L::online, {"已完成", "进入在线课堂"}, {false, false}},
        {{{"status", "61"}}, L::singleTall, {"申诉已处理"}, {false}},
        {{{"status", "81"}, {"button", {{"is_appeal", true}}}, {"use_plat_ensure", "1"}},
         L::twoRows,
         {"已取消", "申诉"},
         {false, false}},
        {{{"status", "81"}, {"button", {{"is_appeal", true}}}, {"is_class", true}}, L::single, {"已取消"}, {false}},
        {{{"status", "63"}}, L::single, {"约课已过期，自动取消"}, {false}},
        {{{"status", "91"}}, L::single, {"已申诉，处理中"}, {false}},
        {{{"status", "7"}}, L::empty, {}, {}},
        {Json::object(), L::empty, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        auto area = ScheduleContentCell::actionArea(*lesson(c.fields));
        EXPECT_EQ(area.layout, c.layout);
        std::vector<std::string> texts;
        std::vector<bool> hidden;
        // Both lists are filled in one step so they stay parallel; comparing them whole also
        // catches an extra or missing element.
        for (const auto& e : area.elements) texts.push_back(e.text), hidden.push_back(e.hidden);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(hidden, c.hidden);
    }
}

TEST_F(LessonTablesTest, TheCornerCancelFollowsTheTwentyFourHourRuleOnTheServerTime) {
    // Parsed from the same text the cases carry, so each sysTime offset is measured from the
    // lesson's own start.
    const double start = ScheduleDates::parse(std::string("2016-03-02 14:00:00"))->timeIntervalSince1970();
    struct Case {
        Json fields;
        double sysTime;
        // Three outcomes: shown, not shown, or no value at all, which is what status 40 gives and
        // which must not be taken for false.
        std::optional<bool> shown;
    };
    // The limit is inclusive: exactly 86400 seconds before the start gives true, 60 seconds later
    // gives false. A class lesson gets false even a week ahead, and so does a start time that
    // cannot be parsed. 10 and 101 get true without any start time, so the rule is not applied to
    // them.
    const Case cases[] = {
        {{{"status", "20"}, {"start_time", "2016-03-02 14:00:00"}}, start - 86400 + 60, false},
        {{{"status", "20"}, {"start_time", "2016-03-02 14:00:00"}}, start - 86400, true},
        {{{"status", "20"}, {"start_time", "2016-03-02 14:00:00"}, {"is_class", true}}, start - 7 * 86400, false},
        {{{"status", "20"}, {"start_time", "bad"}}, 0, false},
        {{{"status", "10"}}, 0, true},
        {{{"status", "101"}}, 0, true},
        {{{"status", "40"}}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields.dump());
        EXPECT_EQ(ScheduleContentCell::cancelButtonShown(*lesson(c.fields), c.sysTime), c.shown);
    }
}

TEST_F(LessonTablesTest, TheTimeLineNamesThePartOfDayOnlyWhenBothEndsShareIt) {
    // Noon already counts as afternoon and 18:00 as evening. A lesson from 11:00 to 13:00 crosses
    // noon, so only the weekday is written.
    const std::pair<Json, const char*> cases[] = {
        {{{"start_time", "2016-03-02 14:00:00"}, {"end_time", "2016-03-02 16:00:00"}}, "周三下午 14:00-16:00"},
        {{{"start_time", "2016-03-02 11:00:00"}, {"end_time", "2016-03-02 13:00:00"}}, "周三 11:00-13:00"},
        {{{"start_time", "2016-03-02 18:00:00"}, {"end_time", "2016-03-02 20:00:00"}}, "周三晚上 18:00-20:00"},
        {{{"start_time", "2016-03-02 12:00:00"}, {"end_time", "2016-03-02 13:00:00"}}, "周三下午 12:00-13:00"},
    };
    for (const auto& [fields, line] : cases) EXPECT_EQ(ScheduleContentCell::timeLine(*lesson(fields)), line);
}

TEST_F(LessonTablesTest, MappedListsSkipWhatDoesNotMakeARecord) {
    auto lessons = LessonModel::initWithNSArrayDic(
        Json::array({{{"serial_number", "A"}}, {{"status", "20"}}, "text", {{"serial_number", "B"}, {"length", 90}}}));
    // Of the four entries, the object without a serial number and the bare string are dropped, and
    // the other two keep their order.
    ASSERT_EQ(lessons.size(), 2u);
    EXPECT_EQ(lessons[0]->serial_number, "A");
    EXPECT_EQ(lessons[1]->serial_number, "B");
    // The JSON number 90 is stored as text.
    EXPECT_EQ(lessons[1]->length, "90");
    EXPECT_TRUE(MyScheduleModel::initWithNSArrayDic(Json()).empty());
    // The mapper is lenient about types: a numeric status and user number become strings, and 1
    // becomes true.
    auto m = lesson({{"status", 101}, {"is_class", 1}, {"user", {{"number", 880001}, {"name", "张老师"}}}});
    EXPECT_EQ(m->status, "101");
    EXPECT_TRUE(m->is_class);
    EXPECT_EQ(m->user->number, "880001");
}

TEST_F(LessonTablesTest, EverySetOfTheCurrentDatePostsAndAProgrammaticScrollMovesNone) {
    auto manager = FFDateManager::sharedManager();
    int posts = 0;
    auto observer = make<NSObject>();
    NSNotificationCenter::defaultCenter()->addObserver(
        observer, [&](const NSNotification&) { ++posts; }, "FFDateManagerDateChangedNotification");
    manager->setCurrentDate(day("2015-03-04"));
    manager->setCurrentDate(day("2015-03-04"));
    // Setting the same date again posts again; the manager does not compare it with the old value.
    EXPECT_EQ(posts, 2);

    auto table = make<WeekTableView>(CGRectMake(0, 0, 320, 490));
    table->tableView->reloadData();
    table->tableView->setContentOffset({0, 490 * 3});
    table->tableView->setContentOffset({0, 490 * 2}, true);
    // Gives the animated scroll time to finish, so that a post at its end would be counted too.
    advance(1);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(ScheduleDates::dayText(manager->currentDate()), "2015-03-04");
    // A drag within 5 points moves nothing; one beyond them turns the week.
    table->scrollViewWillBeginDragging(table->tableView);
    // The drag callbacks are called by hand in the order of a real drag: begin, movement, end of
    // deceleration. This one moves 4 points.
    table->tableView->setContentOffset({0, 490 * 2 + 4});
    table->scrollViewDidEndDecelerating(table->tableView);
    EXPECT_EQ(posts, 2);
    table->scrollViewWillBeginDragging(table->tableView);
    table->tableView->setContentOffset({0, 490 * 3});
    table->scrollViewDidEndDecelerating(table->tableView);
    EXPECT_EQ(posts, 3);
    // A forward drag moves the current date by seven days, from the 4th to the 11th, and keeps the
    // weekday.
    EXPECT_EQ(ScheduleDates::dayText(manager->currentDate()), "2015-03-11");
    // The block refers to the local counter, so the observer has to go before the test returns.
    NSNotificationCenter::defaultCenter()->removeObserver(observer.get());
}

}  // namespace
