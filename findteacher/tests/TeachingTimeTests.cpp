// A teacher's teaching times against the sandbox: the grid's tags and keys, the underlines the
// reply sets, the message, the failure texts; the week summary and the week grid.
#include "app/Base/Model/TeacherModel.h"
#include "app/Base/NSDate+CategoryExt.h"
#include "findteacher/FindTeacherScreens.h"
#include "findteacher/Schedule/ScheduleView.h"
#include "findteacher/Schedule/ScheduleViewCell.h"
#include "findteacher/Schedule/TeacherScheduleCell.h"
#include "findteacher/Schedule/TeacherScheduleView.h"
#include "findteacher/Schedule/TeacherScheduleViewController.h"
#include "findteacher/TeachingTime/TeacherButtonView.h"
#include "findteacher/TeachingTime/TeachingTimeViewController.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/hud/CustomProgressHUD.h"
#include "ui/base/hud/HUDView.h"

namespace teaching_time_tests {

using Page = TeachingTimeViewController;
// Shared by the replies the tests install and the request log they read, so both refer to the same
// endpoint.
constexpr const char* kPath = "/teacher/usableTime";

// The screens are registered in advance because open() obtains the page through its key, as the
// application does.
class TeachingTimeTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        registerFindTeacherScreens();
    }
    // Opened as the teacher detail's courses tab opens it.
    Ref<Page> open(std::optional<std::string> teacher) {
        auto page = cast<Page>(kTeachingTimeViewController.make(teacher));
        EXPECT_TRUE(page);
        // A function that returns a value cannot use ASSERT_TRUE, so a failed creation is recorded
        // above and passed on as null; callers assert on the result before touching the page.
        if (!page) return nullptr;
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
        navigation->pushViewController(page, false);
        layout();
        return page;
    }
    // A slot's tag is the base plus ten per row plus its column, rows being morning, afternoon and
    // evening and columns Monday to Sunday. With the tags expected below the base comes to 258:
    // Monday evening is 258 + 20 + 0 = 278 and Sunday morning 258 + 0 + 6 = 264. Ten per row
    // leaves room for seven columns, so tags do not collide.
    static Ref<TeacherButtonView> slot(const Ref<Page>& page, long row, long column) {
        return cast<TeacherButtonView>(page->weekView->viewWithTag(Page::kSlotTag + 10 * row + column));
    }
    // Walks the grid row by row, so the tags come out in ascending order and can be compared with
    // a plain list. A slot whose view is not found is passed over.
    static std::vector<long> underlined(const Ref<Page>& page) {
        std::vector<long> tags;
        for (long r = 0; r < 3; ++r)
            for (long c = 0; c < 7; ++c)
                if (auto b = slot(page, r, c); b && !b->lineLabel->isHidden()) tags.push_back(b->tag);
        return tags;
    }
    // Looks at the direct subviews and reads the details text of HUDs that are shown. The loading
    // indicator is checked separately through CustomProgressHUD, so a toast can be up while that
    // list is empty.
    static std::vector<std::string> toasts(const Ref<UIView>& view) {
        std::vector<std::string> out;
        for (auto& sub : view->subviews())
            if (auto hud = std::dynamic_pointer_cast<HUDView>(sub); hud && hud->isShown()) out.push_back(hud->detailsLabelText);
        return out;
    }
    // The body is captured by value because the handler runs later, when the request arrives and
    // the caller's temporary is gone. Tests call this before open(), since opening the page is
    // what sends the request.
    void reply(const Json& body) {
        server.route("POST", kPath, [body](const SandboxRequest&) { return SandboxReply::json(body.dump()); });
    }
    Ref<UINavigationController> navigation;
};

TEST_F(TeachingTimeTest, TheReplyUnderlinesExactlyTheBookableSlotsAndShowsTheMessage) {
    auto page = open(std::string("80001"));
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitForRequests(kPath));
    EXPECT_EQ(server.requests(kPath).front().field("user_id"), "80001");
    // An underline appearing is the sign that the reply has been applied; a check made right after
    // the request was logged could still see the untouched grid.
    ASSERT_TRUE(runUntil([&] { return !underlined(page).empty(); }));
    // Monday and Wednesday evening (a text "1"; Wednesday afternoon is "0"), Saturday morning
    // and afternoon, all of Sunday.
    EXPECT_EQ(underlined(page), (std::vector<long>{263, 264, 273, 274, 278, 280, 284}));
    EXPECT_EQ(page->noticeInfo->text(), "工作日晚上和周末全天都可以上课，提前一天预约即可。");
    EXPECT_TRUE(CustomProgressHUD::allHUDsForView(page->view()).empty());
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "授课时间");
}

