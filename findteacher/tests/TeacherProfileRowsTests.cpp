// The teacher's profile rows on the fixed-advance measurer and the 375-point screen: case
// heights and the one card a group of case rows draws, trimmed achievements, and the parts a
// trial course shows by status.
#include <limits>

#include "app/Base/NSString+utils.h"
#include "findteacher/Teacher/CaseTableViewCell.h"
#include "findteacher/Teacher/HistoryClassesTableViewCell.h"
#include "findteacher/Teacher/TeacherBaseInfoView.h"
#include "findteacher/Teacher/TeacherDemoCourseTableViewCell.h"
#include "findteacher/Teacher/TeachingAchievementsTableViewCell.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

using namespace NSString_utils;

namespace {

using namespace UIColor_VXCommon;

// Feeds models built from JSON to the profile's rows and to its base info section, then checks
// texts, visible parts and frames. Expected sizes come from the string-measuring helpers with the
// font and width the row uses, plus the row's fixed margins, so a change to a font or margin has
// to be made in both places. Where a row has a static height function, the test checks that too,
// since a table needs the height apart from the cell. Cells get their frame first, then their
// data, and a layout pass where positions are read after it.
class TeacherProfileRowsTest : public FindTeacherTest {};

constexpr CGFloat kWide = std::numeric_limits<float>::max();

Ref<CaseModel> caseOf(const Json& j) { return CaseModel::initWithDictionary(j); }

TEST_F(TeacherProfileRowsTest, CaseRowHeightFollowsItsText) {
    ASSERT_EQ(UIScreen::mainScreen()->bounds().size.width, 375);
    const double oneLine = stringHeightWithFont("辅导三年", UIFont::systemFontOfSize(14), {355, kWide});
    // At 7 points a glyph, 50 fit into 355, so the 200 glyphs take four lines.
    const std::string long_(200, 'x');  // 200 × 7 points wrap to several lines at 355
    const double several = stringHeightWithFont(long_, UIFont::systemFontOfSize(14), {355, kWide});
    // Makes sure the long text really wraps; otherwise the last two cases below would test the
    // same height.
    ASSERT_GT(several, oneLine);
    struct Case {
        Json fields;
        double height;
    };
    // Missing and empty content both give the fixed 66, which is not the 54 of the other rows plus
    // nothing. Any text to show adds its measured height to 54.
    for (const Case& c : {Case{{{"date", "2015"}, {"title", "中考"}}, 66}, Case{{{"date", "2015"}, {"content", ""}}, 66},
                          Case{{{"date", "2015"}, {"content", "辅导三年"}}, oneLine + 54},
                          Case{{{"date", "2015"}, {"content", long_}}, several + 54}})
        EXPECT_DOUBLE_EQ(CaseTableViewCell::heightWithData(caseOf(c.fields)), c.height) << c.fields.dump();
}

TEST_F(TeacherProfileRowsTest, AGroupOfCaseRowsDrawsOneCard) {
    struct Case {
        int32_t style;
        double cardY, cardHeight;
        bool bottomLine;
    };
    const double h = 80;
    // A card runs 4 points past the row on each side where the group goes on. A middle card goes
    // from −4 to 84 in the 80-point row, a last one from −4 to 80, and a single one fits the row
    // exactly. Neighbouring cards thus overlap and leave no gap between rows.
    for (const Case& c : {Case{CaseTableViewCell::kFirst, 0, h + 4, true}, Case{CaseTableViewCell::kMiddle, -4, h + 8, true},
                          Case{CaseTableViewCell::kLast, -4, h + 4, false}, Case{CaseTableViewCell::kSingle, 0, h, false}}) {
        auto cell = make<CaseTableViewCell>(UITableViewCellStyleDefault, std::string("case"));
        cell->setFrame({{0, 0}, {375, h}});
        cell->setData(caseOf({{"date", "2016.09"}, {"title", "初三提分"}, {"content", "从六十分提到一百零五分"}}));
        cell->setCellStyle(c.style);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->backGroundImageView->frame(), (CGRect{{10, c.cardY}, {355, c.cardHeight}})) << c.style;
        // The dividing line shows where another row of the group follows, so the last and the
        // single row have none.
        EXPECT_EQ(!cell->lineImageView1->isHidden(), c.bottomLine) << c.style;
        EXPECT_EQ(cell->timeLabel->text(), "2016.09  初三提分");
        // The line is placed at the row's bottom edge even in the styles that hide it.
        EXPECT_EQ(CGRectGetMaxY(cell->lineImageView1->frame()), h);
        EXPECT_EQ(cell->desLabel->frame().origin.y, 44);
    }
    // An unknown position changes nothing.
    auto cell = make<CaseTableViewCell>(UITableViewCellStyleDefault, std::string("case"));
    cell->setFrame({{0, 0}, {375, h}});
    cell->setCellStyle(CaseTableViewCell::kMiddle);
    cell->setCellStyle(7);
    // No layout pass is run here, so the frame is the one setCellStyle itself gave for the middle
    // position, and 7 has left it alone.
    EXPECT_EQ(cell->backGroundImageView->frame(), (CGRect{{10, -4}, {355, h + 8}}));
}

