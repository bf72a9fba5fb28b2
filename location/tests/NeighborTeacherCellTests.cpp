// The nearby teacher card: its texts, the tag colour by index, the tag growing to the left with
// the course text, a tap on the card; and the nearby teacher record.
#include <gtest/gtest.h>

#include "app/Base/Model/TeacherModel.h"
#include "location/nearby/LbsNeighborTeacherCell.h"
#include "location/nearby/LbsTeacherModel.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class NeighborTeacherCellTest : public UIKitTest {};

TEST_F(NeighborTeacherCellTest, TagByIndexAndTeachingYears) {
    // Four images serve all the tested indexes: index 4 starts again with the one of index 0.
    struct TagCase {
        long index;
        const char* image;
    } tags[] = {{0, "bg_tag_yellow.png"},
                {1, "bg_tag_pink.png"},
                {2, "bg_tag_deongaree.png"},
                {3, "bg_tag_lightgerrn.png"},
                {4, "bg_tag_yellow.png"}};
    // Compares the characters; a plain equality check on two C strings would compare their
    // addresses.
    for (auto& c : tags) EXPECT_STREQ(LbsNeighborTeacherCell::tagImageName(c.index), c.image) << c.index;

    // "-1" stands for more than thirty years and a missing age counts as 0. Other text is put in
    // unchanged, even when it is not a number.
    struct AgeCase {
        std::optional<std::string> age;
        const char* text;
    } ages[] = {{"-1", "教龄:30年以上"}, {std::nullopt, "教龄:0年"}, {"12", "教龄:12年"}, {"x", "教龄:x年"}};
    for (auto& c : ages) EXPECT_EQ(LbsNeighborTeacherCell::schoolAgeText(c.age), c.text);
}

TEST_F(NeighborTeacherCellTest, LayoutTagGrowthAndTap) {
    // Makes the text widths predictable, which the exact tag frames further down rely on.
    useFixedAdvanceText();
    auto page = make<UIViewController>();
    showWindow(page);
    auto card = make<LbsNeighborTeacherCell>(CGRect{20, 100, 300, 70});
    page->view()->addSubview(card);
    int taps = 0;
    card->addBlock([&](NSObject*) { ++taps; }, UIControlEventTouchUpInside);

    // On a fresh card a null record leaves data() empty.
    card->setData(nullptr);  // ignored
    EXPECT_FALSE(card->data());
    auto teacher = TeacherModel::initWithDic(Json{{"name", "王雅琴"}, {"school_age", "8"}, {"course", "数学"}});
    card->setData(teacher);
    card->setIndex(2);
    layout();
    EXPECT_EQ(card->nameLabel->text(), "王雅琴");
    EXPECT_EQ(card->avatarView->frame(), CGRectMake(5, 10, 50, 50));
    EXPECT_EQ(card->avatarView->image()->name(), "ic_my_defaultavatar_n");
    // The text starts at 60, five points after the avatar's right edge at 55, and runs to the
    // card's right edge at 300.
    EXPECT_EQ(card->nameLabel->frame(), CGRectMake(60, 20, 240, 16));
    EXPECT_EQ(card->schoolAgeLabel->frame(), CGRectMake(60, 39, 240, 14));
    auto years = card->schoolAgeLabel->attributedText();
    ASSERT_TRUE(years);
    EXPECT_EQ(years->string(), "教龄:8年");
    // The prefix and the value have different greys. Position 0 is in the prefix; position 3 is
    // the first character after the colon, here the 8.
    EXPECT_TRUE(years->attributesAtIndex(0).text.foregroundColor->isEqual(
        UIColor::colorWithRed(156 / 255.0, 156 / 255.0, 156 / 255.0, 1)));
    EXPECT_TRUE(
        years->attributesAtIndex(3).text.foregroundColor->isEqual(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1)));
    ASSERT_TRUE(card->tagImageView->image());
    EXPECT_EQ(card->tagImageView->image()->name(), "bg_tag_deongaree.png");

    // Fixed advance: a CJK glyph is as wide as the 11-pt font. Tag width = text + 13, at least 25,
    // standing at the card's right edge.
    struct WidthCase {
        const char* course;
        CGFloat tag;
    } widths[] = {{"", 25}, {"英", 25}, {"数学", 35}, {"高中数学", 57}};
    // Two characters give 2 × 11 + 13 = 35 and four give 57. One character gives 24 and none gives
    // 13, so both are raised to 25. The same record is changed and set again, so the card must
    // refresh even when the object is not a new one.
    for (auto& c : widths) {
        teacher->course = c.course;
        card->setData(teacher);
        layout();
        EXPECT_EQ(card->tagImageView->frame(), CGRectMake(300 - c.tag, 0, c.tag, 21)) << c.course;
        EXPECT_EQ(card->courseLabel->frame(), CGRectMake(3, 0, c.tag - 3, 21)) << c.course;
    }

    // The tap lands on the name label and must still reach the card's own handler.
    ASSERT_TRUE(tapText("王雅琴"));
    EXPECT_EQ(taps, 1);
}

// The longitude arrives as a number and is kept as text, like the latitude that arrives as a
// string. Keys left out of the record stay unset instead of becoming empty text.
TEST_F(NeighborTeacherCellTest, NearbyTeacherRecord) {
    auto t = LbsTeacherModel::initWithDic(
        Json{{"number", "80001"}, {"name", "王雅琴"}, {"lng", 116.31}, {"lat", "39.98"}, {"subject_level2", "初中数学"}});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->number, "80001");
    EXPECT_EQ(t->lng, "116.31");
    EXPECT_EQ(t->subject_level2, "初中数学");
    EXPECT_FALSE(t->sex);
    EXPECT_FALSE(t->distance);
}

}  // namespace
