// The pieces no screen opens, through their interfaces: the month calendar (grid, marks by full
// date, a newer month's request replacing the running one), the cancel and appeal pop-up's codes
// and request, and the reserved lesson row's texts and group backgrounds; and the course list's
// tables (kinds ↔ rows, "lng,lat", progress, button looks and the tap debounce).

#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>

#include "app/Base/UserDefaultTool.h"
#include "network/core/SignatureTool.h"
#include "network/testing/SandboxEnvironment.h"
#include "platform/net/HTTPClient.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "schedule/tests/ScheduleSandboxTest.h"
#include "sandbox/api/SandboxAPI.h"
#include "schedule/cards/CancleAndAppealPopView.h"
#include "schedule/cards/CancelClassViewController.h"
#include "network/core/NetTool.h"
#include "network/core/NetToolHost.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "schedule/cards/LessonTablevViewCell.h"
#include "schedule/courses/CoursesTableViewCell.h"
#include "schedule/courses/CoursesViewController.h"
#include "schedule/models/ScheduleDates.h"
#include "schedule/timetable/month/MonthCalendarViewController.h"
#include "schedule/timetable/FirstUsePopups.h"
#include "me/NonTeacherView.h"
#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIWindow.h"

namespace {

// Drives separate schedule views and static tables directly, without going through the app's
// screens. Tests that send something follow one order: show a window, act, let the work settle,
// then read the recorded requests back from the sandbox server. The failed-send test instead
// points the base URL at a dead port and listens through a recording host. SetUp marks the
// first-use pop-ups as seen so that they stay out of the other tests, and the pop-up test clears
// those flags again for itself. Calls to advance() let animations and the tap debounce run their
// course.
class PeripheryTest : public ScheduleSandboxTest {
protected:
    PeripheryTest() : ScheduleSandboxTest("tok-month", 0.3) {}
    void SetUp() override {
        ScheduleSandboxTest::SetUp();
        firstUsePopupsSeen();
    }
};

TEST_F(PeripheryTest, TheMonthGridPlacesItsDaysMondayFirst) {
    struct Case {
        const char* day;
        long column;
        // Cells of the neighbouring months that fill the first and last week.
        size_t leading, trailing;
        const char* firstLeading;
    };
    // Leading days, the month's own days and trailing days always make whole weeks: 6 + 31 + 5 =
    // 42 for March 2015, 0 + 30 + 5 = 35 for June 2015, 1 + 31 + 3 = 35 for March 2016. The last
    // case starts from the 31st, a day the previous month does not have.
    const Case cases[] = {
        {"2015-03-10", 6, 6, 5, "23"},  // the 1st a Sunday: six days of February before it
        {"2015-06-10", 0, 0, 5, ""},    // the 1st a Monday: none
        {"2015-02-10", 6, 6, 1, "26"},  // 28 + 6 = 34: one trailing day
        {"2016-03-31", 1, 1, 3, "29"},  // after a leap February, its true last day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        auto view = make<MonthCalendarView>(CGRectMake(0, 0, 320, 600));
        view->calendarDate = *ScheduleDates::parse(std::string(c.day), "yyyy-MM-dd");
        // The grid is built from calendarDate here, so the date has to be set first.
        view->refreshView();
        EXPECT_EQ(MonthCalendarView::firstColumn(view->calendarDate), c.column);
        auto others = view->otherMonthCells();
        ASSERT_EQ(others.size(), c.leading + c.trailing);
        // Without leading days the first of these cells is a trailing one, so there is no earlier
        // month's day to compare.
        if (c.leading) {
            EXPECT_EQ(others.front()->titleForState(UIControlStateNormal), c.firstLeading);
        }
        // Seven equal columns share the 320 points; column 6 starts at about 274.29, hence the
        // tolerance.
        EXPECT_NEAR(view->dayCells().front()->frame().origin.x, 320.0 / 7 * static_cast<double>(c.column), 1e-9);
        // The grid's outer edges in 0.5-pt lines: each first-row cell's top, each last-row
        // cell's bottom, the last cell's right side.
        long tops = 0, bottoms = 0, rights = 0;
        // The first and last rows can mix both kinds of cell, so they are gathered in one list of
        // their common button type.
        std::vector<Ref<UIButton>> cells(others.begin(), others.end());
        for (const auto& day : view->dayCells()) cells.push_back(day);
        for (const auto& cell : cells)
            for (const auto& line : cell->subviews()) {
                const CGRect f = line->frame();
                // The width also serves as the height below, which relies on square cells: a
                // bottom line lies at y = width − 0.5.
                const CGFloat side = cell->bounds().size.width;
                if (f.size.height == 0.5 && f.origin.y == 0) ++tops;
                if (f.size.height == 0.5 && std::abs(f.origin.y - (side - 0.5)) < 1e-9) ++bottoms;
                if (f.size.width == 0.5 && std::abs(f.origin.x - (side - 0.5)) < 1e-9) ++rights;
            }
        // One for each column. If an inner row drew its own top line as well, the count would go
        // past seven.
        EXPECT_EQ(tops, 7);
        EXPECT_EQ(bottoms, 7);
        // Only a single cell draws a right side, so other cells must not add one.
        EXPECT_EQ(rights, 1);
    }
}

TEST_F(PeripheryTest, TheMonthMarksItsDaysByFullDateAndAsksForEachMonth) {
    auto page = make<MonthCalendarViewController>();
    page->monthCalendarView()->calendarDate = *ScheduleDates::parse(std::string("2026-03-04"), "yyyy-MM-dd");
    // The date is set before the page is shown, so the first request already asks for March 2026.
    showWindow(page);
    settle();
    auto asked = server.requests("/lesson/studentSchedule");
    ASSERT_FALSE(asked.empty());
    // The request covers the month from its first to its last day, not the neighbouring days that
    // fill the grid.
    EXPECT_EQ(asked.back().field("start_time"), "2026-03-01");
    EXPECT_EQ(asked.back().field("end_time"), "2026-03-31");
    // The sample week follows the first window's first week: Monday 9 March has orange, blue and grey.
    auto cells = page->monthCalendarView()->dayCells();
    ASSERT_EQ(cells.size(), 31u);
    // Day cells start at the 1st and the index at 0, so cells[8] is the 9th and cells[20] the
    // 21st.
    ASSERT_TRUE(cells[8]->marksView());
    EXPECT_EQ(cells[8]->marksView()->subviews().size(), 3u);
    EXPECT_EQ(cells[8]->marksView()->frame().size.width, 30);
    EXPECT_FALSE(cells[20]->marksView());

    // Two month changes at once: the first request is replaced; the grid shows April's days only.
    page->monthCalendarView()->rightBtnClicked();
    page->monthCalendarView()->rightBtnClicked();
    // Two steps from March end on May. The loop has not run between the clicks, so April's request
    // is still open when May's replaces it.
    settle();
    asked = server.requests("/lesson/studentSchedule");
    EXPECT_EQ(asked.back().field("start_time"), "2026-05-01");
    cells = page->monthCalendarView()->dayCells();
    ASSERT_EQ(cells.size(), 31u);
    // May has a 9th too, but March's marks must not appear on it: matching goes by the full date
    // and not by the day number.
    for (auto& cell : cells) EXPECT_FALSE(cell->marksView()) << cell->tag;
}

TEST_F(PeripheryTest, ThePopUpSendsItsReasonCodesWithoutText) {
    struct Case {
        // Here 1 cancels and 0 appeals, the reverse of CancelClassViewController, where 1 is the
        // appeal.
        int32_t type;
        const char* path;
        const char* key;
        // The row to tap. The code sent is not its index: row 3 of the cancel list sends "100" and
        // row 1 of the appeal list sends "2".
        long row;
        const char* reason;
        const char* firstRow;
    };
    const Case cases[] = {
        {1, "/lesson/setStudentCancelLesson", "lesson_id", 3, "100", "老师时间不合适"},
        {0, "/lesson/studentAppeal", "serial_number", 1, "2", "联系不上老师,无法取消课"},
    };
    showWindow(make<UIViewController>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto pop = make<CancleAndAppealPopView>(c.type);
        pop->setNumber("L9");
        pop->show();
        // Lets the opening animation finish before the frames are read.
        advance(1);
        EXPECT_EQ(pop->items().front(), c.firstRow);
        EXPECT_EQ(pop->tableView->frame().size.height, 176);
        EXPECT_EQ(pop->doneBtn->frame().origin.y, 262);
        // Nothing can be sent until a reason is chosen.
        EXPECT_FALSE(pop->doneBtn->isEnabled());
        pop->tableView_didSelectRowAtIndexPath(pop->tableView, NSIndexPath(c.row, 0));
        EXPECT_TRUE(pop->doneBtn->isEnabled());
        pop->donePressed();
        settle();
        auto sent = server.requests(c.path);
        // Each case has its own path, so one recorded request means that one press sent once.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].field(c.key), "L9");
        EXPECT_EQ(sent[0].field("reason"), c.reason);
        // The fields are searched by name because reason_text has to be absent, not merely empty.
        EXPECT_TRUE(
            std::none_of(sent[0].fields.begin(), sent[0].fields.end(), [](const auto& f) { return f.first == "reason_text"; }));
        // After a successful send the pop-up closes by itself, which takes some time.
        advance(3);
        EXPECT_FALSE(pop->superview());
    }
}

// Collects the messages the network layer wants shown, so that a test can count them; offline
// events are ignored.
class AppealToastHost : public NetToolHost {
public:
    void VXServerHandleOffLineEvent(const std::string&) override {}
    void showMessage(const std::string& text) override { toasts.push_back(text); }
    std::vector<std::string> toasts;
};

TEST_F(PeripheryTest, AnAppealThatCannotBeSentSaysSoAsACancelDoes) {
    auto host = std::make_shared<AppealToastHost>();
    // The host is handed over as a weak reference, as the empty one at the end shows, so the local
    // shared pointer keeps it alive for the whole test.
    NetTool::setHost(host);
    // Nothing is expected to listen on this port, so the send itself fails instead of getting an
    // error reply.
    NSUserDefaults::standardUserDefaults()->setString("http://127.0.0.1:1", "baseUrl");
    auto key = showWindow(make<UIViewController>());
    auto form = make<CancelClassViewController>(1);
    form->setNumber("L9");
    key->rootViewController()->presentViewController(form, false, nullptr);
    advance(1);
    // A chosen reason is needed before the press, as Done stays disabled without one.
    form->tableView_didSelectRowAtIndexPath(form->tablesView, NSIndexPath(0, 0));
    form->donePressed();
    ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
    // With no request active any more, callbacks still waiting on the main loop get their turn
    // before the results are checked.
    runUntilIdle();
    // The form stays with its choice, and a toast tells of the failure.
    EXPECT_TRUE(key->rootViewController()->presentedViewController());
    EXPECT_TRUE(form->doneBtn->isEnabled());
    // Exactly one, so the failure is neither silent nor reported twice.
    EXPECT_EQ(host->toasts.size(), 1u);
    form->dismissViewControllerAnimated(false);
    advance(3);
    // Detaches the host only after the form has closed, so that later tests do not report to this
    // one.
    NetTool::setHost(Weak<NetToolHost>());
}

TEST_F(PeripheryTest, TheLessonRowShowsDateTimeAndLengthAndItsGroupPlace) {
    // The record has no length field, so the length comes from the two times, rounded to one
    // decimal: 90 minutes give 1.5 hours, and 45 minutes give 0.75, shown as 0.8.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        {"2015-03-06 09:00:00", "2015-03-06 10:30:00", "03月06日\n周五上午", "09:00 - 10:30", "1.5小时"},
        {"2015-03-06 14:00:00", "2015-03-06 14:45:00", "03月06日\n周五下午", "14:00 - 14:45", "0.8小时"},
    };
    for (const auto& [start, end, date, time, length] : cases) {
        auto lesson = LessonModel::initWithDic(Json{{"serial_number", "1"}, {"start_time", start}, {"end_time", end}});
        EXPECT_EQ(LessonTablevViewCell::dateText(*lesson), date);
        EXPECT_EQ(LessonTablevViewCell::timeText(*lesson), time);
        EXPECT_EQ(LessonTablevViewCell::lengthText(*lesson), length);
    }
    auto cell = make<LessonTablevViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    cell->setFrame(CGRectMake(0, 0, 375, 44));
    cell->setData(LessonModel::initWithDic(
        Json{{"serial_number", "1"}, {"start_time", "2015-03-06 09:00:00"}, {"end_time", "2015-03-06 10:30:00"}}));
    cell->setData(nullptr);  // keeps the lesson
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->timeSlotLabel->text(), "09:00 - 10:30");
    // Style, top, height and whether the bottom line is hidden, for a cell 44 points high. Style 1
    // reaches 4 points below the cell (0 to 48), style 2 reaches 4 beyond both edges (−4 to 48),
    // style 3 only above (−4 to 44), and style 0 fits exactly.
    const std::tuple<int32_t, CGFloat, CGFloat, bool> styles[] = {
        {1, 0, 48, false}, {2, -4, 52, false}, {3, -4, 48, true}, {0, 0, 44, true}};
    for (const auto& [style, y, height, lineHidden] : styles) {
        cell->setCellStyle(style);
        EXPECT_EQ(cell->backGroundImageView->frame().origin.y, y);
        EXPECT_EQ(cell->backGroundImageView->frame().size.height, height);
        EXPECT_EQ(cell->lineBottom->isHidden(), lineHidden);
    }
    // 4 is past the known styles, and the cell ends up in style 0 with its plain height.
    cell->setCellStyle(4);
    EXPECT_EQ(cell->backGroundImageView->frame().size.height, 44);
    EXPECT_EQ(cell->cellStyle(), 0);
}

