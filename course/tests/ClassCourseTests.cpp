// A teacher's class courses against the sandbox's list route: the row rules, the two tabs and
// their paging, empty and failed states, replies for the tab left behind, and the apply button
// after a login.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "course/classes/ClassCourseGeneralFilterView.h"
#include "course/classes/ClassCourseTableViewCell.h"
#include "course/classes/ClassCourseViewController.h"
#include "course/classes/HistoryClassTableViewCell.h"
#include "course/classes/HistoryClassView.h"
#include "course/classes/ReserveClassCourseViewController.h"
#include "course/classes/UsableClassTableViewCell.h"
#include "course/classes/UsableClassView.h"
#include "course/tests/CourseDetailFixture.h"
#include "platform/foundation/text/NSString.h"
#include "platform/net/HTTPClient.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Builds a course without the server, for the tests that fill a row directly.
Ref<ClassCourseModel> classCourse(const char* json) { return ClassCourseModel::initWithDic(Json::parse(json)); }

// Drives the real page against the sandbox and judges it by the requests the server saw and the
// rows the page then holds.
class ClassCourseTest : public CourseDetailTest {
protected:
    // Returns with the first list already loaded. Later settle calls in a test therefore count
    // from 2, since the opening request is included.
    Ref<ClassCourseViewController> openList(const std::string& teacher) {
        auto page = make<ClassCourseViewController>();
        page->teacher_number = teacher;
        page->teacher_name = std::string("王丽华");
        nav->pushViewController(page, false);
        settle(1);
        return page;
    }
    // Waits until the server has seen `count` list requests and every reply has run.
    void settle(size_t count) {
        // The count is a running total for the whole test and the comparison is "at least", so a
        // caller that must rule out an extra request compares the exact size itself. A failed
        // ASSERT here leaves this helper but not the test that called it.
        ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/getClassCourseList").size() >= count; }));
        // The server seeing a request does not mean that its reply has been handled, so this also
        // waits until no request is in flight.
        ASSERT_TRUE(runUntil([] { return HTTPClient::sharedClient()->activeCount() == 0; }));
        runUntilIdle();
        advance(0.5);
        runUntilIdle();
    }
    // Type "2" is the history tab and "1" the open courses, and the cursor is the page asked for.
    // back() needs at least one request, so call this after settle.
    std::pair<std::string, std::string> lastAsked() {
        auto last = server.requests("/teacher/getClassCourseList").back();
        return {last.field("type"), last.field("next_cursor")};
    }
    // A row without a name becomes an empty string, which keeps the result as long as the row list
    // and lets a missing name show in a comparison.
    static std::vector<std::string> names(const std::vector<Ref<ClassCourseModel>>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r->name.value_or(""));
        return out;
    }
};