TEST_F(TeachingTimeTest, TheGridScalesWithTheScreenAndTagsNameTheirKeys) {
    // 375 × 667 @2: k = 375 / 320.
    auto page = open(std::string("80001"));
    ASSERT_TRUE(page);
    auto day = cast<TeacherButtonView>(page->weekView->viewWithTag(Page::kDayTag));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->textLabel->text(), "周一");
    // The height is 29 design points times 375 / 320, which gives 33.984375; the slots below use
    // 34, giving 39.84375.
    EXPECT_DOUBLE_EQ(day->frame().size.height, 33.984375);
    // Sunday's heading lies six below Monday's tag, whereas a slot's column is added to its tag.
    auto sunday = cast<TeacherButtonView>(page->weekView->viewWithTag(Page::kDayTag - 6));
    ASSERT_TRUE(sunday);
    EXPECT_EQ(sunday->textLabel->text(), "周日");
    auto evening = slot(page, 2, 6);
    ASSERT_TRUE(evening);
    EXPECT_DOUBLE_EQ(evening->frame().size.height, 39.84375);
    // Six gaps of 0.5 take 3 points from the 375, so a column is 372 / 7, about 53.14 wide. Column
    // 6 starts after six columns and six gaps, at about 321.86, and ends at the right edge.
    EXPECT_DOUBLE_EQ(evening->frame().origin.x, 6 * ((375 - 3) / 7.0 + 0.5));
    EXPECT_EQ(evening->textLabel->text(), "晚上");
    // One index is tried against both lookups, whose ranges differ: 6 is still a weekday but no
    // longer a day part, and 7 and -1 are neither. Out of range gives no name rather than a wrong
    // one.
    struct Case {
        long index;
        std::optional<std::string> week, day;
    };
    for (const Case& c : {Case{0, "monday", "morning"}, Case{2, "wednesday", "evening"}, Case{6, "sunday", std::nullopt},
                          Case{7, std::nullopt, std::nullopt}, Case{-1, std::nullopt, std::nullopt}}) {
        EXPECT_EQ(Page::weekKeyName(c.index), c.week) << c.index;
        EXPECT_EQ(Page::dayKeyName(c.index), c.day) << c.index;
    }
    EXPECT_EQ(Page::dayName("afternoon"), std::optional<std::string>("下午"));
    EXPECT_EQ(Page::dayName("night"), std::nullopt);
}

TEST_F(TeachingTimeTest, ALongMessageGrowsTheBottomViewAndTheScrollArea) {
    const std::string words =
        "老师近期在外地培训，每周只接受两次预约，请提前三天联系并说明孩子的年级、教材版本和最近一次考试的成绩，谢谢配合。";
    reply({{"code", 1}, {"result", {{"usable_time", Json::object()}, {"leave_words", words}}}, {"message", ""}});
    auto page = open(std::string("80001"));
    ASSERT_TRUE(page);
    // Taken while the initial message still stands; once the reply is applied this frame can no
    // longer be read.
    const CGRect before = page->noticeInfo->frame();
    ASSERT_TRUE(runUntil([&] { return page->noticeInfo->text() == words; }));
    const CGRect after = page->noticeInfo->frame();
    EXPECT_DOUBLE_EQ(after.origin.y, before.origin.y - 2);
    EXPECT_GT(after.size.height, before.size.height);
    EXPECT_DOUBLE_EQ(page->bottomView->frame().size.height, after.size.height + 28);
    // The heights build on one another: the text sets the bottom view, 28 points taller than
    // itself, and the scroll area ends 10 points under that view. A longer message therefore stays
    // reachable by scrolling.
    EXPECT_DOUBLE_EQ(page->scrollView->contentSize().height, CGRectGetMaxY(page->bottomView->frame()) + 10);
    EXPECT_TRUE(underlined(page).empty()) << "an empty week underlines nothing";
}