TEST_F(TeacherProfileRowsTest, AnAchievementShowsAndMeasuresItsTrimmedText) {
    auto model = caseOf({{"date", "2017"}, {"title", "市优秀教师"}, {"content", "\n\n  获评市级优秀教师称号 \n"}});
    auto cell = make<TeachingAchievementsTableViewCell>(UITableViewCellStyleDefault, std::string("a"));
    cell->setCaseModel(model);
    // One space between date and title here, while the case row above puts two.
    EXPECT_EQ(cell->dateLabel->text(), "2017 市优秀教师");
    EXPECT_EQ(cell->contentLabel->text(), "获评市级优秀教师称号");
    auto font = UIFont::systemFontOfSize(13);
    // Both texts are measured at the full 335 points and stacked, with 20 points added. The
    // trimmed content is what counts, so the blank lines around it add no height.
    const double expected = stringHeightWithFont("获评市级优秀教师称号", font, {335, kWide}) +
                            stringHeightWithFont("2017 市优秀教师", font, {335, kWide}) + 20;
    EXPECT_DOUBLE_EQ(TeachingAchievementsTableViewCell::heightWithData(model), expected);
    // A nil case keeps the one shown.
    cell->setCaseModel(nullptr);
    EXPECT_EQ(cell->caseModel(), model);
}

