// A teacher's past-experience row, certification icons and medal sign on the fixed-advance
// measurer (a CJK glyph is its font size wide, others half) and the 375-point screen.
#include <limits>

#include "app/Base/NSString+utils.h"
#include "findteacher/Teacher/AwardSignView.h"
#include "findteacher/Teacher/PastExperienceTableViewCell.h"
#include "findteacher/Teacher/TeacherAuthTableViewCell.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/uikit/UIScreen.h"

using namespace NSString_utils;

namespace experience_rows_tests {

// Builds past-experience, certification and medal views on their own, gives them data and compares
// their texts and frames with sizes taken from the same string-measuring helpers. No page or
// server request takes part: a test makes a view, sets its data, lays it out where the frames
// depend on it, and reads the result. AuthRecorder acts as the certification cell's delegate and
// keeps the reported kinds in the order of the taps.
class TeacherExperienceRowsTest : public FindTeacherTest {};

// Passed as the height limit when measuring, so the 335-point width alone decides how the text
// wraps.
constexpr CGFloat kWide = std::numeric_limits<float>::max();

class AuthRecorder : public TeacherAuthTableViewCellDelegate, public NSObject {
public:
    void teacherAuthTableViewCell_didSelect(const Ref<TeacherAuthTableViewCell>&, long kind) override { kinds.push_back(kind); }
    std::vector<long> kinds;
};

TEST_F(TeacherExperienceRowsTest, AnExperienceShowsItsDatesAndTrimmedTextAndIsSizedByIt) {
    ASSERT_EQ(UIScreen::mainScreen()->bounds().size.width, 375);
    auto font = UIFont::systemFontOfSize(13);
    struct Case {
        const char* content;
        const char* shown;
    };
    // The second text is whitespace alone and trims to nothing, so its row is the height measured
    // for an empty string plus 35.
    for (const Case& c : {Case{"\n  北京四中数学教研组  \n", "北京四中数学教研组"}, Case{" \n\n ", ""}}) {
        auto model =
            ExperienceModel::initWithDictionary({{"start_date", "2012.09"}, {"end_date", "2016.07"}, {"content", c.content}});
        auto cell = make<PastExperienceTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
        cell->setExperienceModel(model);
        EXPECT_EQ(cell->dateLabel->text(), "2012.09-2016.07");
        EXPECT_EQ(cell->contentLabel->text(), c.shown);
        EXPECT_DOUBLE_EQ(PastExperienceTableViewCell::heightWithData(model),
                         stringHeightWithFont(c.shown, font, {335, kWide}) + 35);
        cell->setExperienceModel(nullptr);
        EXPECT_EQ(cell->contentLabel->text(), c.shown) << "nil keeps what is shown";
        EXPECT_TRUE(cell->needsLayout());
    }
}

TEST_F(TeacherExperienceRowsTest, CertificationIconsStandInOneLineAndReportTheirKind) {
    auto cell = make<TeacherAuthTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    cell->setFrame(CGRectMake(0, 0, 375, 54));
    auto recorder = make<AuthRecorder>();
    cell->delegate = std::static_pointer_cast<TeacherAuthTableViewCellDelegate>(recorder);
    cell->setData(std::vector<std::string>{"teacher", "identity", "education", "organization", "professional", "other", "award"});
    cell->layoutIfNeeded();
    auto buttons = cell->contentView()->subviews();
    ASSERT_EQ(buttons.size(), 7u);
    // 375 − 27: the seventh icon still fits beside the others inside the screen width.
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(buttons.back()->frame()), 348);
    for (auto& b : buttons) std::dynamic_pointer_cast<UIButton>(b)->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // The first six names report 1 to 6 in list order; "award" is not one of those kinds, so it
    // reports 0 and its button gets no background image.
    EXPECT_EQ(recorder->kinds, (std::vector<long>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_FALSE(std::dynamic_pointer_cast<UIButton>(buttons.back())->backgroundImageForState(UIControlStateNormal));
    cell->setData(std::nullopt);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->contentView()->subviews().size(), 7u) << "rebuilt, not doubled";
}

TEST_F(TeacherExperienceRowsTest, AMedalSignSizesItselfToItsTitleAndCutsLongOnes) {
    auto font = UIFont::systemFontOfSize(10);
    struct Case {
        const char* title;
        double label;
    };
    const std::string longTitle = "全国青少年数学竞赛优秀指导教师奖";  // 16 × 10 points
    // 金牌 is 2 × 10 + 5 = 25 points wide, which makes a sign of 43. The long title would need 165,
    // is cut to 85 and makes a sign of 103.
    for (const Case& c : {Case{"金牌", stringLengthWithFont("金牌", font) + 5}, Case{longTitle.c_str(), 85}}) {
        SCOPED_TRACE(c.title);
        auto sign = make<AwardSignView>(CGRectMake(20, 30, 60, 16));
        sign->setTitle(c.title);
        EXPECT_DOUBLE_EQ(sign->titleLabel->frame().size.width, c.label);
        EXPECT_DOUBLE_EQ(sign->frame().size.width, c.label + 16 + 2);
        EXPECT_DOUBLE_EQ(sign->frame().origin.x, 20);
        EXPECT_DOUBLE_EQ(sign->frame().size.height, 16);
        // The static size takes a string with two more parts in front of the title; they add no
        // width, so it agrees with the sign built from the title alone.
        EXPECT_DOUBLE_EQ(AwardSignView::getsizeWithTitle(std::string("medal:gold:") + c.title), sign->frame().size.width);
    }
    auto sign = make<AwardSignView>(CGRectMake(0, 0, 60, 16));
    EXPECT_DOUBLE_EQ(sign->iconView->frame().origin.y, -8);
    auto gold = sign->iconView->image();
    sign->setAwardtype(22);
    EXPECT_NE(sign->iconView->image(), gold);
    // Taken after type 22, so the check on 99 proves that the current icon stays, not that the
    // first one comes back.
    auto silver = sign->iconView->image();
    sign->setAwardtype(99);
    EXPECT_EQ(sign->iconView->image(), silver) << "an unknown type keeps the icon";
}

}  // namespace experience_rows_tests
