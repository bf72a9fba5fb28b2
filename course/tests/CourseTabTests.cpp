// The course tab of the course detail page and its rows: the row heights, the sections the
// model gives, the rows' taps (map, syllabus pop-up, teachers, evaluations, QR card) and the
// pull-up into the details.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "course/detail/cells/CertView.h"
#include "course/detail/cells/CourseArrangementTableViewCell.h"
#include "course/detail/CourseArrangementViewController.h"
#include "course/detail/cells/CourseDetailABaseInfoTableViewCell.h"
#include "course/detail/cells/CourseDetailADescriptTableViewCell.h"
#include "course/detail/cells/CourseDetailAOtherInfoTableViewCell.h"
#include "course/detail/CourseDetailAViewController.h"
#include "course/detail/CourseDetailBViewController.h"
#include "course/detail/cells/CourseDetailShareTableViewCell.h"
#include "course/detail/cells/CourseDetailTecahersTableViewCell.h"
#include "course/lists/RecommendCustomViewCell.h"
#include "course/tests/CourseDetailFixture.h"
#include "platform/location/CLLocation.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/alerts/UIAlertController.h"
#include "platform/uikit/UIScreen.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "ui/base/screens/AlertContentController.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/scrolling/VXScrollContentView.h"
#include "ui/base/ScreenKeys.h"