TEST_F(TeachingTimeTest, FailuresKeepTheGridEmptyAndTellWhy) {
    struct Case {
        const char* name;
        Json body;
        bool transport;
        const char* toast;
    };
    // A reply with code 0 shows the server's own message, while a failed transport has none to
    // show and falls back to the page's fixed text.
    for (const Case& c :
         {Case{"refused", {{"code", 0}, {"result", Json::object()}, {"message", "老师不存在"}}, false, "老师不存在"},
          Case{"transport", Json::object(), true, Page::kFailedText}}) {
        SCOPED_TRACE(c.name);
        // A fault set by an earlier pass would override the route, so it is cleared before the new
        // reply goes in.
        server.clearFaults();
        reply(c.body);
        if (c.transport) {
            SandboxFault down;
            down.status = 500;
            server.setFault("POST", kPath, down);
        }
        auto page = open(std::string("80001"));
        ASSERT_TRUE(page);
        ASSERT_TRUE(runUntil([&] { return !toasts(page->view()).empty(); }));
        EXPECT_EQ(toasts(page->view()), std::vector<std::string>{c.toast});
        EXPECT_TRUE(underlined(page).empty());
        EXPECT_EQ(page->noticeInfo->text(), Page::kInitialMessage);
        EXPECT_TRUE(CustomProgressHUD::allHUDsForView(page->view()).empty());
        // Moves the clock on so that timers of this page due within three seconds do not run into
        // the next case.
        advance(3);
    }
}

TEST_F(TeachingTimeTest, WithoutATeacherNothingIsSentAndNoIndicatorIsLeftSpinning) {
    auto page = open(std::nullopt);
    ASSERT_TRUE(page);
    advance(1);
    // The condition is never true, so the loop simply runs until the limit and a request sent late
    // would still be caught.
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server.requests(kPath).empty());
    EXPECT_TRUE(CustomProgressHUD::allHUDsForView(page->view()).empty());
}

// --- the one-week summary and the week grid

// What a host of the grid hears: selections with the day part and the week, deselections, "下周".
class GridHost : public ScheduleViewDelegate, public NSObject {
public:
    // Writes the part's index and the week's first day as one string, for example "select 0
    // 2026-12-14". All callbacks share one list, so tests can check their order as well as their
    // content.
    void scheduleView_didSelected_weekInfo(const Ref<ScheduleView>&, const Json& part, const Json& week) override {
        events.push_back("select " + std::to_string(jsonLong(part, "index")) + " " + jsonString(week, "start_day"));
    }
    void scheduleView_didDeselected_weekInfo(const Ref<ScheduleView>&, const Json& part, const Json&) override {
        events.push_back("deselect " + std::to_string(jsonLong(part, "index")));
    }
    void scheduleViewDidSelectNextButton(const Ref<ScheduleView>&) override { events.push_back("next"); }
    std::vector<std::string> events;
};

// The sandbox's calendar starts at the clock's week; here the clock stands in the week of
// 2026-12-14, so the grid's dates are fixed ones.
class TeacherScheduleTest : public FindTeacherTest {
protected:
    void SetUp() override {
        FindTeacherTest::SetUp();
        // A Wednesday, so the week's Monday is two days earlier and differs from the clock's own
        // date.
        setClock("2026-12-16 10:00:00");
    }
    // Moves the harness's manual clock to a time of the device's zone (Beijing).
    static void setClock(const std::string& local) {
        auto at = NSDate_CategoryExt::dateFromStr(local, "yyyy-MM-dd HH:mm:ss");
        ASSERT_TRUE(at) << local;
        PlatformClock::setManualNow(at->timeIntervalSince1970());
    }
    // Teacher 80001's grid on `root`, telling `host`, laid out once its first week has come; none
    // when it does not come.
    Ref<ScheduleView> showGrid(const Ref<UIViewController>& root, const Ref<GridHost>& host) {
        auto grid = make<ScheduleView>(CGRectMake(0, 0, 375, 240), 80001);
        grid->delegate = std::static_pointer_cast<ScheduleViewDelegate>(host);
        root->view()->addSubview(grid);
        // The next cursor turning 1 marks the arrival of week 0; before that there are no day
        // parts to tap.
        if (!runUntil([&] { return grid->nextCursor() == 1; })) return nullptr;
        layout();
        grid->collectionView->layoutIfNeeded();
        return grid;
    }
    // Items run down the day parts and then across the days, so Saturday afternoon is 5 × 3 + 1 =
    // 16. The result is false when the item does not accept the tap.
    static bool tapItem(const Ref<ScheduleView>& grid, long i) {
        return grid->collectionView->userTapItemAtIndexPath(NSIndexPath::indexPathForItem(i, 0));
    }
};

