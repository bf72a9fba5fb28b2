// The local course card: the badge by course type, the price's text and colour by price and
// status, the thumbnail's sized address, and the layout from the measured texts.
#include <gtest/gtest.h>

#include "live/LocalCourseContentView.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

using namespace UIColor_VXCommon;

class LocalCourseCardTest : public UIKitTest {};

// Builds the model from JSON text, the way server data would fill it, so a case can leave out
// fields such as the price or the status.
Ref<ClassCourseListModel> course(const char* json) { return ClassCourseListModel::initWithDic(Json::parse(json)); }

TEST_F(LocalCourseCardTest, BadgeAndPriceByTypeAndStatus) {
    // A row pairs a course record with the badge, price text and colour it must give. The table
    // covers a missing price, which reads as free just like 0, a fractional price, a missing
    // status, and an unknown type, which leaves the badge empty.
    struct Case {
        const char* json;
        const char* badge;
        const char* price;
        Ref<UIColor> color;
    };
    const Case cases[] = {
        {R"({"course_type": "3", "price": 50, "status": "104"})", "直播", "￥50", vx_grey_400()},
        {R"({"course_type": "1", "price": 50, "status": "106"})", "1对1", "￥50", vx_orange()},
        {R"({"course_type": "2", "price": 0, "status": "102"})", "班课", "免费", vx_grey_400()},
        {R"({"course_type": "4", "status": "1"})", "视频", "免费", vx_green()},
        {R"({"course_type": "7", "price": 12.5})", "", "￥12.5", vx_orange()},
    };
    // Gives glyphs fixed widths, so the sizes measured from the texts do not depend on the fonts
    // installed.
    useFixedAdvanceText();
    for (const auto& c : cases) {
        // A new card for each row keeps one record's texts and colours from leaking into the next.
        auto card = make<LocalCourseContentView>(CGRect{0, 0, 375, 90});
        card->setCourse(course(c.json));
        card->layoutIfNeeded();
        EXPECT_EQ(card->courseType->text(), c.badge) << c.json;
        EXPECT_EQ(card->priceLabel->text(), c.price) << c.json;
        EXPECT_TRUE(UIColorEqual(card->priceLabel->textColor, c.color)) << c.json;
        if (!*c.badge) {
            EXPECT_DOUBLE_EQ(card->courseType->frame().size.width, 8);  // an empty badge keeps its padding
        }
        EXPECT_DOUBLE_EQ(LocalCourseContentView::heightForCourse(course(c.json)), 100);
    }
}

TEST_F(LocalCourseCardTest, LayoutAndThumbnailAddress) {
    useFixedAdvanceText();
    auto card = make<LocalCourseContentView>(CGRect{0, 0, 375, 90});
    auto c = course(R"({"course_type": "3", "name": "初三数学", "arrangement": "王老师", "sub_name": "数学",
                        "price": 199, "bottom_msg": "已报名32人", "photo_url": "http://127.0.0.1:9/a.png"})");
    card->setCourse(c);
    card->layoutIfNeeded();
    // Badge "直播": two 12-point glyphs plus 8.
    EXPECT_EQ(card->courseType->frame(), CGRectMake(100, 15, 32, 16));
    // The title starts 5 points after the badge: 100 + 32 + 5 = 137. Its width is 375 - 132 - 25 =
    // 218, so it ends at 355.
    EXPECT_EQ(card->titleLabel->frame(), CGRectMake(137, 15, 375 - 132 - 25, 16));
    EXPECT_EQ(card->tagLabel->frame(), CGRectMake(375 - 20 - 10, 46, 20, 13));
    // The teacher's text gives way to the tag: the tag starts at 345, and this label ends at 100 +
    // 235 = 335, ten points before it.
    EXPECT_EQ(card->teacherLabel->frame(), CGRectMake(100, 46, 345 - 110, 13));
    auto price = card->priceLabel->frame();
    EXPECT_EQ(price.origin, CGPointMake(100, 74));
    EXPECT_GT(price.size.width, 0);
    double priceRight = CGRectGetMaxX(price);
    // This label follows the measured price, so its place is worked out from the price's right
    // edge: it starts 10 points after it and ends 10 points before the card's edge.
    EXPECT_EQ(card->commentInfoLabel->frame(), CGRectMake(priceRight + 10, 74, 375 - priceRight - 20, 16));
    // The address asks for the picture in pixels: 80 points on a screen of scale 2 give
    // "160w_160h".
    int pixels = static_cast<int>(UIScreen::mainScreen()->scale() * 80);
    ASSERT_TRUE(card->avatarImageView->url);
    EXPECT_EQ(card->avatarImageView->url->absoluteString(),
              "http://127.0.0.1:9/a.png@1e_" + std::to_string(pixels) + "w_" + std::to_string(pixels) + "h_1c_0i_1o_90Q_1x.png");

    // The same object again changes nothing.
    card->titleLabel->setText("改过");
    // A title changed by hand serves as the marker: if the card filled itself again from the same
    // object, the course's name would replace it.
    card->setCourse(c);
    EXPECT_EQ(card->titleLabel->text(), "改过");
}

}  // namespace