namespace {

using Text = std::optional<std::string>;

// Each teacher carries only a number, "0" up to count - 1, so heights measured from these lists
// can depend on how many teachers there are but not on names or pictures.
std::vector<Ref<CourseTeacherModel>> teachers(size_t count) {
    std::vector<Ref<CourseTeacherModel>> out;
    for (size_t i = 0; i < count; ++i) out.push_back(CourseTeacherModel::initWithDic(Json{{"number", std::to_string(i)}}));
    return out;
}

// Shared helpers for reaching the course tab and its rows. The tests below open a course page or
// build a cell by hand, feed it a model and then check both what is shown and what a tap sets off.
class CourseTabTest : public CourseDetailTest {
protected:
    // The course tab is the page's first child controller. The result is null if that child is of
    // another class, so tests that check it with ASSERT_TRUE stop there.
    Ref<CourseDetailAViewController> courseTab(const Ref<CourseDetailsViewController>& page) {
        return std::dynamic_pointer_cast<CourseDetailAViewController>(page->viewControllers.at(0));
    }
    // The row's own cell, scrolled to the top of the list first.
    template <class T> Ref<T> rowCell(const Ref<CourseDetailAViewController>& tab, long section, long row) {
        // Callers pass section before row, while NSIndexPath takes row before section; swapping
        // them here would silently pick another row.
        auto table = tab->tableView();
        // A table hands out cells only for rows on screen, so the row is scrolled into view
        // without animation and the layout is forced before the cell is asked for.
        table->scrollToRowAtIndexPath(NSIndexPath(row, section), UITableViewScrollPositionTop, false);
        table->layoutIfNeeded();
        // Null when the row has no visible cell or its cell is of a class other than T.
        return std::dynamic_pointer_cast<T>(table->cellForRowAtIndexPath(NSIndexPath(row, section)));
    }
};

// Keeps what the base info cell reports, in order of arrival, so a test can check both the number
// of calls and their arguments.
class RecordingBaseInfoDelegate : public NSObject, public CourseDetailABaseInfoTableViewCellDelegate {
public:
    std::vector<std::string> couponNumbers, certURLs;
    void courseDetailABaseInfoTableViewCell_couponButtonSelected(const Ref<CourseDetailABaseInfoTableViewCell>&,
                                                                 const Ref<CourseInfoModel>& model) override {
        // A missing model or number is stored as an empty string, so the call still counts as one
        // entry.
        couponNumbers.push_back(model ? model->number.value_or("") : "");
    }
    void courseDetailABaseInfoTableViewCell_certViewTapAction(const Ref<CourseDetailABaseInfoTableViewCell>&,
                                                              const std::string& url) override {
        certURLs.push_back(url);
    }
};

// Checks each row's height against a sum worked out by hand. The class-level measures are used
// before a cell exists, the live ones on a teachers cell that remembers whether it is unfolded.
TEST_F(CourseTabTest, RowHeightsUnderTheFixedAdvanceMeasurer) {
    // Must come before any measuring: the expected numbers hold only when every glyph has a known
    // advance and a line is 1.2 times the font size.
    useFixedAdvanceText();
    double W = UIScreen::mainScreen()->bounds().size.width;
    // 18-point bold CJK glyphs are 18 wide; a name of two full lines and one glyph wraps to three.
    auto perLine = static_cast<size_t>(std::floor((W - 20) / 18));
    std::string threeLines;
    for (size_t i = 0; i < 2 * perLine + 1; ++i) threeLines += "数";
    // 3 * 1.2 * 18 + 1 is 65.8, rounded up to 66. The base height of 183 already holds 24 for the
    // name, so the row comes to 183 + 66 - 24 = 225.
    double threeLineHeight = std::ceil(3 * 1.2 * 18 + 1);
    auto info = [](const std::string& name) { return CourseInfoModel::initWithDic(Json{{"name", name}}); };

    auto five = teachers(5);
    auto live = make<CourseDetailTecahersTableViewCell>(UITableViewCellStyleDefault, std::string("t"));
    live->setData(five);
    // The same list gives two heights depending on the button's state, so the folded one is taken
    // before the tap: 2 * 67 + 88 = 222 folded, 5 * 67 + 88 = 423 unfolded.
    double folded = live->liveHeightWithData(five);
    live->moreButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    double unfolded = live->liveHeightWithData(five);

    Json lesson{{"title", "第1讲"}, {"content", "函数"}, {"teacher_name", "王老师"}, {"time", "周六"}};
    // One line rounds up to 17 at 14 points and to 16 at 13 points. A lesson with all parts is
    // then 17 + 16 + 16 + 42 = 91, and one with only a time is 16 + 25 = 41.
    double d14 = std::ceil(1.2 * 14), d13 = std::ceil(1.2 * 13);
    // Wrapped content is measured with one extra point before rounding: 16.8 + 1 gives 18. The
    // description row is 57 with a tag, and 50 without one when it is last.
    double content14 = std::ceil(1.2 * 14 + 1);

    struct Case {
        const char* what;
        double got, want;
    };
    // The array is filled after the tap above, so the "teachers live, two" case runs on an
    // unfolded cell. Two teachers still give 2 * 67 + 44 = 178, because that short a list has no
    // fold part to add.
    const Case cases[] = {
        {"base info without data", CourseDetailABaseInfoTableViewCell::heightWithData(nullptr), 183},
        {"base info, one-line name", CourseDetailABaseInfoTableViewCell::heightWithData(info("数学")), 183},
        {"base info, three-line name", CourseDetailABaseInfoTableViewCell::heightWithData(info(threeLines)),
         183 + threeLineHeight - 24},
        {"other info present", CourseDetailAOtherInfoTableViewCell::heightWithData(make<CoursePlanModel>()), 63},
        {"other info absent", CourseDetailAOtherInfoTableViewCell::heightWithData(nullptr), 0},
        {"teachers before a cell, one", CourseDetailTecahersTableViewCell::heightWithData(teachers(1)), 111},
        {"teachers before a cell, two", CourseDetailTecahersTableViewCell::heightWithData(teachers(2)), 178},
        {"teachers before a cell, five", CourseDetailTecahersTableViewCell::heightWithData(five), 222},
        {"teachers live, two", live->liveHeightWithData(teachers(2)), 178},
        {"teachers live, five folded", folded, 2 * 67 + 88},
        {"teachers live, five unfolded", unfolded, 5 * 67 + 88},
        {"description with tag",
         CourseDetailADescriptTableViewCell::heightWithData_isLast(Json{{"tag", "适合人群"}, {"content", "初三学生"}}, false),
         content14 + 39},
        {"description without tag, last",
         CourseDetailADescriptTableViewCell::heightWithData_isLast(Json{{"tag", ""}, {"content", "初三学生"}}, true),
         content14 + 17 + 15},
        {"lesson with all parts", CourseArrangementTableViewCell::lessonHeight(lesson), d14 + d13 + d13 + 42},
        {"lesson, teacher only", CourseArrangementTableViewCell::lessonHeight(Json{{"teacher_name", "王老师"}, {"time", "周六"}}),
         d13 + d13 + 32},
        {"lesson, description only", CourseArrangementTableViewCell::lessonHeight(Json{{"content", "函数"}, {"time", "周六"}}),
         d14 + d13 + 35},
        {"lesson, time only", CourseArrangementTableViewCell::lessonHeight(Json{{"time", "周六"}}), d13 + 25},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.got, c.want) << c.what;
    // Measuring the two-teacher list in between must not disturb the cell: it stays unfolded and
    // its fold bar stays visible.
    EXPECT_TRUE(live->moreButton->isSelected());
    EXPECT_FALSE(live->foldView->isHidden());
}

// The limit counts characters, not bytes: 50 of these glyphs take 150 bytes in UTF-8 and still
// pass uncut. The 51st is dropped and replaced by three dots, and a missing text gives an empty
// string.
TEST(CourseArrangement, SummaryCutAfterFiftyCharacters) {
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "课";
    EXPECT_EQ(CourseArrangementViewController::summaryText(fifty), fifty);
    EXPECT_EQ(CourseArrangementViewController::summaryText(fifty + "末"), fifty + "...");
    EXPECT_EQ(CourseArrangementViewController::summaryText(std::nullopt), "");
}

// Fills one cell twice. The first model sets off the join-late price, the struck price, the badges
// and the coupon; the second leaves most of that out, so anything left over from the first fill
// would show up.
TEST_F(CourseTabTest, BaseInfoPricesBadgesAndCoupon) {
    // The local Ref keeps the recorder alive for the whole test, whatever kind of reference the
    // cell holds.
    auto delegate = make<RecordingBaseInfoDelegate>();
    auto cell = make<CourseDetailABaseInfoTableViewCell>(UITableViewCellStyleDefault, std::string("b"));
    cell->delegate = std::static_pointer_cast<CourseDetailABaseInfoTableViewCellDelegate>(delegate);
    cell->setData(model(R"({"course_info": {"number": "C1", "price": "680", "original_price": "", "chaban_price": "420",
        "show_chaban": "1", "coupon": "qvl://coupons", "certs": {"name": ["随时退", "名师授课"], "url": "qvl://refund"},
        "course_status": {"status_name": "报名中"}}})")
                      ->course_info);
    // Join-late price after the sign; the empty old price strikes the current price through.
    EXPECT_EQ(cell->priceLabel->attributedText()->string(), "￥420");
    EXPECT_FALSE(cell->originalPriceLabel->isHidden());
    EXPECT_EQ(cell->originalPriceLabel->attributedText()->string(), "￥680");
    EXPECT_TRUE(cell->originalPriceLabel->attributedText()->attributesAtIndex(2).text.strikethroughStyle.has_value());
    // Colours are compared by their RGB value, so two separate colour objects of the same shade
    // count as equal.
    EXPECT_EQ(UIColor_VXCommon::rgbValue(cell->statusLabel->textColor), UIColor_VXCommon::rgbValue(UIColor_VXCommon::vx_blue()));
    ASSERT_EQ(cell->certViews.size(), 2u);
    // Badges are laid out from 10 with no gap: the second starts exactly where the first one ends.
    EXPECT_DOUBLE_EQ(cell->certViews[0]->frame().origin.x, 10);
    EXPECT_DOUBLE_EQ(cell->certViews[1]->frame().origin.x, 10 + cell->certViews[0]->frame().size.width);
    // There is one url for the whole group, and with these two names only the first badge reacts
    // to a tap; the second has no action at all.
    EXPECT_EQ(cell->certViews[1]->actionCount(UIControlEventTouchUpInside), 0u);
    cell->certViews[0]->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(delegate->certURLs, std::vector<std::string>{"qvl://refund"});
    EXPECT_FALSE(cell->couponButton->isHidden());
    cell->couponButton->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(delegate->couponNumbers, std::vector<std::string>{"C1"});

    // A refill replaces the badges; no old price and no coupon hide both.
    cell->setData(model(R"({"course_info": {"price": "0", "coupon": "", "certs": {"name": ["名师授课"]}}})")->course_info);
    EXPECT_TRUE(cell->originalPriceLabel->isHidden());
    EXPECT_TRUE(cell->couponButton->isHidden());
    EXPECT_EQ(cell->certViews.size(), 1u);
    // Checks the view tree as well as the certViews list. If the refill only emptied the list, the
    // two old badges would remain as subviews and the count would be 4.
    EXPECT_EQ(cell->certView->subviews().size(), 2u);  // the top hairline and one badge
}

