// Row heights and geometry of the request list, the applicant rows and the comparison panel,
// on the fixed-advance measurer and the 375 × 667 @2 screen; the texts the rows derive.
#include "findteacher/Cell/ApplicantListTableViewCell.h"
#include "findteacher/Cell/LookingForTeacherCell.h"
#include "findteacher/Cell/MyFindListTableViewCell.h"
#include "findteacher/Model/FindTeacherBaseInfoModel.h"
#include "findteacher/Model/FindTeacherOrderListModel.h"
#include "findteacher/View/CellColumnView.h"
#include "findteacher/View/TeacherCompareView.h"
#include "findteacher/Voice/AudioPlayButton.h"
#include "findteacher/tests/FindTeacherTestSupport.h"
#include "platform/uikit/UIScreen.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace {

// Checks row heights, label texts and geometry by building models from JSON literals, handing them
// to cells or panels and reading back the result. The two small builders below make the models.
// Heights and texts come from static helpers that need no cell, while the footer and colour tests
// need a real cell with a frame, data and a layout pass, in that order. The comparison panel is
// one shared instance, so what one step puts into it is still there for the next.
class FindTeacherLayoutTest : public FindTeacherTest {};

Ref<FindTeacherOrderListModel> order(const Json& j) { return FindTeacherOrderListModel::initWithDictionary(j); }
// Gives null when the JSON has no number, so the cases pass one even where it plays no part in the
// check.
Ref<FindTeacherBaseInfoModel> teacher(const Json& j) { return FindTeacherBaseInfoModel::initWithDictionary(j); }

// Worked heights: one teacher gives 82.03125 + 40 + 44 = 166.03125; three give 246.09375 + 44 =
// 290.09375, without the extra 40; eight would scale to 656.25, are cut to 487 and end at 531.
TEST_F(FindTeacherLayoutTest, ComparisonPanelHeightFollowsTheTeacherCount) {
    ASSERT_EQ(UIScreen::mainScreen()->bounds().size, (CGSize{375, 667}));
    struct Case {
        size_t teachers;
        double height;
    };
    // 70·n scaled by 375/320 on this screen; ≤ 2 teachers get 40 more, ≥ 3 are capped at 667 − 180.
    for (Case c :
         {Case{1, 70 * 375.0 / 320 + 40 + 44}, Case{2, 140 * 375.0 / 320 + 40 + 44}, Case{3, 290.09375}, Case{8, 487 + 44}}) {
        std::vector<Ref<FindTeacherBaseInfoModel>> list;
        for (size_t i = 0; i < c.teachers; ++i) list.push_back(teacher({{"number", std::to_string(8000 + i)}}));
        auto panel = TeacherCompareView::shareInstance();
        panel->setData(list);
        EXPECT_DOUBLE_EQ(panel->frame().size.height, c.height) << c.teachers;
        EXPECT_EQ(panel->frame().size.width, 345);
        // The 44 comes off before the rest is divided by the teacher count, and the fraction is
        // dropped: 122 for one teacher, 102 for two, 82 for three and 60 for eight (487 / 8 =
        // 60.875).
        EXPECT_EQ(panel->getColumnMargin(0), long((c.height - 44) / double(c.teachers))) << c.teachers;
    }
    // An empty list keeps what the panel showed.
    auto before = TeacherCompareView::shareInstance()->frame();
    // Here an empty list is ignored, whereas showWithData below empties the panel for the same
    // input, so the two calls can't stand in for each other.
    TeacherCompareView::shareInstance()->setData({});
    EXPECT_EQ(TeacherCompareView::shareInstance()->frame(), before);
    EXPECT_FALSE(TeacherCompareView::shareInstance()->subviews().empty());
    // Showing an empty comparison clears the panel instead of showing the earlier teachers.
    showWindow(make<UIViewController>());
    TeacherCompareView::showWithData({});
    EXPECT_TRUE(TeacherCompareView::shareInstance()->subviews().empty());
}