TEST_F(TeacherScheduleTest, TheSummaryMarksTheSlotsOfEachDaysBits) {
    auto cell = make<TeacherScheduleCell>(CGRectMake(0, 0, 375, 260));
    auto root = make<UIViewController>();
    showWindow(root);
    root->view()->addSubview(cell);
    // Each day's number is a set of bits: 1 morning, 2 afternoon, 4 evening. Day d fills slots
    // from 3 × d, so Tuesday's 2 sets slot 4, Wednesday's 4 sets slot 8, even though it comes as
    // text, and Thursday's 7 sets 9, 10 and 11.
    cell->setDic({{"title", "12月14日-12月20日"}, {"date", {1, 2, "4", 7, 0, 0, 0}}});
    EXPECT_EQ(cell->dateLabel->text(), "本周12月14日-12月20日");
    std::vector<long> open;
    for (long i = 0; i < TeacherScheduleCell::kSlots; ++i)
        if (cell->dates[static_cast<size_t>(i)]) open.push_back(i);
    EXPECT_EQ(open, (std::vector<long>{0, 4, 8, 9, 10, 11}));
    cell->collectView->reloadData();
    layout();
    // Item i stands in column i / 3, row i % 3; on 375 × 667 @2 the margin is 5.5 and a column 52.
    auto thursdayEvening =
        cast<ScheduleViewCell>(cell->collectView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(11, 0)));
    ASSERT_TRUE(thursdayEvening);
    EXPECT_EQ(thursdayEvening->textLabel->text(), "晚");
    // Seven columns of 52 take 364 of the 375 points, and half of the remaining 11 is the 5.5
    // margin. Item 11 stands in column 3, so it starts at 161.5.
    EXPECT_DOUBLE_EQ(thursdayEvening->frame().origin.x, 5.5 + 3 * 52);
    EXPECT_DOUBLE_EQ(thursdayEvening->frame().origin.y, 72);
    CGFloat r, g, b, a;
    thursdayEvening->textColor()->getRed(&r, &g, &b, &a);
    EXPECT_NEAR(r * 255, 67, 0.01);
    auto fridayMorning = cast<ScheduleViewCell>(cell->collectView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(12, 0)));
    ASSERT_TRUE(fridayMorning);
    fridayMorning->textColor()->getRed(&r, &g, &b, &a);
    // Friday's number is 0, so this slot has the colour of an unbookable one, with red 156 against
    // the 67 of Thursday evening.
    EXPECT_NEAR(r * 255, 156, 0.01);

    // Setting the cell again must also drop the former week's slots: 3 remain, all from the single
    // day given, and without a title the label keeps just its prefix.
    cell->setDic({{"date", {7}}});
    EXPECT_EQ(cell->dateLabel->text(), "本周");
    EXPECT_EQ(std::count(cell->dates.begin(), cell->dates.end(), true), 3) << "missing days stay unbookable";
}

TEST_F(TeacherScheduleTest, TheSectionShowsATeachersBusyDateAndIgnoresNil) {
    auto section = make<TeacherScheduleView>(CGRectMake(0, 0, 375, 300));
    auto teacher = make<TeacherModel>();
    teacher->busy_date = {{"title", "本月"}, {"date", {0, 0, 0, 0, 0, 6, 1}}};
    section->setData(teacher);
    EXPECT_EQ(section->scheduleCell->dateLabel->text(), "本周本月");
    // A null teacher is ignored rather than clearing the section, so the previous one stays in
    // place.
    section->setData(nullptr);
    EXPECT_EQ(section->data, teacher);
    EXPECT_FALSE(section->scheduleCell->userInteractionEnabled);
}

