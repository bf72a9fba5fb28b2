// The dark callout bubble's shape.

#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/indicators/AwardImageView.h"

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
    for (const auto& c : {Probe{{60, 4}, true},       // near the pointer's tip
                          Probe{{60, 1}, false},      // above the tip
                          Probe{{52, 8}, false},      // beside the pointer, in the arrow zone
                          Probe{{60, 50}, true},      // the box
                          Probe{{0.3, 99.7}, false},  // cut off by the rounded corner
                          Probe{{119, 50}, true}}) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(path->containsPoint(c.p), c.inside);
    }
    bubble->setCornerLength(10);
    EXPECT_TRUE(bubble->bubblePath()->containsPoint({10, 5}));
    EXPECT_FALSE(bubble->bubblePath()->containsPoint({60, 5}));
    EXPECT_EQ(make<AwardImageView>(CGRectMake(0, 0, 120, 100))->distance, 0);
}

}  // namespace