// Opens a full course and then swaps in a nearly empty one on the same tab, so the row counts and
// heights are seen to follow the current model.
TEST_F(CourseTabTest, SectionsFollowTheModel) {
    auto page = open("C2001");  // three teachers, two description entries, two evaluations, two photos
    auto tab = courseTab(page);
    ASSERT_TRUE(tab);
    auto table = tab->tableView();
    EXPECT_EQ(table->numberOfSections(), 5);
    // Section 1 holds the lesson way, the plan, the institution and the teachers; sections 2, 3
    // and 4 hold the descriptions, the evaluations and the share row.
    const long rows[] = {1, 4, 2, 2, 1};
    for (long s = 0; s < 5; ++s) EXPECT_EQ(table->numberOfRowsInSection(s), rows[s]) << "section " << s;
    EXPECT_DOUBLE_EQ(tab->tableView_heightForHeaderInSection(table, 2).value_or(0), 44);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForFooterInSection(table, 3).value_or(0), 54);
    // The institution row keeps its place with height 0, so the teachers stay at row 3. The
    // fallback is -1 here because 0 is the expected value, and a missing height must not pass for
    // it.
    EXPECT_DOUBLE_EQ(tab->tableView_heightForRowAtIndexPath(table, NSIndexPath(2, 1)).value_or(-1), 0);  // no institution
    // Banner pictures are asked for at the banner's size in pixels.
    double scale = UIScreen::mainScreen()->scale(), w = tab->view()->bounds().size.width;
    ASSERT_EQ(tab->bannerView()->focusItems.size(), 2u);
    // The height is rounded up in points before it is scaled, the width is only cut to a whole
    // number after scaling. For a width of 375 at scale 2 this gives 750w and, from 210.9 rounded
    // to 211, 422h.
    std::string suffix = "@0e_" + std::to_string(static_cast<int>(w * scale)) + "w_" +
                         std::to_string(static_cast<int>(std::ceil(w * 9 / 16) * scale)) + "h_1c_0i_1o_90Q_1x.png";
    EXPECT_EQ(tab->bannerView()->focusItems[0], server.baseURL() + "/pictures/course/photo-live-class.png" + suffix);

    // A bare course: empty plan row, no teachers row, no description or evaluation titles.
    tab->setCourseDetailModel(model(R"({"course_info": {"name": "钢琴"}, "lesson_way": {"tag": "线下课"}})"));
    tab->loadViewData();
    EXPECT_EQ(table->numberOfRowsInSection(1), 3);
    EXPECT_EQ(table->numberOfRowsInSection(2), 0);
    EXPECT_EQ(table->numberOfRowsInSection(3), 0);
    // Rows 0 and 1 keep their full heights even though this model has no plan. Only the teachers
    // row goes away, which takes the section from four rows to three.
    EXPECT_DOUBLE_EQ(tab->tableView_heightForRowAtIndexPath(table, NSIndexPath(0, 1)).value_or(0), 63);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForRowAtIndexPath(table, NSIndexPath(1, 1)).value_or(0), 64);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForHeaderInSection(table, 2).value_or(0), 0.1);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForHeaderInSection(table, 3).value_or(0), 0.1);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForFooterInSection(table, 3).value_or(0), 0.1);
}