// A plain row is 135 high. State 1 adds a 44-point strip (179) and leaves the time at 40, while
// states 2 and 3 add 59 (194) and push the time down by 15 to 55.
TEST(ClassCourseRows, HeightsStripsAndRebuild) {
    struct Case {
        const char* json;
        double height, timeTop;
        bool strip;
    };
    const Case cases[] = {
        {R"({"name": "班课"})", 135, 40, false},
        {R"({"market": {"market_status": "1", "start_time": "12月20日", "tag_name": "特惠", "price": "399"}})", 179, 40, true},
        {R"({"market": {"market_status": 2, "tag_name": "元旦", "countdown_time_str": "10小时", "price": "288"}})", 194, 55,
         true},
        {R"({"market": {"market_status": 3, "tag_name": "双十二", "countdown_time_str": "2天", "pre_price": "560"}})", 194, 55,
         true},
    };
    // One cell serves all the cases, as a reused table row would, so parts left over from an
    // earlier fill would show up in the subview count.
    auto cell = make<ClassCourseTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    for (const auto& c : cases) {
        auto m = classCourse(c.json);
        EXPECT_DOUBLE_EQ(ClassCourseTableViewCell::getCellHeight(m), c.height) << c.json;
        cell->setData(m);
        // setData gives the cell its own height, so this must agree with getCellHeight, which is
        // asked for the same model before any cell is filled.
        EXPECT_DOUBLE_EQ(cell->frame().size.height, c.height) << c.json;
        EXPECT_DOUBLE_EQ(cell->timeLabel->frame().origin.y, c.timeTop) << c.json;
        EXPECT_EQ(cell->marketView != nullptr, c.strip) << c.json;
        // Every fill starts from an empty row: only the card of this build.
        EXPECT_EQ(cell->contentView()->subviews().size(), 1u) << c.json;
    }
    // Red parts in UTF-16 units: the start time after "本课程将在", and the promotion price.
    auto one = ClassCourseTableViewCell::stripText(classCourse(cases[1].json), 1);
    // The sentence is put together from start_time, tag_name and price, in that order.
    EXPECT_EQ(one.text, "本课程将在12月20日参与特惠，活动价￥399，敬请关注");
    // Both ranges are read by index below, so a wrong count has to stop the test here.
    ASSERT_EQ(one.red.size(), 2u);
    // The range must be in UTF-16 units for this cut to match. The five characters before the date
    // take 5 units but 15 bytes in UTF-8, so the range is location 5 with length 6, and byte
    // offsets would cut out something else.
    EXPECT_EQ(NSString_substringWithRange(one.text, one.red[0]), "12月20日");
    EXPECT_EQ(NSString_substringWithRange(one.text, one.red[1]), "活动价￥399");
    auto three = ClassCourseTableViewCell::stripText(classCourse(cases[3].json), 3);
    // In state 3 the first red part is the countdown text instead of a start time.
    EXPECT_EQ(NSString_substringWithRange(three.text, three.red[0]), "2天");

    // State 3: the promotion price in front, the old price struck through below it.
    cell->setData(classCourse(cases[3].json));
    // This case has a pre_price but no price, so nothing follows the currency sign.
    EXPECT_EQ(cell->priceLabel->text(), "活动价:￥");
    ASSERT_TRUE(cell->marketPriceLabel);
    EXPECT_EQ(cell->marketPriceLabel->text(), "￥560");
    cell->setData(classCourse(cases[2].json));
    // The same label has two uses: the old price in state 3 and the promotion price in state 2. A
    // change to how one state fills it must leave the other intact.
    EXPECT_EQ(cell->marketPriceLabel->text(), "活动价￥288");

    auto history = make<HistoryClassTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    history->setData(classCourse(R"({"status": "4"})"));
    EXPECT_EQ(history->stateBtn->titleForState(UIControlStateNormal).value_or(""), "满班");
    // Status 9 has no text. The cell still carries the title of the fill before, so setData has to
    // overwrite it with an empty one instead of skipping the button.
    history->setData(classCourse(R"({"status": "9"})"));
    EXPECT_EQ(history->stateBtn->titleForState(UIControlStateNormal).value_or(""), "");
}