TEST_F(FindTeacherLayoutTest, ComparisonRowTexts) {
    struct Case {
        Json fields;
        std::vector<std::string> texts;
    };
    // The texts come in the order distance, school age, price, great scores. A missing distance, a
    // distance of 0.0 and a missing or empty price become a dash, while the two counts fall back
    // to 0.
    for (const Case& c : {
             Case{{{"number", "1"}}, {"-", "0", "-", "0"}},
             Case{{{"number", "1"}, {"distance", "0.0"}, {"price", ""}}, {"-", "0", "-", "0"}},
             Case{{{"number", "1"}, {"distance", "2.5"}, {"price", "120"}, {"school_age", "6"}, {"great_score_count", "9"}},
                  {"2.5", "6", "￥120", "9"}},
         })
        EXPECT_EQ(CellColumnView::columnTexts(*teacher(c.fields)), c.texts) << c.fields.dump();
    EXPECT_FALSE(teacher({{"name", "没有编号"}}));
}

TEST_F(FindTeacherLayoutTest, RequestRowHeightsAndTexts) {
    struct Case {
        Json fields;
        CGFloat height;
        std::string price;
    };
    // The plain row is 151 + 77 = 228. A location adds 26 (254) and a voice message adds 41 (269);
    // an empty location adds nothing. A lower bound of 0 without an upper one reads as no limit, a
    // lower bound alone as a minimum, and both as a range.
    for (const Case& c : {
             Case{{{"pay_low_bound", "0"}}, 151 + 77, "不限"},
             Case{{{"location", "海淀区中关村"}, {"pay_low_bound", "400"}}, 177 + 77, "￥400及以上"},
             Case{{{"location", ""}, {"message_audio", "http://x/a.mp3"}, {"pay_low_bound", "100"}, {"pay_up_bound", "200"}},
                  151 + 41 + 77,
                  "￥100 - ￥200"},
         }) {
        auto m = order(c.fields);
        ASSERT_TRUE(m);
        EXPECT_EQ(MyFindListTableViewCell::getCellHeight(m), c.height) << c.fields.dump();
        EXPECT_EQ(MyFindListTableViewCell::priceText(*m), c.price) << c.fields.dump();
    }
    // A written note adds its wrapped height plus 11.
    auto written = order({{"message_txt", "数学"}});
    // The note's own height depends on how the text wraps, so the check asks just for more than
    // 239, the height with a note of no height.
    EXPECT_GT(MyFindListTableViewCell::getCellHeight(written), 151 + 11 + 77);
}

TEST_F(FindTeacherLayoutTest, RequestFooterByStatus) {
    auto model = order(
        {{"status", "1"}, {"teacher_count", "3"}, {"teacher_list", {{{"number", "1"}}, {{"number", "2"}}, {{"number", "3"}}}}});
    auto cell = make<MyFindListTableViewCell>(UITableViewCellStyleDefault, std::string("Cell"));
    // No table sizes this cell, so the test gives it the height its model asks for before the
    // layout pass places the footer.
    cell->setFrame({{0, 0}, {375, MyFindListTableViewCell::getCellHeight(model)}});
    cell->setModel(model);
    cell->layoutIfNeeded();
    ASSERT_TRUE(cell->footerLabel);
    EXPECT_EQ(cell->footerLabel->text(), "共有3名老师响应");
    EXPECT_EQ(CGRectGetMaxX(cell->footerLabel->frame()), 375 - 25);
    std::vector<CGFloat> avatarX;
    for (auto& v : cell->footerContent->subviews())
        if (v->frame().size.width == 38) avatarX.push_back(v->frame().origin.x);
    EXPECT_EQ(avatarX, (std::vector<CGFloat>{10, 57, 104}));

    for (auto [status, text] : std::vector<std::pair<std::string, std::string>>{
             {"0", "老师正在响应，请等待..."}, {"3", "抱歉,还没有找到好老师"}, {"4", "等待课程顾问联系您"}}) {
        // One cell takes model after model, as a reused row does, so a footer left over from the
        // previous status would show up here.
        cell->setModel(order({{"status", status}}));
        cell->layoutIfNeeded();
        ASSERT_TRUE(cell->footerLabel) << status;
        EXPECT_EQ(cell->footerLabel->text(), text);
        EXPECT_EQ(cell->footerLabel->frame().size.width, 375);
    }
    // This status has no footer text, and the label of the status before it must be gone, not just
    // blank.
    cell->setModel(order({{"status", "5"}}));
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->footerLabel);
}