TEST_F(TeacherProfileRowsTest, ATrialCourseShowsItsPartsByStatus) {
    struct Case {
        const char* status;
        const char* color;
        bool priceShown, timeShown;
        Ref<UIColor> button;  // nil: the button's own default
    };
    // Statuses 1, 2 and 3 show price, button and tags; 5 shows time and address in their place.
    // "purple" is a colour the cell does not know, so the button keeps its default. The button
    // colour of the last case is not compared, as its button is hidden.
    const Case cases[] = {
        {"2", "green", true, false, vx_green()},
        {"1", "orange", true, false, vx_orange()},
        {"3", "purple", true, false, nullptr},
        {"5", "green", false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto cell = make<TeacherDemoCourseTableViewCell>(UITableViewCellStyleDefault, std::string("demo"));
        // A new cell hides both groups until a course has been set.
        EXPECT_TRUE(cell->priceLabel->isHidden());
        EXPECT_TRUE(cell->timeLabel->isHidden());
        cell->setFrame({{0, 0}, {375, 90}});
        // Has to be read before setDemoCourse, which may change the title colour.
        auto defaultColor = cell->actionBtn->titleColorForState(UIControlStateNormal);
        cell->setDemoCourse(TeacherDetailDemoCourseModel::initWithDictionary({{"headline", "数学试听课"},
                                                                              {"status", c.status},
                                                                              {"now_price", "9.9"},
                                                                              {"button_text", "立即预约"},
                                                                              {"button_color", c.color},
                                                                              {"tags", {"试听", "一对一"}},
                                                                              {"subhead", "周六 10:00"},
                                                                              {"other_subhead", "海淀区中关村"}}));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->titleLabel->text(), "数学试听课");
        EXPECT_EQ(!cell->priceLabel->isHidden(), c.priceShown);
        EXPECT_EQ(!cell->actionBtn->isHidden(), c.priceShown);
        EXPECT_EQ(!cell->tagView->isHidden(), c.priceShown);
        EXPECT_EQ(!cell->timeLabel->isHidden(), c.timeShown);
        EXPECT_EQ(!cell->addressLabel->isHidden(), c.timeShown);
        // The tag labels are built and placed for each status, even where the view that holds them
        // is hidden.
        ASSERT_EQ(cell->tagLabels.size(), 2u);
        EXPECT_EQ(cell->tagLabels[1]->frame().origin.x, CGRectGetMaxX(cell->tagLabels[0]->frame()) + 5);
        if (c.priceShown) {
            EXPECT_EQ(cell->priceLabel->attributedText()->string(), "￥9.9");
            EXPECT_EQ(cell->actionBtn->currentTitle(), "立即预约");
            auto shown = cell->actionBtn->titleColorForState(UIControlStateNormal);
            auto expected = c.button ? c.button : defaultColor;
            // The first test also covers two null colours, and the second compares by value, since
            // equal colours may be separate objects.
            EXPECT_TRUE(shown == expected || (shown && expected && shown->isEqual(expected)));
            const double t = stringLengthWithFont("立即预约", UIFont::systemFontOfSize(12));
            // The title is 4 × 12 = 48 points, so the button is 58 wide and starts at 307. It ends
            // 10 points from the right edge, and 54 + 26 = 80 leaves 10 below it.
            EXPECT_EQ(cell->actionBtn->frame(), (CGRect{{375 - t - 20, 90 - 36}, {t + 10, 26}}));
        } else {
            EXPECT_EQ(cell->timeLabel->text(), "周六 10:00");
            EXPECT_EQ(cell->addressLabel->text(), "海淀区中关村");
        }
    }
}

}  // namespace