// Follows one teacher through both tabs. The open courses are four rows, three on the first page
// and one on the second, so the cursor goes 1, 2 and back to 1 after a refresh.
TEST_F(ClassCourseTest, HistoryFirstThenOpenCoursesPageByCursor) {
    auto page = openList("880001");
    ASSERT_TRUE(page->titleLabel);
    EXPECT_EQ(page->titleLabel->text(), "王丽华全部班课");
    // The page asks for the history tab by itself when it opens, without a tap.
    EXPECT_EQ(lastAsked(), std::make_pair(std::string("2"), std::string("1")));
    EXPECT_TRUE(page->historyBtn->isSelected());
    EXPECT_FALSE(page->historyClassView->isHidden());
    EXPECT_EQ(page->historyClassView->tableView()->numberOfRowsInSection(0), 3);

    tap(page->usableBtn);
    settle(2);
    EXPECT_EQ(lastAsked(), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_TRUE(page->historyClassView->isHidden());
    EXPECT_EQ(page->usableClassView->tableView()->numberOfRowsInSection(0), 3);
    // Three of the four open courses are loaded, so there is still a page to ask for.
    EXPECT_TRUE(page->usableClassView->tableView()->canEnableLoadMore());
    tap(page->usableBtn);  // the tab already shown asks nothing
    runUntilIdle();
    // An exact count, because settle(2) would already be satisfied by the earlier requests and
    // could not show that a third one went out.
    EXPECT_EQ(server.requests("/teacher/getClassCourseList").size(), 2u);

    // Calls the table's load-more callback directly instead of scrolling to the end.
    page->refreshViewViewDidStartLoading(page->usableClassView->tableView());
    settle(3);
    EXPECT_EQ(lastAsked(), std::make_pair(std::string("1"), std::string("2")));
    // The second page is appended to the first: 3 + 1 = 4 rows, in the server's order.
    EXPECT_EQ(names(page->dataArray), (std::vector<std::string>{"初三数学中考冲刺直播班", "初二几何专题提高班",
                                                                "初一数学思维训练营", "中考数学选填压轴突破"}));
    // With the last page in, load more has to go off, or another pull would ask for a page that
    // does not exist.
    EXPECT_FALSE(page->usableClassView->tableView()->canEnableLoadMore());

    // A pull-down starts again from the first page.
    page->refreshViewDidStartRefreshing(page->usableClassView->tableView());
    settle(4);
    EXPECT_EQ(lastAsked(), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_EQ(page->dataArray.size(), 3u);
}

// Both tabs keep their rows in the page's one dataArray. A late reply for the open courses would
// therefore put its rows under the history tab if the page did not check which tab it belongs to.
TEST_F(ClassCourseTest, AReplyForTheTabLeftBehindIsDropped) {
    SandboxFault slow;
    slow.delaySeconds = 0.3;
    auto page = openList("880001");
    // Set after the first list has loaded, so that the delay falls on the requests made from here
    // on.
    server.setFault("POST", "/teacher/getClassCourseList", slow);
    tap(page->usableBtn);
    // Waits for the request only and not for its reply. Calling settle here would let the reply
    // arrive before the switch back, and there would be nothing to drop.
    ASSERT_TRUE(runUntil([&] { return server.requests("/teacher/getClassCourseList").size() >= 2; }));
    page->historyBtnPressed(nullptr);  // the loading cover takes taps meanwhile
    // The third request is the history tab's own reload. settle also waits out the delayed reply,
    // so that reply has had its chance to do harm before the rows are compared.
    settle(3);
    EXPECT_TRUE(page->historyBtn->isSelected());
    EXPECT_EQ(names(page->dataArray), (std::vector<std::string>{"初三数学暑期衔接班", "初二数学期末冲刺班", "初一数学培优小班"}));
}

TEST_F(ClassCourseTest, EmptyTeacherAndFailureWithReload) {
    auto page = openList("880099");
    // An empty result is shown inside the tab's own view, while a failed load covers the page's
    // whole view, as the lookup further down shows.
    auto records = NoRecordView::allHUDsForView(page->historyClassView);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(findViewByText("暂无开班历史", page->historyClassView));

    SandboxFault down;
    down.status = 500;
    // Only one reply fails, so the reload below reaches the normal route again.
    down.times = 1;
    server.setFault("POST", "/teacher/getClassCourseList", down);
    tap(page->usableBtn);
    settle(2);
    auto failed = LoadFailedView::allHUDsForView(page->view());
    ASSERT_EQ(failed.size(), 1u);
    // The reload block is called directly on the next line, so an unset one must stop the test
    // first.
    ASSERT_TRUE(failed[0]->reloadBlock);
    failed[0]->reloadBlock();
    // The failed request counts as well: one for history, one that failed and one for the reload.
    settle(3);
    // The reload keeps the selected tab and asks for its first page, instead of falling back to
    // the history tab the page opens with.
    EXPECT_EQ(lastAsked(), std::make_pair(std::string("1"), std::string("1")));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(page->view()).empty());
    EXPECT_TRUE(findViewByText("暂无可报班课", page->usableClassView));
}

// Row 1 leads to a chat and row 0, with button_type 0, to the enrol page. The first apply is made
// without an account and has to survive the login, while the second runs with the account already
// there.
TEST_F(ClassCourseTest, ApplyAfterLoginChatsOrOpensTheEnrolPage) {
    // Both recorders must be in place before an apply, since they stand in for the real screens
    // and keep the arguments each was opened with.
    RecordingScreenMaker chat(kChatViewController);
    RecordingScreenMaker web(kBaseWebViewController);
    auto page = openList("880001");
    tap(page->usableBtn);
    settle(2);
    auto list = page->usableClassView;
    // Asks the list's data source for a cell directly, so the row need not be scrolled into view.
    // The result is null if the list returns another cell type.
    auto rowCell = [&](long row) {
        auto cell = list->tableView_cellForRowAtIndexPath(list->tableView(), NSIndexPath(row, 0));
        return std::dynamic_pointer_cast<ClassCourseTableViewCell>(cell);
    };
    // Anonymous: the login first, then the same apply (a chat with the course's teacher).
    page->classTableViewCellApplyBtnAction(rowCell(1));
    advance(1);
    // The login is presented inside its own navigation stack, so the screen that holds
    // dismissBlock is the root of that stack and not the presented controller itself.
    auto login = std::dynamic_pointer_cast<BaseNavigationController>(page->presentedViewController());
    ASSERT_TRUE(login);
    // The apply must wait for the login and not open the chat behind it.
    EXPECT_TRUE(chat.calls().empty());
    // The account has to be stored before dismissBlock runs, because the block repeats the apply
    // and that must now find a signed-in user.
    logIn();
    auto screen = std::dynamic_pointer_cast<BaseViewController>(login->viewControllers().at(0));
    ASSERT_TRUE(screen && screen->dismissBlock);
    page->dismissViewControllerAnimated(false, nullptr);
    screen->dismissBlock();
    advance(1);
    ASSERT_EQ(chat.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(chat.calls()[0]), 880001);
    EXPECT_EQ(std::get<1>(chat.calls()[0]), 0);

    page->classTableViewCellApplyBtnAction(rowCell(0));  // button_type 0: the enrol page
    advance(1);
    ASSERT_EQ(web.calls().size(), 1u);
    // The address is built on the sandbox's base and carries the number of the course in row 0.
    EXPECT_EQ(std::get<0>(web.calls()[0]).value_or(""), server.baseURL() + "/pages/course-enrol.html?cid=C2001");
}

}  // namespace

