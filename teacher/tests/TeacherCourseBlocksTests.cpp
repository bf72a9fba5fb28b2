// The teacher's course blocks: price ranges, row and block heights by promotion state, the
// video row's optional button, and the indexes the blocks report for rows and buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "teacher/View/courses/TeacherDetailsClassCourseCell.h"
#include "teacher/View/courses/TeacherDetailsOne2OneCourseView.h"
#include "teacher/View/courses/TeacherDetailsOrganizationView.h"
#include "teacher/View/courses/TeacherDetailsUseableClassCourseView.h"
#include "teacher/View/courses/TeacherDetailsUseableVideoCourseView.h"
#include "teacher/View/courses/TeacherDetailsVideoCourseCell.h"

namespace {

// Checks the teacher page's course blocks in two ways. The price and height rules are static
// functions, so the plain tests call them directly, without a window. The fixture's tests build
// real rows and blocks, read their labels and frames, then tap them. Each block reports taps to
// its delegate, and one recorder serves as the delegate of all four, writing every callback as a
// line of text into a shared list. Comparing that whole list checks the kind of callback, its
// index and its order, and also shows that a tap caused no second callback.
struct Recorder : NSObject,
                  TeacherDetailsUseableVideoCoureseDelegate,
                  TeacherDetailsUseableClassCourseViewDelegate,
                  TeacherDeatailsOne2OneCourseViewDelegate,
                  TeacherDetailsOrganizationViewDelegate {
    std::vector<std::string> calls;
    void getAllVideoCourse(const Ref<TeacherDetailsUseableVideoCourseView>&) override { calls.push_back("all"); }
    void videoCourseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsUseableVideoCourseView>&, long i) override {
        calls.push_back("video row " + std::to_string(i));
    }
    void videoCourseView_didApply(const Ref<TeacherDetailsUseableVideoCourseView>&, long i) override {
        calls.push_back("video apply " + std::to_string(i));
    }
    void classCourseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsUseableClassCourseView>&, long i) override {
        calls.push_back("class row " + std::to_string(i));
    }
    void classCourseView_didApply(const Ref<TeacherDetailsUseableClassCourseView>&, long i) override {
        calls.push_back("class apply " + std::to_string(i));
    }
    void courseView_didSelectRowAtIndexPath(const Ref<TeacherDetailsOne2OneCourseView>&, long i) override {
        calls.push_back("one row " + std::to_string(i));
    }
    void didSelectOrganizationAction_withUrl(const Ref<TeacherDetailsOrganizationView>&,
                                             const std::optional<std::string>& url) override {
        // This block reports an address instead of an index; a missing one is recorded as "-", so
        // it stays distinct from an empty string.
        calls.push_back("organization " + url.value_or("-"));
    }
};

// Builds a course through the model's own dictionary parsing. A null market leaves the key out
// altogether, while an empty object is passed on as an empty promotion, so both forms can be
// tested.
Ref<ClassCourseModel> classCourse(const Json& market) {
    Json c = {{"name", "初二数学提高班"},        {"price", "1280"},
              {"str_time", "每周六 9:00-11:00"}, {"lesson_way", "学生上门"},
              {"status_info", "还剩3个名额"},    {"status_name", "立即报名"}};
    if (!market.is_null()) c["market"] = market;
    return ClassCourseModel::initWithDic(c);
}

// Without the button entry the row has no button at all, which is what the layout checks below
// rely on.
Ref<VideoCourseModel> videoCourse(bool withButton) {
    Json c = {{"title", "初中几何精讲"},
              {"free_tips", "2节免费"},
              {"course_items_count", "24"},
              {"expire_desc", "有效期365天"},
              {"student_count_desc", "1280人已学"}};
    if (withButton) c["button"] = {{"name", "报名"}, {"url", "https://m.example.test/v/1"}, {"type", "buy"}};
    return VideoCourseModel::initWithDic(c);
}

// The fixture holds a reference to the recorder for the whole test, so the delegate outlives each
// block that reports to it.
class TeacherCourseBlocksTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<UIViewController>();
        showWindow(screen);
        recorder = make<Recorder>();
    }
    Ref<UIViewController> screen;
    Ref<Recorder> recorder;
};