// Walks one row through three models: real coordinates, an unusable longitude and no address_url
// at all. The recorder's call count shows whether a tap opened the map.
TEST_F(CourseTabTest, LessonWayRowOpensTheMapOnlyWithCoordinates) {
    // Has to be in place before the first tap, since it takes over the map screen's key and notes
    // the arguments: the coordinate first, then the address.
    RecordingScreenMaker map(kVXMapViewController);
    auto page = open("C4001");  // offline course with coordinates
    auto tab = courseTab(page);
    auto way = rowCell<CourseDetailAOtherInfoTableViewCell>(tab, 1, 0);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->showsArrow());
    tap(way);
    ASSERT_EQ(map.calls().size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<0>(map.calls()[0]).latitude, 31.1884);
    EXPECT_DOUBLE_EQ(std::get<0>(map.calls()[0]).longitude, 121.4365);
    EXPECT_EQ(std::get<1>(map.calls()[0]), "上海市徐汇区漕溪北路88号");
    // The map was pushed on top of the course page. It is popped and the pending work run, so the
    // next tap starts again from the tab.
    nav->popViewControllerAnimated(false);
    runUntilIdle();

    // "lng" 0: the address text is searched instead; no address_url: no arrow, nothing opens.
    tab->setCourseDetailModel(
        model(R"({"lesson_way": {"way": 4, "way_detail": "徐汇区", "address_url": {"lng": 0, "lat": 31.2}}})"));
    tab->loadViewData();
    tap(rowCell<CourseDetailAOtherInfoTableViewCell>(tab, 1, 0));
    ASSERT_EQ(map.calls().size(), 2u);
    // The model does give a latitude of 31.2, but a longitude of 0 rejects the pair as a whole, so
    // the latitude arrives as 0 too.
    EXPECT_DOUBLE_EQ(std::get<0>(map.calls()[1]).latitude, 0);
    EXPECT_EQ(std::get<1>(map.calls()[1]), "徐汇区");
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    tab->setCourseDetailModel(model(R"({"lesson_way": {"way": 2, "way_detail": "在线"}})"));
    tab->loadViewData();
    auto plain = rowCell<CourseDetailAOtherInfoTableViewCell>(tab, 1, 0);
    EXPECT_FALSE(plain->showsArrow());
    tap(plain);
    // Still 2: the tap on the row without an arrow added no call.
    EXPECT_EQ(map.calls().size(), 2u);
}

