/*
 * Lays out teacher row cells on simulated screens and checks their frames, fonts, texts and hidden
 * parts. A test picks a screen profile if it needs one, changes the sample teacher's JSON and
 * passes it to cellFor, which returns a cell that is already filled and laid out. The screen
 * profile lives in shared settings, so it must be set before the cell is made. Medal icons are the
 * one part that also needs the main queue to run before they can be checked.
 */
#include <gtest/gtest.h>

#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "teacher/cells/TeacherTableViewCell.h"
#include "ui/widgets/AsynImageView.h"

namespace {

class TeacherRowCellTest : public UIKitTest {
protected:
    // Writing the setting alone is not enough: the main screen takes up the new profile through
    // reloadProfile, so both steps go together.
    void useScreen(const char* profile) {
        Settings::shared()->set("device.screen", profile);
        UIScreen::mainScreen()->reloadProfile();
    }
    Ref<TeacherTableViewCell> cellFor(const Json& teacher) {
        auto cell = make<TeacherTableViewCell>(UITableViewCellStyleDefault, std::string(TeacherTableViewCell::kIdentifier));
        const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
        // The width and height come from the current screen, so a profile change after this point
        // would leave the cell with the old size. The frame is set before the data and the layout
        // pass, so the layout works on the real row size.
        cell->setFrame(CGRectMake(0, 0, W, TeacherTableViewCell::rowHeight(TeacherModel::initWithDic(teacher))));
        cell->setData(TeacherModel::initWithDic(teacher));
        cell->layoutIfNeeded();
        return cell;
    }
    // Returns a new object on each call, so a test can change its copy without touching the
    // others. The null in top_icon_list is there on purpose: it separates the room reserved for
    // medals from the number of icons made.
    static Json teacher() {
        return Json{{"name", "王老师"},
                    {"is_online", "1"},
                    {"min_price", "150"},
                    {"has_course", "1"},
                    {"school_age", "8"},
                    {"show_subject", "初中数学"},
                    {"short_introduce", "擅长提分"},
                    {"has_video", "1"},
                    {"show_distance", "1.2km"},
                    {"footer_item_list", Json::array({"A", "B"})},
                    {"free_course_count", "3"},
                    {"right_icon_list", Json::array({Json{{"url", "http://x/a.png"}}, Json{{"url", "http://x/b.png"}}})},
                    {"top_icon_list", Json::array({"http://x/m.png", nullptr})}};
    }
};

// The card's geometry in each screen class.
TEST_F(TeacherRowCellTest, TheCardFollowsTheScreenClass) {
    // The row is 10 points taller than the card, which is the gap above it: 115 + 10 = 125, 130 +
    // 10 = 140 and 145 + 10 = 155. Below the header the card keeps 25, 30 or 35 points for its
    // footer strip.
    struct Case {
        const char* profile;
        TeacherTableViewCell::ScreenClass kind;
        CGFloat card, header, row;
        CGRect avatar;
        CGFloat nameFont, icon, medalReserve, ageTop, distanceTop;
    } cases[] = {
        {"320x568@2", TeacherTableViewCell::Standard, 115, 90, 125, {10, 10, 70, 70}, 14, 14, 32, 10 + 16 + 4, 90 + 6.5},
        {"375x667@2", TeacherTableViewCell::Inch47, 130, 100, 140, {10, 10, 80, 80}, 16, 16, 36, 10 + 20 + 4, 100 + 7},
        {"414x736@3", TeacherTableViewCell::Inch55, 145, 110, 155, {11, 11, 88, 88}, 18, 18, 36, 11 + 21 + 5, 110 + 7.5},
    };
    for (const auto& c : cases) {
        useScreen(c.profile);
        ASSERT_EQ(TeacherTableViewCell::screenClass(), c.kind) << c.profile;
        auto cell = cellFor(teacher());
        const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
        EXPECT_EQ(cell->cellContentView->frame(), CGRectMake(10, 10, W - 20, c.card)) << c.profile;
        EXPECT_EQ(cell->headerContentView->frame().size.height, c.header) << c.profile;
        EXPECT_EQ(TeacherTableViewCell::rowHeight(TeacherModel::initWithDic(teacher())), c.row) << c.profile;
        EXPECT_EQ(cell->avatarView->frame(), c.avatar) << c.profile;
        EXPECT_EQ(cell->nameLabel->font()->pointSize(), c.nameFont) << c.profile;
        EXPECT_EQ(cell->onlineView->frame().size, (CGSize{c.icon, c.icon})) << c.profile;
        // The sample has two medal entries, one of them null. Room is reserved for both, while
        // further down only one icon view appears.
        EXPECT_EQ(cell->medalViewLenth, c.medalReserve) << "null entries count: " << c.profile;
        EXPECT_EQ(cell->ageLabel->frame().origin.y, c.ageTop) << c.profile;
        EXPECT_EQ(cell->distanceLabel->frame().origin.y, c.distanceTop) << c.profile;
        EXPECT_EQ(cell->ageLabel->frame().origin.x, CGRectGetMaxX(c.avatar) + 5) << c.profile;
        EXPECT_EQ(cell->metaLenth, 36) << c.profile;
        EXPECT_EQ(CGRectGetMaxX(cell->metaView->frame()), W - 20 - 10) << c.profile;
        EXPECT_EQ(CGRectGetMaxX(cell->priceLabel->frame()), W - 20 - 10) << c.profile;
        EXPECT_FALSE(cell->videoView->isHidden()) << c.profile;
        EXPECT_EQ(cell->medalImageView->frame().origin.x, CGRectGetMaxX(cell->onlineView->frame()) + 2) << c.profile;
        // The medal icons come a main-queue turn later, one per non-null entry.
        EXPECT_TRUE(cell->medalIcons.empty());
        runUntilIdle();
        EXPECT_EQ(cell->medalIcons.size(), 1u) << c.profile;
    }
    // The profile sits in the shared Settings, not in the fixture, so the 414-point one from the
    // last case is replaced here.
    useScreen("375x667@2");
}

TEST_F(TeacherRowCellTest, TextsFollowTheModel) {
    struct Case {
        const char* name;
        // Keys to overwrite in the sample teacher; a null value removes the key instead of storing
        // null.
        Json changes;
        const char* age;
        const char* footer;
        bool online, price, band;
    } cases[] = {
        {"all", Json::object(), "8年教龄", "A·B·3免费课", true, true, false},
        {"thirty years and more", Json{{"school_age", "-1"}}, "30年以上教龄", "A·B·3免费课", true, true, false},
        {"no age", Json{{"school_age", nullptr}}, "0年教龄", "A·B·3免费课", true, true, false},
        {"student", Json{{"teacher_type", "2"}, {"school_age", "-1"}}, "在校大学生", "A·B·3免费课", true, true, false},
        {"no free courses", Json{{"free_course_count", "0"}, {"is_online", "0"}}, "8年教龄", "A·B", false, true, false},
        {"no items", Json{{"footer_item_list", Json::array()}, {"free_course_count", nullptr}}, "8年教龄", "", true, true, false},
        {"free courses alone", Json{{"footer_item_list", Json::array()}, {"free_course_count", "2"}}, "8年教龄", "2免费课", true,
         true, false},
        {"no course", Json{{"has_course", "0"}}, "8年教龄", "A·B·3免费课", true, false, false},
        {"other city", Json{{"first_local", "1"}}, "8年教龄", "A·B·3免费课", true, true, true},
    };
    for (const auto& c : cases) {
        Json t = teacher();
        // For example, {"free_course_count": null} erases that key, and together with an empty
        // item list the footer text becomes empty.
        for (auto it = c.changes.begin(); it != c.changes.end(); ++it) {
            if (it.value().is_null()) t.erase(it.key());
            else t[it.key()] = it.value();
        }
        auto cell = cellFor(t);
        EXPECT_EQ(cell->ageLabel->text(), c.age) << c.name;
        EXPECT_EQ(cell->footerLabel->attributedText() ? cell->footerLabel->attributedText()->string() : "", c.footer) << c.name;
        EXPECT_EQ(!cell->onlineView->isHidden(), c.online) << c.name;
        // An offline teacher's icon is hidden and also shrinks to width 0, so the medals move up
        // to 7 points after the name. With the icon shown they start 2 points after it.
        if (!c.online) {
            EXPECT_EQ(cell->onlineView->frame().size.width, 0) << c.name;
            EXPECT_EQ(cell->medalImageView->frame().origin.x, CGRectGetMaxX(cell->nameLabel->frame()) + 7) << c.name;
        }
        EXPECT_EQ(!cell->priceLabel->isHidden(), c.price) << c.name;
        // The text is checked in the "no course" case too: there the label is hidden but still
        // carries its price.
        EXPECT_EQ(cell->priceLabel->attributedText()->string(), "￥150起") << c.name;
        EXPECT_EQ(!cell->unLocalView->isHidden(), c.band) << c.name;
        // The band for a teacher from another city pushes the card down by 75 points, from 10 to
        // 85.
        EXPECT_EQ(cell->cellContentView->frame().origin.y, c.band ? 85 : 10) << c.name;
        EXPECT_TRUE(cell->tagLabel->isHidden()) << c.name;
    }
    // The free-course count is orange, the items grey; the price's last character is small.
    auto cell = cellFor(teacher());
    auto footer = cell->footerLabel->attributedText();
    ASSERT_TRUE(footer);
    const auto grey = footer->attributesAtIndex(0);
    // In "A·B·3免费课" the characters at 0 to 3 are A, the dot, B and the second dot, so index 4 is
    // the "3" that starts the free-course part.
    const auto orange = footer->attributesAtIndex(4);
    ASSERT_TRUE(grey.text.foregroundColor && orange.text.foregroundColor);
    EXPECT_FALSE(grey.text.foregroundColor->isEqual(orange.text.foregroundColor));
    auto price = cell->priceLabel->attributedText();
    EXPECT_EQ(price->attributesAtIndex(price->length() - 1).text.font->pointSize(), 12);
    EXPECT_EQ(price->attributesAtIndex(0).text.font->pointSize(), 18);
}

TEST_F(TeacherRowCellTest, APromotionTagSitsAtTheTopRightAndTheNameLeavesRoomForThePrice) {
    Json t = teacher();
    t["market"] = Json{{"tag_name", "限时优惠"}};
    // Twenty characters, long enough for the name to hit its width limit; a short name would not
    // show whether the limit holds.
    t["name"] = "欧阳老师欧阳老师欧阳老师欧阳老师欧阳老师";
    auto cell = cellFor(t);
    const CGFloat cardW = UIScreen::mainScreen()->bounds().size.width - 20;
    ASSERT_FALSE(cell->tagLabel->isHidden());
    EXPECT_EQ(CGRectGetMaxX(cell->tagLabel->frame()), cardW);
    // The tag begins 9 points above the card's top edge, with its right end flush with the card's.
    EXPECT_EQ(cell->tagLabel->frame().origin.y, -9);
    EXPECT_EQ(CGRectGetMaxX(cell->triangleView->frame()), cell->tagLabel->frame().origin.x);
    // On the 375-point screen this is 355 - 90 - 40 - 36 = 189, less the width of the price label.
    // The price width is read from the cell because it depends on the text.
    const CGFloat limit =
        cardW - CGRectGetMaxX(cell->avatarView->frame()) - 40 - cell->medalViewLenth - cell->priceLabel->frame().size.width;
    EXPECT_EQ(cell->nameLabel->frame().size.width, limit);

    // A market object without tag_name counts as no promotion, so both the tag and its triangle
    // must be hidden.
    t["market"] = Json{{"other", 1}};
    cell = cellFor(t);
    EXPECT_TRUE(cell->tagLabel->isHidden());
    EXPECT_TRUE(cell->triangleView->isHidden());
}

}  // namespace