// Plain TEST cases need a suite name different from the fixture's, since GoogleTest rejects mixing
// TEST and TEST_F in one suite.
TEST(TeacherCourseBlocks, OneToOnePriceRangeByIntegerValue) {
    struct Case {
        std::optional<std::string> teacher, student, online, discuss;
        const char* shown;
    };
    // Compared as text, "150" would be lowest and "80" highest; by value the first case gives 80
    // to 200. Absent prices are skipped, equal ends collapse to a single price, and no price at
    // all gives an empty string.
    const Case cases[] = {
        {"200", "80", "150", std::nullopt, "￥80 - ￥200"},  // by value, not as text
        {std::nullopt, "150", std::nullopt, std::nullopt, "￥150"},
        {"100", std::nullopt, "100", std::nullopt, "￥100"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto course = make<CourseModel>();
        course->price_teacher = c.teacher, course->price_student = c.student;
        course->price_online = c.online, course->price_discuss = c.discuss;
        EXPECT_EQ(TeacherDetailsOne2OneCourseView::getPricerange(course), c.shown);
    }
}

TEST(TeacherCourseBlocks, ClassRowHeightsByPromotionState) {
    struct Case {
        Json market;
        double height;
    };
    // A missing market, an empty one and states 0 and 4 all keep the plain height of 125. State 1
    // adds 44 points, and states 2 and 3 add 59. The state may arrive as a number or as a string,
    // hence "2" in quotes.
    const Case cases[] = {{Json(), 125},
                          {Json::object(), 125},
                          {Json{{"market_status", 0}}, 125},
                          {Json{{"market_status", 4}}, 125},
                          {Json{{"market_status", 1}}, 169},
                          {Json{{"market_status", "2"}}, 184},
                          {Json{{"market_status", 3}}, 184}};
    std::vector<Ref<ClassCourseModel>> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.market.dump());
        all.push_back(classCourse(c.market));
        EXPECT_EQ(TeacherDetailsUseableClassCourseView::getCellHeight(all.back()), c.height);
    }
    // The block is the sum of its rows plus 10 for each row and 13 once: 500 + 169 + 368 + 70 + 13
    // = 1120. This agrees with a first row at 23 and gaps of 10, so the last row ends exactly at
    // the block's bottom.
    EXPECT_EQ(TeacherDetailsUseableClassCourseView::getViewHeight(all), 125 * 4 + 169 + 184 * 2 + 10 * 7 + 13);
    // The flag is worth 58 points; without it three rows take 3 × 135 + 13 = 418.
    EXPECT_EQ(TeacherDetailsUseableVideoCourseView::getViewHeight(3, true), 476);
    EXPECT_EQ(TeacherDetailsUseableVideoCourseView::getViewHeight(3, false), 418);
    EXPECT_EQ(TeacherDetailsOne2OneCourseView::getViewHeight(2), 95);
}

TEST_F(TeacherCourseBlocksTest, ClassRowShowsThePromotionOfItsState) {
    const Json announced = {{"market_status", 1}, {"start_time", "6月18日"}, {"tag_name", "暑期特惠"}, {"price", "980"}};
    auto row = make<TeacherDetailsClassCourseCell>(CGRect{0, 0, 300, 169}, classCourse(announced));
    EXPECT_EQ(row->status, 1);
    ASSERT_TRUE(row->marketLabel);
    EXPECT_EQ(row->marketLabel->attributedText()->string(), "本课程将在6月18日参与暑期特惠，活动价￥980，敬请关注");
    EXPECT_EQ(row->upperView->frame().size.height, 136);

    const Json running = {{"market_status", 3},
                          {"tag_name", "暑期特惠"},
                          {"price", "980"},
                          {"pre_price", "1280"},
                          {"countdown_time_str", "2天5小时"}};
    auto sale = make<TeacherDetailsClassCourseCell>(CGRect{0, 0, 300, 184}, classCourse(running));
    // The promotion's own price replaces the course's 1280 as the main price.
    EXPECT_EQ(sale->priceLabel->text(), "活动价:￥980");
    EXPECT_EQ(sale->marketPriceLabel->text(), "￥1280");
    EXPECT_EQ(sale->marketLabel->attributedText()->string(), "距暑期特惠结束还有2天5小时");
    // The time line sits 15 points lower than in the plain row below, at 55 instead of 40.
    EXPECT_EQ(sale->timeLabel->frame().origin.y, 55);

    auto plain = make<TeacherDetailsClassCourseCell>(CGRect{0, 0, 300, 125}, classCourse(Json{{"market_status", 4}}));
    EXPECT_FALSE(plain->marketView);
    EXPECT_FALSE(plain->marketPriceLabel);
    EXPECT_EQ(plain->timeLabel->frame().origin.y, 40);
}