TEST_F(PeripheryTest, TheCourseTablesKindsPlacesProgressAndLooks) {
    // Kinds 1 and 2 have their rows swapped, and kind 3 and the unknown 9 share row 0 with kind 0.
    // Rows therefore cannot be used as kinds; ctypeForRow makes the way back, as with row 3 and
    // kind 4.
    const std::pair<unsigned long, long> kinds[] = {{0, 0}, {1, 2}, {2, 1}, {3, 0}, {4, 3}, {9, 0}};
    for (const auto& [ctype, row] : kinds) EXPECT_EQ(CoursesViewController::rowForCtype(ctype), row) << ctype;
    EXPECT_EQ(CoursesViewController::ctypeForRow(2), 1u);
    EXPECT_EQ(CoursesViewController::ctypeForRow(3), 4u);

    // The text has longitude first but the pair has latitude first.
    EXPECT_EQ(CoursesViewController::coordinateOf(std::string("116.404,39.915")), (std::pair<double, double>{39.915, 116.404}));
    // Both "0,0" and a negative longitude are refused although they are well formed; the others
    // lack one or both numbers.
    for (const char* bad : {"0,0", "-116.4,39.9", "", "abc", "116.4"})
        EXPECT_FALSE(CoursesViewController::coordinateOf(std::string(bad))) << bad;

    // A total of zero gives 0 rather than a division by zero, and 12 of 10 lessons is capped at 1.
    const std::tuple<const char*, const char*, double> progress[] = {{"0", "0", 0}, {"3", "10", 0.3}, {"12", "10", 1}};
    for (const auto& [learned, total, value] : progress) {
        auto course = StudentCourseModel::initWithDic(Json{{"lesson_learned", learned}, {"lesson_total", total}});
        EXPECT_NEAR(CoursesTableViewCell::progressOf(*course), value, 1e-6);
    }

    using Look = CoursesButton::Look;
    // Only type 1 is shown here with entry_class: "0" turns it grey, while "1" and a missing field
    // both leave it orange. An unlisted type such as 42 is plain, unlike 99, which is grey.
    const std::pair<Json, Look> looks[] = {
        {{{"type", 1}}, Look::orange},
        {{{"type", 1}, {"entry_class", "0"}}, Look::grey},
        {{{"type", 1}, {"entry_class", "1"}}, Look::orange},
        {{{"type", 3}}, Look::blue},
        {{{"type", 7}}, Look::greyText},
        {{{"type", 8}}, Look::blueFrame},
        {{{"type", 99}}, Look::grey},
        {{{"type", 42}}, Look::plain},
    };
    for (const auto& [fields, look] : looks)
        EXPECT_EQ(CoursesButton::lookFor(*ButtonModel::initWithDic(fields)), look) << fields.dump();
}

