// The dark callout bubble's shape and the list pop-up's row.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/AwardImageView.h"
#include "ui/widgets/ShowDataListCell.h"

namespace {

class BubbleAndListRowTest : public UIKitTest {};

TEST_F(BubbleAndListRowTest, BubbleFillsTheBoxBelowTheArrowZoneAndThePointerAtItsDistance) {
    auto bubble = make<AwardImageView>(CGRectMake(0, 0, 120, 100), 0.5);
    EXPECT_EQ(bubble->distance, 60);
    EXPECT_TRUE(bubble->drawsContent());
    EXPECT_TRUE(UIColorEqual(bubble->backgroundColor(), UIColor::clearColor()));
    auto path = bubble->bubblePath();
    struct Probe {
        CGPoint p;
        bool inside;
    };
    for (const auto& c : {Probe{{60, 4}, true},     // near the pointer's tip
                          Probe{{60, 1}, false},    // above the tip
                          Probe{{52, 8}, false},    // beside the pointer, in the arrow zone
                          Probe{{60, 50}, true},    // the box
                          Probe{{0.3, 99.7}, false},// cut off by the rounded corner
                          Probe{{119, 50}, true}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(path->containsPoint(c.p), c.inside);
    }
    bubble->setCornerLength(10);
    EXPECT_TRUE(bubble->bubblePath()->containsPoint({10, 5}));
    EXPECT_FALSE(bubble->bubblePath()->containsPoint({60, 5}));
    EXPECT_EQ(make<AwardImageView>(CGRectMake(0, 0, 120, 100))->distance, 0);
}

TEST_F(BubbleAndListRowTest, RowShowsItsIconAndNameAndAtMostOneHairline) {
    auto cell = make<ShowDataListCell>(UITableViewCellStyleDefault, std::string(ShowDataListCell::kReuseIdentifier));
    cell->setFrame(CGRectMake(0, 0, 120, 44));
    cell->setDic(Json{{"name", "老师"}});
    EXPECT_FALSE(cell->IconView->image());
    EXPECT_EQ(cell->label->frame().origin.x, 30);
    EXPECT_EQ(cell->label->text(), "老师");
    EXPECT_EQ(cell->label->superview(), cell);

    cell->setDic(Json{{"url", "ic_search_course"}, {"name", "课程"}});
    auto image = cell->IconView->image();
    ASSERT_TRUE(image);
    const CGSize size = image->size();
    EXPECT_EQ(cell->IconView->frame(), CGRectMake(15, 22 - size.height / 2, size.width, size.height));
    EXPECT_EQ(cell->label->frame().origin.x, 15 + size.width + 15);
    EXPECT_EQ(cell->label->frame().size.width, 120 - (15 + size.width) - 30);

    for (bool show : {true, true, false, true}) cell->IsHaveBoder(show);
    long lines = 0;
    for (const auto& v : cell->subviews()) lines += v == cell->lineView();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(cell->lineView()->frame(), CGRectMake(0, 43.5, 120, 0.5));
    cell->IsHaveBoder(false);
    EXPECT_FALSE(cell->lineView()->superview());
}

}  // namespace