namespace {

// This page takes its rows from the teacher record it is given, so the test sets teacherModel and
// waits for no list request.
TEST_F(ClassCourseTest, ReservePageRowsAndTheTeachersChat) {
    RecordingScreenMaker chat(kChatViewController);
    auto teacher = TeacherModel::initWithDic(Json::parse(R"({"number": "880001", "class_course": [
        {"name": "普通班", "button_type": "1", "user_number": "123"},
        {"name": "预告班", "market": {"market_status": 1}},
        {"name": "活动班", "market": {"market_status": 3}}]})"));
    ASSERT_TRUE(teacher);
    auto page = make<ReserveClassCourseViewController>();
    page->teacherModel = teacher;
    auto two = make<ReserveClassCourseViewController>();
    two->teacherModel = teacher;
    // Set before the view is first asked for, because the table's height is compared as soon as
    // the view has been built.
    two->isTwoType = true;
    nav->pushViewController(page, false);
    runUntilIdle();
    (void)two->view();
    // The two-type form leaves 48 points less for the table.
    EXPECT_DOUBLE_EQ(page->tableView()->frame().size.height - two->tableView()->frame().size.height, 48);
    auto table = page->tableView();
    // The same heights as in the list rows: plain, state 1 and state 3.
    const double heights[] = {135, 179, 194};
    for (long row = 0; row < 3; ++row)
        EXPECT_DOUBLE_EQ(page->tableView_heightForRowAtIndexPath(table, NSIndexPath(row, 0)).value_or(0), heights[row]);
    EXPECT_DOUBLE_EQ(page->tableView_heightForHeaderInSection(table, 0).value_or(0), 10);
    logIn();
    // button_type 1 means a chat. The login above comes first, so the apply goes straight through.
    page->applyCourse(teacher->class_course[0]);
    advance(1);
    ASSERT_EQ(chat.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(chat.calls()[0]), 880001);  // the record's teacher, not the course's user_number
}

}  // namespace