TEST_F(TeacherScheduleTest, TheWeekGridPagesByTheRepliesCursors) {
    const char* path = "/teacher/weekWork";
    auto page = make<TeacherScheduleViewController>();
    // The teacher is set before the page is shown, so the first request already carries the id.
    page->setTeacher_id(80001);
    auto navigation = make<UINavigationController>(page);
    showWindow(navigation);
    layout();
    auto grid = page->scheduleView;
    ASSERT_TRUE(grid);
    EXPECT_DOUBLE_EQ(grid->frame().size.height, TeacherScheduleViewController::kGridHeight);
    ASSERT_TRUE(waitForRequests(path));
    EXPECT_EQ(server.requests(path).front().field("teacher_id"), "80001");
    EXPECT_EQ(server.requests(path).front().field("week"), "0");
    ASSERT_TRUE(runUntil([&] { return grid->nextCursor() == 1; }));
    EXPECT_FALSE(grid->lastWeekBtn->isEnabled());
    // The button's selected state tells whether another week than the current one is on show, and
    // with it which of the two captions applies.
    EXPECT_FALSE(grid->weekBtn->isSelected()) << "本周";
    EXPECT_EQ(grid->titleLabel->text(), "12月14日-12月20日");
    tap(grid->nextWeekBtn);
    ASSERT_TRUE(runUntil([&] { return grid->nextCursor() == 2; }));
    EXPECT_EQ(server.requests(path).back().field("week"), "1");
    EXPECT_TRUE(grid->lastWeekBtn->isEnabled());
    EXPECT_TRUE(grid->weekBtn->isSelected()) << "返回本周";
    tap(grid->weekBtn);
    // Week 0 has -1 as its previous cursor, which tells its reply apart from that of week 1 still
    // on the grid.
    ASSERT_TRUE(runUntil([&] { return grid->previousCursor() == -1; }));
    EXPECT_EQ(server.requests(path).back().field("week"), "0");
    EXPECT_FALSE(grid->weekBtn->isSelected());

    // A grid made for no teacher loads nothing until one is set.
    server.clearRequests();
    auto idle = make<ScheduleView>(CGRectMake(0, 0, 375, 240), -1);
    runUntil([] { return false; }, 0.3);
    EXPECT_TRUE(server.requests(path).empty());
    // Setting the teacher is what starts the load; the log was cleared beforehand, so its first
    // entry belongs to this grid.
    idle->setTeacher_id(80003);
    ASSERT_TRUE(waitForRequests(path));
    EXPECT_EQ(server.requests(path).front().field("week"), "0");
}

TEST_F(TeacherScheduleTest, ADayPartWithLessonsListsThemUnderTheGridAndTheHostHearsOfEachSelection) {
    const char* path = "/teacher/weekWork";
    auto root = make<UIViewController>();
    showWindow(root);
    auto host = make<GridHost>();
    auto grid = showGrid(root, host);
    ASSERT_TRUE(grid);
    // Kept to show that the footer grows downwards: opening the list must not shift its top edge.
    const CGFloat legendTop = grid->footerView->frame().origin.y;

    // An unbookable day part (Monday afternoon) takes no tap.
    EXPECT_FALSE(tapItem(grid, 1));
    EXPECT_TRUE(host->events.empty());

    // Monday morning holds two lessons: the dated first line, one line each, and the view grows.
    tapItem(grid, 0);
    ASSERT_TRUE(grid->detailView && grid->detailView->superview() == grid->footerView);
    EXPECT_EQ(grid->detailTitleLabel->text(), "2026年12月14日 星期一 上午");
    EXPECT_EQ(grid->detailLessonsLabel->text(), "08:30~10:00初二数学同步提高\n10:30~11:30几何专项");
    EXPECT_DOUBLE_EQ(grid->detailLessonsLabel->frame().size.height, 40);
    // The list is 15 + 16 + 3 + 40 + 10 = 84 high, the 40 being two lesson lines of 20. The legend
    // moves down by that amount and the grid grows from 240 to 324.
    EXPECT_DOUBLE_EQ(grid->detailView->frame().size.height, 84);
    EXPECT_DOUBLE_EQ(grid->legendView->frame().origin.y, 84);
    EXPECT_DOUBLE_EQ(grid->footerView->frame().origin.y, legendTop);
    EXPECT_DOUBLE_EQ(grid->frame().size.height, 324);

    // Saturday afternoon's one lesson; then a bookable day part without lessons closes the list.
    tapItem(grid, 16);
    EXPECT_EQ(grid->detailTitleLabel->text(), "2026年12月19日 星期六 下午");
    EXPECT_DOUBLE_EQ(grid->frame().size.height, 240 + 15 + 16 + 3 + 20 + 10);
    // Item 17 is Saturday evening. It can be selected but has no lessons, so the list leaves the
    // footer and the legend and grid return to their former places.
    tapItem(grid, 17);
    EXPECT_FALSE(grid->detailView->superview());
    EXPECT_DOUBLE_EQ(grid->legendView->frame().origin.y, 0);
    EXPECT_DOUBLE_EQ(grid->frame().size.height, 240);
    // The old selection is reported as ended before the new one is announced, and the refused tap
    // on item 1 left no entry.
    EXPECT_EQ(host->events, (std::vector<std::string>{"select 0 2026-12-14", "deselect 0", "select 16 2026-12-14", "deselect 16",
                                                      "select 17 2026-12-14"}));

    // With several selections allowed nothing is deselected by the next tap; a week reply closes
    // an open list, and "下周" is told right after the next week is asked for.
    host->events.clear();
    grid->setMutableSelected(true);
    tapItem(grid, 0);
    EXPECT_EQ(host->events, (std::vector<std::string>{"select 0 2026-12-14"}));
    EXPECT_TRUE(grid->detailView->superview());
    server.clearRequests();
    tap(grid->nextWeekBtn);
    // Checked before any waiting, so the host must have been told by the tap itself and not by the
    // reply.
    EXPECT_EQ(host->events.back(), "next");
    ASSERT_TRUE(waitForRequests(path));
    ASSERT_TRUE(runUntil([&] { return grid->nextCursor() == 2; }));
    EXPECT_FALSE(grid->detailView->superview());
    EXPECT_DOUBLE_EQ(grid->frame().size.height, 240);
}