TEST_F(FindTeacherLayoutTest, ApplicantRowHeightsAndLengthTexts) {
    // The second argument takes 10 off the height: 174 becomes 164 for a voice message, and the
    // text case below loses the same 10 whatever its wrapped height.
    EXPECT_EQ(ApplicantListTableViewCell::getCellHeight(teacher({{"number", "1"}, {"message_audio", "http://x/a.mp3"}}), false),
              174);
    EXPECT_EQ(ApplicantListTableViewCell::getCellHeight(teacher({{"number", "1"}, {"message_audio", "http://x/a.mp3"}}), true),
              164);
    auto text = teacher({{"number", "1"}, {"message_txt", "您好"}});
    EXPECT_EQ(ApplicantListTableViewCell::getCellHeight(text, false) - ApplicantListTableViewCell::getCellHeight(text, true), 10);
    // Minutes are whole sixties with no hour part, so 3600 reads 60'0'', and seconds are not
    // padded, so 65 reads 1'5''.
    for (auto [seconds, shown] :
         std::vector<std::pair<long, std::string>>{{0, "0'0''"}, {24, "0'24''"}, {65, "1'5''"}, {3600, "60'0''"}})
        EXPECT_EQ(AudioPlayButton::lengthText(seconds), shown);
    auto button = make<AudioPlayButton>(CGRect{{0, 0}, {64, 28}});
    // The empty name yields no image and is left out, so three names give two frames.
    button->setImageArray({"ic_findteacher_voice1_n", "", "ic_findteacher_voice_n"});
    EXPECT_EQ(button->imageArray.size(), 2u);
    button->startAnimating();
    EXPECT_TRUE(button->isAnimating());
    // startAnimating works as a toggle: called while the animation runs, it stops it.
    button->startAnimating();
    EXPECT_FALSE(button->isAnimating());
}

// The value's colour: "heavy", "dark" or the hint grey; a colour set directly lasts until the
// next layout pass.
TEST_F(FindTeacherLayoutTest, FormRowValueColourFollowsItsInfoColor) {
    struct Case {
        Json infoColor;
        Ref<UIColor> colour;
    } cases[] = {{"heavy", UIColor_VXCommon::vx_grey_500()},
                 {"dark", UIColor_VXCommon::vx_grey_600()},
                 {"light", UIColor_VXCommon::vx_grey_400()},
                 {Json(), UIColor_VXCommon::vx_grey_400()}};
    for (const auto& c : cases) {
        auto cell = make<LookingForTeacherCell>(UITableViewCellStyleDefault, std::string("cell"));
        cell->setFrame({0, 0, 375, 44});
        Json row{{"text", "科目"}, {"subText", "数学"}};
        // A null colour leaves the key out altogether, which covers a row that names no colour as
        // well as one with an unknown name.
        if (!c.infoColor.is_null()) row["infoColor"] = c.infoColor;
        cell->setData(row);
        cell->layoutIfNeeded();
        EXPECT_TRUE(cell->infoLabel->textColor->isEqual(c.colour)) << c.infoColor.dump();
        cell->setInfoLabelTextColor(UIColor::redColor());
        EXPECT_TRUE(cell->infoLabel->textColor->isEqual(UIColor::redColor()));
        // Without this mark layoutIfNeeded could find nothing to do, and the pass that puts the
        // row's own colour back would not run.
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        EXPECT_TRUE(cell->infoLabel->textColor->isEqual(c.colour)) << c.infoColor.dump();
    }
}

}  // namespace