// Follows the plan row from the tap to the pop-up and its lesson list, then tries the two poorer
// kinds of plan: free text without content, and an arrangement line with no lessons.
TEST_F(CourseTabTest, PlanRowShowsTheSyllabusPopUp) {
    auto page = open("C2001");
    auto tab = courseTab(page);
    tap(rowCell<CourseDetailAOtherInfoTableViewCell>(tab, 1, 1));
    auto alert = tab->shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->title, "教学大纲");
    EXPECT_DOUBLE_EQ(alert->contentView()->frame().size.width, 250);
    EXPECT_DOUBLE_EQ(alert->contentView()->frame().size.height, 324);
    auto syllabus = std::dynamic_pointer_cast<CourseArrangementViewController>(alert->contentController);
    ASSERT_TRUE(syllabus);
    ASSERT_EQ(syllabus->tableView->numberOfRowsInSection(0), 3);
    // Only the last lesson has no separator.
    for (long row = 0; row < 3; ++row) {
        // The cells are asked for from the data source method directly, so they need not be
        // visible inside the pop-up.
        auto cell = std::dynamic_pointer_cast<CourseArrangementTableViewCell>(
            syllabus->tableView_cellForRowAtIndexPath(syllabus->tableView, NSIndexPath(row, 0)));
        EXPECT_EQ(cell->sepLine->isHidden(), row == 2) << row;
    }
    alert->pressButtonAtIndex(0);  // 知道了
    // Gives the closing animation time to finish before visibility is checked.
    advance(1);
    EXPECT_FALSE(alert->isVisible());

    // A free-text plan of empty text: the header and no row; a plan with neither opens nothing.
    auto freeText =
        make<CourseArrangementViewController>(model(R"({"course_plan": {"is_other": "1", "other_content": ""}})")->course_plan);
    (void)freeText->view();
    EXPECT_EQ(freeText->tableView->numberOfRowsInSection(0), 0);
    EXPECT_DOUBLE_EQ(freeText->tableView->frame().size.height, 200);
    tab->setCourseDetailModel(model(R"({"course_plan": {"arrangement": "每周六"}})"));
    tab->loadViewData();
    tap(rowCell<CourseDetailAOtherInfoTableViewCell>(tab, 1, 1));
    // The tab still returns the first pop-up after it has closed. Getting the same object back,
    // and not visible, shows that the tap made no new one.
    EXPECT_EQ(tab->shownAlert(), alert);
    EXPECT_FALSE(alert->isVisible());
}

// The course has three teachers, one more than the folded row shows. The test unfolds the row,
// checks that the state lasts through the reload, then opens a teacher from the inner table.
TEST_F(CourseTabTest, TeachersUnfoldAndOpenTheTeacher) {
    auto page = open("C2001");
    auto tab = courseTab(page);
    auto table = tab->tableView();
    auto cell = rowCell<CourseDetailTecahersTableViewCell>(tab, 1, 3);
    ASSERT_TRUE(cell);
    EXPECT_DOUBLE_EQ(tab->tableView_heightForRowAtIndexPath(table, NSIndexPath(3, 1)).value_or(0), 2 * 67 + 88);
    tap(cell->moreButton);
    // The list itself must have taken the new height, from 222 to 3 * 67 + 88 = 289, without the
    // test asking for a reload.
    EXPECT_DOUBLE_EQ(table->rectForRowAtIndexPath(NSIndexPath(3, 1)).size.height, 3 * 67 + 88);
    EXPECT_EQ(cell->moreButton->titleForState(UIControlStateSelected).value_or(""), "收起");

    // The row shown after the reload keeps the unfolded state and shows all three.
    cell = rowCell<CourseDetailTecahersTableViewCell>(tab, 1, 3);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isSelect);
    cell->layoutIfNeeded();
    // The inner table covers just the teachers, 3 * 67 = 201; the other 88 points of the row lie
    // outside it.
    EXPECT_DOUBLE_EQ(cell->tableView->frame().size.height, 3 * 67);
    auto card = cell->tableView->cellForRowAtIndexPath(NSIndexPath(1, 0));
    ASSERT_TRUE(card);
    RecordingScreenMaker teacher(kTeacherDetailsAViewController);
    tap(card);
    advance(1);
    ASSERT_EQ(teacher.calls().size(), 1u);
    // Inner row 1 is the second teacher, so the number passed on proves that the tapped row and
    // the teacher match. The second argument is 0.
    EXPECT_EQ(teacher.calls()[0], std::make_tuple(std::optional<std::string>("880003"), 0L));
    EXPECT_EQ(nav->topViewController(), teacher.made()[0]);
}

TEST_F(CourseTabTest, EvaluationsFooterAndReviewerPage) {
    RecordingScreenMaker web(kBaseWebViewController);
    auto page = open("C2001");
    auto tab = courseTab(page);
    // A reference into the tab's own model, valid only while the tab keeps that model; this test
    // does not replace it.
    const auto& comments = tab->courseDetailModel()->comments->comment_list;
    ASSERT_EQ(comments.size(), 2u);
    // Called directly, with no cell, to test the choice itself: without a page address nothing is
    // opened, with one the web screen gets that address.
    tab->turnToStudentHomeViewWith(nullptr, comments[1]);  // a reviewer without a page
    EXPECT_TRUE(web.calls().empty());
    tab->turnToStudentHomeViewWith(nullptr, comments[0]);
    ASSERT_EQ(web.calls().size(), 1u);
    EXPECT_EQ(std::get<0>(web.calls()[0]).value_or(""), server.baseURL() + "/pages/course-detail.html");
    nav->popViewControllerAnimated(false);
    runUntilIdle();
    auto footer = tab->tableView_viewForFooterInSection(tab->tableView(), 3);
    auto button = std::dynamic_pointer_cast<UIButton>(footer->subviews().at(0));
    ASSERT_TRUE(button);
    // The number comes from the course's total, not from the list: two evaluations are loaded, yet
    // the button says 3.
    EXPECT_EQ(button->titleForState(UIControlStateNormal).value_or(""), "全部评价(3)");
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // The button switches the page to its third tab and pushes no screen.
    EXPECT_EQ(page->selectedIndex(), 2u);
}