class CourseTapRecorder : public CoursesTableViewCellDelegate {
public:
    void coursesTableViewCell_actionWithdata(const Ref<CoursesTableViewCell>&, const Ref<ButtonModel>& data) override {
        // A tap without data is recorded as −1, so it would show up in the list instead of being
        // lost.
        reports.push_back(data ? data->type : -1);
    }
    std::vector<int64_t> reports;
};

TEST_F(PeripheryTest, ARowsButtonsReportOnceForABurstAndThePlaceholderNotAtAll) {
    auto recorder = std::make_shared<CourseTapRecorder>();
    auto cell = make<CoursesTableViewCell>(UITableViewCellStyleDefault, std::string(CoursesTableViewCell::kIdentifier));
    cell->setFrame(CGRectMake(0, 0, 375, CoursesTableViewCell::kRowHeight));
    cell->setDelegate(recorder);
    cell->setData(StudentCourseModel::initWithDic(Json{
        {"course_name", "几何"},
        {"buttons",
         Json::array({{{"type", 2}, {"text", "地址"}}, {{"type", 4}, {"text", "老师"}}, {{"type", 3}, {"text", "评价"}}})}}));
    cell->layoutIfNeeded();
    auto buttons = cell->buttons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[1]->frame().origin.x - buttons[0]->frame().origin.x, 74);
    // Buttons are 74 points apart, so with the first at the left edge the third starts at 148,
    // leaving 64 for its own width.
    EXPECT_EQ(cell->buttonsView->frame().size.width, 212);
    // Three taps on the same button, 0.1 seconds apart, make one burst.
    for (int i = 0; i < 3; ++i) {
        cell->coursesBtnAction(buttons[1]);
        advance(0.1);
    }
    // Lets the debounce run out after the last tap, so a late second report would be caught as
    // well.
    advance(0.3);
    // The single report carries type 4, that of the tapped middle button.
    EXPECT_EQ(recorder->reports, (std::vector<int64_t>{4}));

    // No buttons: one grey "查看详情" that ignores touches; a hint of HTML keeps its text.
    cell->setData(StudentCourseModel::initWithDic(Json{{"buttons", Json::array()}, {"tips", "<b>今晚</b> 开课"}}));
    cell->layoutIfNeeded();
    // Asked for again because the new data has replaced the row's buttons.
    buttons = cell->buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->titleForState(UIControlStateNormal), "查看详情");
    EXPECT_FALSE(buttons[0]->userInteractionEnabled);
    EXPECT_EQ(cell->tipsLabel->text(), "今晚 开课");
    EXPECT_TRUE(cell->tagLabel->text().empty());
}