TEST_F(TeacherCourseBlocksTest, BlocksReportRowsAndButtonsByIndex) {
    // The height and the constructor must be given the same flag, or the frame would not match the
    // content.
    auto videos = make<TeacherDetailsUseableVideoCourseView>(
        CGRect{0, 0, 320, TeacherDetailsUseableVideoCourseView::getViewHeight(2, true)}, true);
    videos->delegate = recorder;
    videos->setVideoCourses({videoCourse(false), videoCourse(true)});
    screen->view()->addSubview(videos);
    layout();
    auto rows = findViewsOfClass<TeacherDetailsVideoCourseCell>(videos);
    // An assertion, not an expectation, because the indexing below would run past the end if a row
    // were missing.
    ASSERT_EQ(rows.size(), 2u);
    // No button: the students text takes the whole strip.
    EXPECT_FALSE(rows[0]->statusBtn);
    EXPECT_EQ(rows[0]->studentLabel->frame().size.width, rows[0]->frame().size.width);
    ASSERT_TRUE(rows[1]->statusBtn);
    EXPECT_EQ(rows[1]->statusBtn->frame().size.width, 107);
    EXPECT_EQ(rows[1]->frame().origin.y, 23 + 135);
    tap(rows[0]->titleLabel);
    // The exact list below also proves that a button tap does not count as a row tap.
    tap(rows[1]->statusBtn);
    tap(videos->allButton);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"video row 0", "video apply 1", "all"}));
    videos->removeFromSuperview();

    // Starts a fresh list, so the final comparison covers only the remaining three blocks.
    recorder->calls.clear();
    auto classes = make<TeacherDetailsUseableClassCourseView>(CGRect{0, 0, 320, 600});
    classes->delegate = recorder;
    classes->setClassCourses({classCourse(Json()), classCourse(Json{{"market_status", 2}})});
    screen->view()->addSubview(classes);
    layout();
    auto classRows = findViewsOfClass<TeacherDetailsClassCourseCell>(classes);
    ASSERT_EQ(classRows.size(), 2u);
    EXPECT_EQ(classRows[1]->frame().origin.y, 23 + 125 + 10);
    tap(classRows[1]->nameLabel);
    tap(classRows[0]->statusBtn);
    // The blocks all sit at the same origin, so each one leaves the screen before the next is
    // added.
    classes->removeFromSuperview();

    auto ones = make<TeacherDetailsOne2OneCourseView>(CGRect{0, 0, 320, TeacherDetailsOne2OneCourseView::getViewHeight(2)});
    ones->delegate = recorder;
    auto course = make<CourseModel>();
    course->name = "初中数学";
    course->price_online = "150";
    // The same course object fills both rows, so the reported index can only come from the row's
    // position.
    ones->setCoursesArray({course, course});
    screen->view()->addSubview(ones);
    layout();
    // Row views are tagged 1111 plus their index, so this taps the second row and expects index 1.
    tap(ones->contentView->viewWithTag(1111 + 1));
    ones->removeFromSuperview();

    auto organization = make<TeacherDetailsOrganizationView>(CGRect{0, 0, 320, 70});
    organization->delegate = recorder;
    auto info = make<OrganizationModel>();
    info->name = "启明教育";
    info->url = "https://m.example.test/org/5";
    organization->setOrganizationInfo(info);
    screen->view()->addSubview(organization);
    layout();
    tap(organization->tipsLabel);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"class row 1", "class apply 0", "one row 1",
                                                         "organization https://m.example.test/org/5"}));
}

}  // namespace