// First checks the layout of a cell built by hand, then taps the third button in a real page and
// looks at the card that opens.
TEST_F(CourseTabTest, ShareRowAndTheQRCard) {
    RecordingScreenMaker card(kTeacherQRViewController);
    auto share = make<CourseDetailShareTableViewCell>(UITableViewCellStyleDefault, std::string("s"));
    share->setFrame({0, 0, 375, 125});
    share->layoutIfNeeded();
    // Without a course ID there is nothing to show, so the label stays hidden until setCourseId is
    // called.
    EXPECT_TRUE(share->shareLabel->isHidden());
    share->setCourseId(std::string("C2001"));
    share->layoutIfNeeded();
    EXPECT_FALSE(share->buttons[2]->isHidden());
    EXPECT_DOUBLE_EQ(share->buttons[0]->frame().origin.x, 25);
    // Two side margins of 25 and two gaps of 10 make 70. Each button is floor(305 / 3) = 101 wide,
    // so the second starts at 25 + 101 + 10 = 136.
    EXPECT_DOUBLE_EQ(share->buttons[1]->frame().origin.x, 25 + std::floor((375.0 - 70) / 3) + 10);
    EXPECT_NE(share->shareLabel->attributedText()->string().find("课程ID:C2001"), std::string::npos);

    auto page = open("C2001");
    auto tab = courseTab(page);
    auto row = rowCell<CourseDetailShareTableViewCell>(tab, 4, 0);
    ASSERT_TRUE(row);
    tap(row->buttons[2]);
    ASSERT_EQ(card.calls().size(), 1u);
    EXPECT_EQ(std::get<1>(card.calls()[0]).value_or(""), "初三数学中考冲刺直播班");
    EXPECT_EQ(std::get<2>(card.calls()[0]).value_or(""), server.baseURL() + "/pictures/avatar/teacher-01.png");
    auto alert = tab->shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_DOUBLE_EQ(alert->contentView()->frame().size.height, 334);
    // Closes the pop-up without animation; -1 is not the index of a button.
    alert->dismissWithClickedButtonIndex(-1, false);
}

// Goes up to the details and back. The details view is moved between two parents on the way, so
// its superview is checked at both ends.
TEST_F(CourseTabTest, PullPastTheEndBringsTheDetailsUpOnlyWithMomentum) {
    auto page = open("C2001");
    auto tab = courseTab(page);
    auto table = tab->tableView();
    auto details = std::dynamic_pointer_cast<CourseDetailBViewController>(page->viewControllers.at(1));
    ASSERT_TRUE(details);
    // The offset at which the last row touches the bottom edge. The test goes 5 points past it and
    // keeps that offset for both calls, so only the willDecelerate flag can make the difference.
    double end = table->contentSize().height - table->frame().size.height;
    table->setContentOffset({0, end + 5});
    tab->scrollViewDidEndDragging_willDecelerate(table, false);
    EXPECT_EQ(page->selectedIndex(), 0u);
    tab->scrollViewDidEndDragging_willDecelerate(table, true);
    EXPECT_EQ(page->selectedIndex(), 1u);
    auto pager = tab->contentScrollView();
    // The details view leaves the page's own scroll view and is placed one page height below the
    // course list; the pager then scrolls down by that height.
    EXPECT_EQ(details->view()->superview(), pager);
    EXPECT_DOUBLE_EQ(details->view()->frame().origin.y, pager->bounds().size.height);
    advance(1);
    EXPECT_DOUBLE_EQ(pager->contentOffset().y, pager->bounds().size.height);

    details->pullDownAction();
    advance(1);
    runUntilIdle();
    // Pulling down must hand the view back to the page's scroll view and reset the pager to 0, or
    // the tab would stay scrolled to an empty place. The cast gives both pointers the same type
    // for the comparison.
    EXPECT_EQ(details->view()->superview().get(), static_cast<UIView*>(page->scrollView.get()));
    EXPECT_DOUBLE_EQ(pager->contentOffset().y, 0);
    EXPECT_EQ(page->selectedIndex(), 0u);
}

}  // namespace