TEST_F(PeripheryTest, TheFirstUsePopUpsShowOnceEachAndNeverTogether) {
    auto store = UserDefaultTool::shareInstance();
    // SetUp has marked both pop-ups as seen; they are cleared here so that they can appear.
    store->setIsSchduleHasTeacherUsed(false);
    store->setIsSchduleHasLessonUsed(false);
    auto window = showWindow(make<UIViewController>());
    auto count = [&](long tag) {
        long n = 0;
        // Adds one for each direct subview with the tag, so a second copy of a pop-up would show
        // as 2.
        for (auto& v : window->subviews()) n += v->tag == tag;
        return n;
    };
    const Json noTeacher{{"has_teacher", false}, {"has_lesson", false}};
    FirstUsePopups::isUsedCheck(noTeacher, nullptr);
    // Asked twice before anything is closed; the second call must not add another pop-up.
    FirstUsePopups::isUsedCheck(noTeacher, nullptr);
    EXPECT_EQ(count(FirstUsePopups::kNonTeacherTag), 1);
    auto teacherPopup = std::dynamic_pointer_cast<NonTeacherView>(window->viewWithTag(FirstUsePopups::kNonTeacherTag));
    ASSERT_TRUE(teacherPopup);
    tap(teacherPopup->closeButton);
    // The pop-up leaves the window with some delay after the tap.
    advance(0.5);
    EXPECT_TRUE(store->isSchduleHasTeacherUsed());
    EXPECT_EQ(count(FirstUsePopups::kNonTeacherTag), 0);
    // The answer still says there is no teacher, but the stored flag now prevents the pop-up.
    FirstUsePopups::isUsedCheck(noTeacher, nullptr);
    EXPECT_EQ(count(FirstUsePopups::kNonTeacherTag), 0);

    // A student with teachers and no lesson: the other pop-up, which a logout also closes.
    const Json noLesson{{"has_teacher", true}, {"has_lesson", false}};
    FirstUsePopups::isUsedCheck(noLesson, nullptr);
    EXPECT_EQ(count(FirstUsePopups::kNonLessonTag), 1);
    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
    advance(0.5);
    // Being closed by the logout also counts as seen, so the same answer shows nothing afterwards.
    EXPECT_TRUE(store->isSchduleHasLessonUsed());
    EXPECT_EQ(count(FirstUsePopups::kNonLessonTag), 0);
    FirstUsePopups::isUsedCheck(noLesson, nullptr);
    EXPECT_EQ(count(FirstUsePopups::kNonLessonTag), 0);
}

}  // namespace