namespace {

// Keeps the presses in the order they arrive, so one comparison shows both which buttons reported
// and that none did so twice.
class RecordingRowDelegate : public NSObject, public ClassCourseTableCellProtocol {
public:
    std::vector<std::string> pressed;
    void classTableViewCellDetailBtnAction(const Ref<UITableViewCell>&) override { pressed.push_back("detail"); }
    void classTableViewCellApplyBtnAction(const Ref<UITableViewCell>&) override { pressed.push_back("apply"); }
};

class ClassCourseRowsTest : public UIKitTest {};

TEST_F(ClassCourseRowsTest, OpenClassRowShowsThePlacesLeftAndReportsItsButtons) {
    // Gives the glyphs fixed widths, without which the expected button widths would depend on the
    // installed fonts. The first title is 9 × 13 = 117 plus 8 × 6.5 = 52. The minus sign of the
    // second makes it 9 × 6.5 = 58.5, rounded up to 59.
    useFixedAdvanceText();
    struct Case {
        const char* json;
        const char* apply;
        double applyWidth;  // nine CJK glyphs at 13 points, the rest at 6.5, rounded up, plus 26
    };
    // The places left are not clamped: an overbooked class shows a negative count.
    const Case cases[] = {
        {R"({"name": "初二几何班", "price": "1200", "course_len_str": "24", "max_student": "12", "total_pay": "9",
             "str_time": "每周六 9:00", "lesson_way": "线下授课"})",
         "还剩3个名额   |   立即报名", 117 + 52 + 26},
        {R"({"max_student": "10", "total_pay": "12"})", "还剩-2个名额   |   立即报名", 117 + 59 + 26},
    };
    auto cell = make<UsableClassTableViewCell>(UITableViewCellStyleDefault, std::string("cell"));
    // No table sizes this cell, so it gets the screen's width and its own height by hand before
    // layout.
    cell->setFrame({0, 0, UIScreen::mainScreen()->bounds().size.width, UsableClassTableViewCell::height()});
    for (const auto& c : cases) {
        cell->setData(classCourse(c.json));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->applyBtn->currentTitle(), c.apply);
        double w = UIScreen::mainScreen()->bounds().size.width;
        auto apply = cell->applyBtn->frame();
        EXPECT_DOUBLE_EQ(apply.size.width, c.applyWidth) << c.json;
        EXPECT_DOUBLE_EQ(CGRectGetMaxX(apply), w - 10);
        EXPECT_DOUBLE_EQ(apply.origin.y, 125);
        EXPECT_DOUBLE_EQ(cell->detailBtn->frame().origin.x, 10);
        // The detail button fills what the apply button leaves. On a 375-point screen the first
        // title gives an apply button of 195 starting at 170, so the detail button runs from 10 to
        // 160, and a longer title shortens it.
        EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->detailBtn->frame()), apply.origin.x - 10);
    }
    // The second case has no course length, so only the unit is left. The first case is filled in
    // again below to check all four values.
    EXPECT_EQ(cell->valueLabels[0]->text(), "小时");
    cell->setData(classCourse(cases[0].json));
    cell->layoutIfNeeded();
    const char* values[] = {"24小时", "12人", "每周六 9:00", "线下授课"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cell->valueLabels[i]->text(), values[i]);
        // The captions stand 20 points apart: 40, 60, 80 and 100.
        EXPECT_DOUBLE_EQ(cell->captionLabels[i]->frame().origin.y, 40 + 20.0 * static_cast<double>(i));
    }

    // Without a delegate the buttons do nothing; with one, each reports its row.
    cell->applyBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // The local reference keeps the recorder alive through the presses, whichever way the cell
    // holds its delegate.
    auto delegate = make<RecordingRowDelegate>();
    cell->delegate = std::static_pointer_cast<ClassCourseTableCellProtocol>(delegate);
    cell->detailBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    cell->applyBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Exactly two entries, so the press made before the delegate was set has not been kept and
    // reported later.
    EXPECT_EQ(delegate->pressed, (std::vector<std::string>{"detail", "apply"}));
}

TEST_F(ClassCourseRowsTest, FilterBarKeepsItsFirstItemViewAndBuildsNoItems) {
    auto bar = make<ClassCourseGeneralFilterView>(CGRect{0, 0, 375, 44});
    ASSERT_EQ(bar->subviews().size(), 1u);
    auto first = bar->subviews()[0];
    EXPECT_EQ(first->frame(), CGRectMake(0, 0, 275, 44));
    // A marker child, so that the emptying done by the next itemView call can be seen.
    first->addSubview(make<UIView>());
    // Each call makes a new item view and clears the one before it, so a caller must not expect
    // the view already in the bar back.
    auto second = bar->itemView();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->subviews().empty());   // the previous item view is emptied
    EXPECT_EQ(second->superview(), nullptr);  // only the first is in the bar
    bar->setNameArray({"全部", "数学"});
    EXPECT_EQ(bar->nameArray(), (std::vector<std::string>{"全部", "数学"}));
    // The names are stored and can be read back, but setting them adds no views.
    EXPECT_TRUE(first->subviews().empty());
    EXPECT_FALSE(bar->filterButton);
}

}  // namespace