namespace {

// One cell is filled with the cases in turn, so each row also shows that the texts of the one
// before are replaced.
TEST_F(CourseTabTest, RecommendedCourseRowByCourseType) {
    struct Case {
        const char* json;
        const char* tag;
        const char* detail;
        const char* fact;
    };
    // Praise is facetype1 over the sum of the counts, cut to a whole percent: 9 of 10 is 90, and 2
    // of 3 is 66, not 67. No comments give 0 and (0) with no division by zero. Counts may be
    // strings or numbers, and an unknown type such as 7 leaves all three labels empty.
    const Case cases[] = {
        {R"({"course_type": "2", "address": "徐汇区", "comment": {"facetype1": "9", "facetype2": "1", "facetype3": "0"}})",
         "班课", "", "90%好评 (10)  徐汇区"},
        {R"({"course_type": "4", "total_pay": "120", "section_count": "12", "comment": {"facetype1": 2, "facetype2": 1}})",
         "视频", "120人正在学习|共12节课", "66%好评 (3)"},
        {R"({"course_type": "3", "total_pay": "8", "max_student": "20", "begin_time": "12月20日 19:00"})", "直播",
         "12月20日 19:00", "已报名8/20"},
        {R"({"course_type": "1", "address": "浦东"})", "1对1", "", "0%好评 (0)  浦东"},
        {R"({"course_type": "7"})", "", "", ""},
    };
    auto cell = make<RecommendCustomViewCell>(UITableViewCellStyleDefault, std::string("recommendCell"));
    for (const auto& c : cases) {
        cell->setModel(RecommendCustomViewModel::initWithDic(Json::parse(c.json)));
        EXPECT_EQ(cell->typeLabel->text(), c.tag) << c.json;
        EXPECT_EQ(cell->detailLabel->text(), c.detail) << c.json;
        EXPECT_EQ(cell->factLabel->text(), c.fact) << c.json;
    }
}

}  // namespace

namespace {

// A card that closes its pop-up itself, as the QR card does after a save.
class ClosingCard : public BaseViewController, public AlertContentController {
public:
    // Weak, because the pop-up already holds its content controller; a strong reference back would
    // keep both alive for good.
    Weak<CustomAlertView> alert;
    void setAlert(const Ref<CustomAlertView>& a) override { alert = a; }
};

TEST_F(CourseTabTest, TheQRCardGetsItsPopUpToCloseItself) {
    auto card = make<ClosingCard>();
    // The maker returns this one card every time, so the test can look at the object that ends up
    // in the pop-up. It must be registered before shareQR asks for the screen.
    kTeacherQRViewController.registerMaker([card](Json, Text, Text) -> Ref<UIViewController> { return card; });
    auto page = open("C2001");
    auto tab = courseTab(page);
    tab->shareQR();
    auto shown = tab->shownAlert();
    ASSERT_TRUE(shown && shown->isVisible());
    // The card must be given the very pop-up that is on screen; only then does closing it from the
    // card close what the user sees.
    ASSERT_EQ(card->alert.lock(), shown);
    card->alert.lock()->dismissWithClickedButtonIndex(-1, false);
    EXPECT_FALSE(shown->isVisible());
}

// Counts over the whole shared event log, not since the last call. Exact expectations therefore
// need a log that starts without such events, and other checks take a reading first and compare
// the difference.
size_t eventCount(const std::string& id) {
    size_t n = 0;
    for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == id;
    return n;
}

// Covers the related courses in the details tab: the events they report, the row they borrow from
// the teacher's course list, and the two ways a tap can go, through a dialog or straight to the
// router.
TEST_F(CourseTabTest, DetailsTabRelatedCoursesAsCourseRowsWithTheirDialog) {
    RecordingScreenMaker course(kCourseDetailsViewController);
    auto page = open("C2001");
    auto details = std::dynamic_pointer_cast<CourseDetailBViewController>(page->viewControllers.at(1));
    ASSERT_TRUE(details);
    // Each appearance counts as a click on the tab, so two calls must give two events, not one.
    details->courseDetailViewDidAppeared();
    details->courseDetailViewDidAppeared();
    EXPECT_EQ(eventCount("CoursePage_DetailTABClick"), 2u);
    auto table = details->tableView;
    ASSERT_EQ(details->numberOfSectionsInTableView(table), 3);
    // Asking for the row count is itself what reports the view event. The table may have asked
    // already while loading, so the count is read first and must grow by exactly one.
    size_t shown = eventCount("CoursePage_Detail_RelatedView");
    ASSERT_EQ(details->tableView_numberOfRowsInSection(table, 2), 2);
    EXPECT_EQ(eventCount("CoursePage_Detail_RelatedView"), shown + 1);

    auto row =
        std::dynamic_pointer_cast<TeacherCourseTableViewCell>(details->tableView_cellForRowAtIndexPath(table, NSIndexPath(1, 2)));
    ASSERT_TRUE(row && row->courseModel());
    EXPECT_EQ(row->courseModel()->name.value_or(""), "初三物理冲刺班");
    EXPECT_DOUBLE_EQ(details->tableView_heightForRowAtIndexPath(table, NSIndexPath(1, 2)).value_or(0),
                     TeacherCourseTableViewCell::heightForCourseModel(row->courseModel()));
    auto header = details->tableView_viewForHeaderInSection(table, 2);
    ASSERT_FALSE(header->subviews().empty());
    auto title = std::dynamic_pointer_cast<UILabel>(header->subviews()[0]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "相关课程");

    // A course with a dialog shows it; its confirm with no address only closes it.
    page->selectedIndex(1, false);
    advance(1);
    table->reloadData();
    table->scrollToRowAtIndexPath(NSIndexPath(1, 2), UITableViewScrollPositionTop, false);
    table->layoutIfNeeded();
    auto shownRow = std::dynamic_pointer_cast<TeacherCourseTableViewCell>(table->cellForRowAtIndexPath(NSIndexPath(1, 2)));
    ASSERT_TRUE(shownRow);
    tap(shownRow->titleLabel);
    EXPECT_EQ(eventCount("CoursePage_Detail_RelatedClick"), 1u);
    advance(1);
    auto alert = shownAlertController();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle.value_or(""), "本期已满班");
    ASSERT_EQ(alert->actions().size(), 2u);
    EXPECT_EQ(alert->actions()[1]->title, "取消");
    EXPECT_TRUE(pressAlertButton("知道了"));
    advance(1);
    EXPECT_FALSE(shownAlertController());
    EXPECT_TRUE(course.calls().empty());