// Week 0 runs from the Monday of the clock's day in Beijing time, on a Sunday, just past a
// Monday's midnight (still Sunday in UTC) and across the turn of a year or a month; the week's
// lessons keep their weekdays.
TEST_F(TeacherScheduleTest, TheFirstWeekIsTheClocksWeekFromItsMonday) {
    // `now` is Beijing time, `monday` the start day the host should hear, and the rest are texts
    // of the grid and of its lesson list.
    struct Case {
        const char* now;
        const char* monday;
        const char* title;
        const char* mondayLessons;
        const char* saturdayLessons;
        const char* nextTitle;
    };
    // Half past midnight on Monday 4 January in Beijing is 16:30 on Sunday in UTC, so a week
    // counted in UTC would start seven days too early. Sunday 1 March goes back six days to 23
    // February, across the month's end.
    const Case cases[] = {
        {"2026-12-31 10:00:00", "2026-12-28", "12月28日-1月3日", "2026年12月28日 星期一 上午", "2027年01月02日 星期六 下午",
         "1月4日-1月10日"},
        {"2027-01-03 23:30:00", "2026-12-28", "12月28日-1月3日", "2026年12月28日 星期一 上午", "2027年01月02日 星期六 下午",
         "1月4日-1月10日"},
        {"2027-01-04 00:30:00", "2027-01-04", "1月4日-1月10日", "2027年01月04日 星期一 上午", "2027年01月09日 星期六 下午",
         "1月11日-1月17日"},
        {"2026-03-01 12:00:00", "2026-02-23", "2月23日-3月1日", "2026年02月23日 星期一 上午", "2026年02月28日 星期六 下午",
         "3月2日-3月8日"},
    };
    auto root = make<UIViewController>();
    showWindow(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // The clock is moved before the grid is made, since the first load fixes which week counts
        // as week 0.
        setClock(c.now);
        auto host = make<GridHost>();
        auto grid = showGrid(root, host);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->titleLabel->text(), c.title);
        tapItem(grid, 0);
        ASSERT_TRUE(grid->detailTitleLabel);
        EXPECT_EQ(grid->detailTitleLabel->text(), c.mondayLessons);
        // Saturday is five days after the Monday, so from 28 December it falls on 2 January, and
        // the year in the title must change with it.
        tapItem(grid, 16);
        EXPECT_EQ(grid->detailTitleLabel->text(), c.saturdayLessons);
        const std::string monday = c.monday;
        EXPECT_EQ(host->events, (std::vector<std::string>{"select 0 " + monday, "deselect 0", "select 16 " + monday}));
        tap(grid->nextWeekBtn);
        ASSERT_TRUE(runUntil([&] { return grid->nextCursor() == 2; }));
        EXPECT_EQ(grid->titleLabel->text(), c.nextTitle);
        // The root view is shared by the cases, so this grid is taken off before the next one is
        // added.
        grid->removeFromSuperview();
    }
}

}  // namespace teaching_time_tests