namespace {

Ref<TeacherModel> teacherOf(const Json& j) { return TeacherModel::initWithDictionary(j); }

// Gives the tags in the view's order, so a comparison checks order as well as text.
std::vector<std::string> tagTexts(const Ref<TeacherBaseInfoView>& view) {
    std::vector<std::string> out;
    for (auto& t : view->specialtyTagView->tags()) out.push_back(t->tagText());
    return out;
}

TEST_F(TeacherProfileRowsTest, BaseInfoFactsFromTheTeacher) {
    struct Case {
        Json fields;
        std::vector<std::string> values;  // location, subjects, teaching age, ways, range
    };
    const Json three = Json::array({{{"id", "1"}, {"subject_all_name", "初中数学"}},
                                    {{"id", "2"}, {"subject_all_name", "高中数学"}},
                                    {{"id", "3"}, {"subject_all_name", "初中物理"}}});
    // A missing location gives an empty string, a missing list a lone line break, and a missing
    // teaching age 0年. Subjects and areas are joined by line breaks with none at the end, while a
    // lesson way keeps a space after it.
    for (const Case& c : {
             // An age of −1 is a marker, not a number of years: it shows as 30年以上.
             Case{{{"number", "1"}, {"school_age", "-1"}}, {"", "\n", "30年以上", "\n", "\n"}},
             Case{{{"number", "1"}, {"school_age", "5"}, {"location", "海淀区"}}, {"海淀区", "\n", "5年", "\n", "\n"}},
             Case{{{"number", "1"}, {"courses", three}, {"access_area", {"海淀", "朝阳"}}, {"lesson_ways", {{"1", "老师上门"}}}},
                  {"", "初中数学\n高中数学\n初中物理", "0年", "老师上门 ", "海淀\n朝阳"}},
         })
        EXPECT_EQ(CourseContentView::valueTexts(teacherOf(c.fields)), c.values) << c.fields.dump();
}

TEST_F(TeacherProfileRowsTest, BaseInfoSectionGrowsWithItsTags) {
    auto view = make<TeacherBaseInfoView>(CGRect{{0, 0}, {375, 100}});
    EXPECT_EQ(tagTexts(view), std::vector<std::string>{"暂无"});
    view->setData(teacherOf({{"number", "1"}, {"courses", Json::array({{{"id", "1"}, {"subject_all_name", "初中数学"}}})}}));
    // A teacher without skills keeps the placeholder tag that the empty view started with.
    EXPECT_EQ(tagTexts(view), std::vector<std::string>{"暂无"});
    const double facts = view->courseContentView->frame().size.height;
    // The facts view ends 10 points below its last label, so its height follows the texts above.
    EXPECT_EQ(view->courseContentView->courseRangeLabel->frame().origin.y +
                  view->courseContentView->courseRangeLabel->frame().size.height + 10,
              facts);
    const double bare = view->frame().size.height;
    // The section is the sum of its two measured parts and 70 fixed points; the facts and the tags
    // are what make it grow.
    EXPECT_DOUBLE_EQ(bare, facts + view->specialtyTagView->frame().size.height + 30 + 40);

    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("耐心细致" + std::to_string(i));
    // The same teacher with skills added, so any growth in height comes from the tags. They also
    // replace the placeholder instead of following it.
    view->setData(teacherOf(
        {{"number", "1"}, {"courses", Json::array({{{"id", "1"}, {"subject_all_name", "初中数学"}}})}, {"skill", many}}));
    EXPECT_EQ(tagTexts(view), many);
    EXPECT_GT(view->frame().size.height, bare);
    EXPECT_EQ(view->specialtyTagView->frame().origin.y, CGRectGetMaxY(view->specicaltyLabel->frame()));
    EXPECT_EQ(view->specicaltyLabel->frame().origin.y, CGRectGetMaxY(view->courseContentView->frame()));
}

}  // namespace

namespace {

TEST_F(TeacherProfileRowsTest, APastClassRowPutsPriceAndStatusAtTheCardsRightEdge) {
    auto cell = make<HistoryClassesTableViewCell>(UITableViewCellStyleDefault, std::string("h"));
    cell->setFrame({{0, 0}, {375, 50}});
    cell->setViewWithData(ClassCourseHistoryModel::initWithDictionary(
        {{"price", "1200"}, {"name", "暑期数学衔接班"}, {"status_name", "已结课"}, {"str_time", "2024年7月"}}));
    // The card is inset by 10 on both sides of the 375-point row; the frames below are in the
    // card's own coordinates.
    EXPECT_EQ(cell->allView->frame(), (CGRect{{10, 0}, {355, 50}}));
    EXPECT_EQ(cell->moneyLabel->text(), "￥1200");
    EXPECT_EQ(CGRectGetMaxX(cell->moneyLabel->frame()), 355 - 10);
    // A label left at zero width could still end at 345 and pass the check on its edge.
    EXPECT_GT(cell->moneyLabel->frame().size.width, 0);
    EXPECT_EQ(CGRectGetMaxX(cell->statusLabel->frame()), 355 - 10);
    EXPECT_EQ(cell->statusLabel->frame().origin.y, 7.5 + 15 + 5);
    // The name gets what the price leaves, less 25 points for margins, so a longer price narrows
    // the name. The date and the status share their line in the same way.
    EXPECT_DOUBLE_EQ(cell->classNameLabel->frame().size.width, 355 - cell->moneyLabel->frame().size.width - 25);
    EXPECT_DOUBLE_EQ(cell->dateLabel->frame().size.width, 355 - cell->statusLabel->frame().size.width - 25);
    // The half-point line lies inside the card: 49.5 + 0.5 is its full height of 50.
    EXPECT_EQ(cell->lineView->frame(), (CGRect{{0, 49.5}, {355, 0.5}}));
}

}  // namespace