    // A dialog's confirm address, and a plain course's own address, go to the router.
    details->courseDetailModel()->other_courses[1]->dialog["confirm_url"] = "diziruzeziv://o.c?a=course_detail&cid=C2009";
    details->courseDetailModel()->other_courses[0]->detailUrl = std::string("diziruzeziv://o.c?a=course_detail&cid=C2002");
    details->tableView_didSelectRowAtIndexPath(table, NSIndexPath(1, 2));
    advance(1);
    ASSERT_TRUE(shownAlertController());
    EXPECT_TRUE(pressAlertButton("知道了"));
    advance(1);
    // No alert is pressed here: without a dialog the address is opened at once. The recorded order
    // must be C2009, then C2002.
    details->tableView_didSelectRowAtIndexPath(table, NSIndexPath(0, 2));
    advance(1);
    ASSERT_EQ(course.calls().size(), 2u);
    EXPECT_EQ(std::get<0>(course.calls()[0]).value_or(""), "C2009");
    EXPECT_EQ(std::get<0>(course.calls()[1]).value_or(""), "C2002");
}

// Checks that the web view takes its height from the page it shows, that the row follows it, and
// that repeated layout passes come to rest instead of reloading the list again and again.
TEST_F(CourseTabTest, DetailsTabMeasuresItsPageAfterEveryLayoutOfTheWebView) {
    auto details = make<CourseDetailBViewController>();
    details->setCourseDetailModel(model(R"({"course_info": {"course_type": 2}})"));
    showWindow(details);
    auto web = details->webView;
    auto relayout = [&] {
        // The view must be marked first, because layoutIfNeeded does nothing on a view whose
        // layout is already up to date.
        web->scrollView()->setNeedsLayout();
        web->scrollView()->layoutIfNeeded();
    };
    // No page: the web view takes no height.
    relayout();
    EXPECT_DOUBLE_EQ(web->frame().size.height, 0);
    // The check without a page needs no engine and has run by now; the skip ends the test here
    // when no page can be rendered.
    if (!UIWebView::engineAvailable()) GTEST_SKIP() << "no display for the web engine";
    details->setCourseDetailModel(model(R"({"course_info": {"course_type": 2}, "course_detail_url": ")" + server.baseURL() +
                                        R"(/pages/course-detail.html"})"));
    details->courseDetailViewDidAppeared();
    // Both conditions are needed: the load count is also 0 before a load starts, and the height
    // alone could be read while the page is still loading.
    ASSERT_TRUE(runUntil([&] { return details->webViewLoads == 0 && web->frame().size.height > 800; }, 20));
    double measured = web->frame().size.height;
    auto f = web->frame();
    // A wrong height is forced on purpose; the layout pass has to bring back the measured one.
    f.size.height = 10;
    web->setFrame(f);  // the scroll view resizes with it: a layout pass measures the page again
    web->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(web->frame().size.height, measured);
    EXPECT_DOUBLE_EQ(details->tableView_heightForRowAtIndexPath(details->tableView, NSIndexPath(0, 0)).value_or(0), measured);
    // A pass that finds the same height leaves the list as it is, so the list settles.
    details->view()->window()->layoutIfNeeded();
    // The cell is kept as a marker. A reload would be likely to put another object in its place,
    // so finding the same one after a further pass shows that the list was left alone.
    auto cell = details->tableView->cellForRowAtIndexPath(NSIndexPath(0, 0));
    ASSERT_TRUE(cell);
    relayout();
    details->view()->window()->layoutIfNeeded();
    EXPECT_EQ(details->tableView->cellForRowAtIndexPath(NSIndexPath(0, 0)), cell);
}

}  // namespace
