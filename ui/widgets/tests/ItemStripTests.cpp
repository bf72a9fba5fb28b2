/*
 * Checks the horizontal item strip, the segment bar built around it and the paging scroll view
 * that shares touches with the screen-edge swipe. Setting the titles builds the items, and
 * selecting an index then updates the selected item, moves the mark, scrolls the strip and reports
 * through a block or a control event. Expected positions follow from the fixed glyph width of 14
 * points, 10 points added to a title and a gap of 10 between items. Options such as insets, mode
 * and divider are set before the titles, because the build uses them.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "ui/widgets/scrolling/VXMulItemsScrollView.h"
#include "ui/widgets/scrolling/VXScrollContentView.h"
#include "ui/widgets/scrolling/VXSegmentStyle3ScrollView.h"
#include "ui/widgets/tests/ControlsTestSupport.h"

namespace {
class ItemStripTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        useFixedAdvanceText();  // a CJK glyph of the 14-point title font is 14 points
    }
    Ref<VXMulItemsScrollView> strip(CGFloat width = 320, CGFloat height = 40) {
        return make<VXMulItemsScrollView>(CGRectMake(0, 0, width, height));
    }
};

// The frames are in the coordinates of the content view, so the strip's left inset is not part of
// them.
std::vector<CGRect> itemFrames(const Ref<VXMulItemsScrollView>& s) {
    std::vector<CGRect> out;
    for (const auto& item : s->items) out.push_back(item->frame());
    return out;
}

// Two glyphs give 2 × 14 + 10 = 38, the second item starts at 38 + 10 = 48, and the content ends
// at 48 + 38 = 86. The scrollable width is never less than the strip: 320 for the wide strip, 86
// for the one of 60.
TEST_F(ItemStripTest, TextWidthItemsAreTheirTitlePlusTheInnerOffset) {
    for (CGFloat width : {320.0, 60.0}) {
        SCOPED_TRACE(width);
        auto s = strip(width);
        s->setDataArray(std::vector<std::string>{"语文", "数学"});
        EXPECT_EQ(itemFrames(s), (std::vector<CGRect>{CGRectMake(0, 0, 38, 40), CGRectMake(48, 0, 38, 40)}));
        EXPECT_DOUBLE_EQ(s->contentView()->frame().size.width, 86);
        EXPECT_DOUBLE_EQ(s->contentSize().width, std::max<CGFloat>(86, width));
        EXPECT_DOUBLE_EQ(s->contentSize().height, 40);
    }
    auto empty = strip();
    empty->setDataArray(std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(empty->contentView()->frame().size.width, 0);
    // The list set before stays, so an empty list and no list are different inputs.
    empty->setDataArray(std::nullopt);  // ignored
    EXPECT_TRUE(empty->dataArray().has_value());
}

TEST_F(ItemStripTest, EqualItemsShareTheInsetWidth) {
    auto s = strip();
    s->equalAssign = true;
    s->edgeInsets = UIEdgeInsets{0, 20, 0, 20};
    s->setDataArray(std::vector<std::string>{"全部", "一对一", "班课", "视频课"});
    EXPECT_EQ(s->contentView()->frame(), CGRectMake(20, 0, 280, 40));
    std::vector<CGFloat> xs;
    for (const auto& f : itemFrames(s)) {
        xs.push_back(f.origin.x);
        EXPECT_DOUBLE_EQ(f.size.width, 62.5);
    }
    EXPECT_EQ(xs, (std::vector<CGFloat>{0, 72.5, 145, 217.5}));
}

// The divider stands one gap after item 2, at 134 + 10 = 144, and is centred at (40 - 15) / 2 =
// 12.5. Item 3 then starts at 144 + 0.5 + 10 = 154.5, or at 144.5 when it is the last one.
TEST_F(ItemStripTest, TheDividerStandsBeforeItsItemWithAGapUnlessTheItemIsLast) {
    struct Case {
        std::vector<std::string> titles;
        CGFloat item3X;
    };
    // Items of two glyphs are 38 wide: item 2 ends at 134, the divider stands at 144.
    for (const Case& c : {Case{{"推荐", "语文", "数学", "英语", "物理"}, 154.5}, Case{{"推荐", "语文", "数学", "英语"}, 144.5}}) {
        SCOPED_TRACE(c.titles.size());
        auto s = strip();
        auto divider = make<UIView>(CGRectMake(0, 0, 0.5, 15));
        s->divideLineView = divider;
        s->divideLineIndex = 3;
        s->setDataArray(c.titles);
        EXPECT_EQ(divider->superview(), s->contentView());
        EXPECT_EQ(divider->frame(), CGRectMake(144, 12.5, 0.5, 15));
        EXPECT_DOUBLE_EQ(s->items[3]->frame().origin.x, c.item3X);
    }
}

// Ten items 80 wide (a five-glyph title + 10) after a left inset of 10: item 5's centre is at 500.
Ref<VXMulItemsScrollView> centreStrip(size_t count, long scrollMode) {
    // Item n starts at 10 + 90 × n in the strip and at 90 × n in the content view. Ten items make
    // a content 900 wide, six make 540.
    auto s = make<VXMulItemsScrollView>(CGRectMake(0, 0, 320, 40));
    s->edgeInsets = UIEdgeInsets{0, 10, 0, 0};
    s->scrollContentMode = scrollMode;
    s->setDataArray(std::vector<std::string>(count, "五个字标题"));
    return s;
}

// Centring item 5 asks for 500 - 160 = 340. Ten items allow up to 900 - 320 = 580, so it is
// reached; six allow just 540 - 320 = 220, and the offset stops there.
TEST_F(ItemStripTest, CentreModeBringsTheItemToTheMiddleAsFarAsTheContentReaches) {
    struct Case {
        size_t count;
        CGFloat offset;
    };
    for (const Case& c : {Case{10, 340}, Case{6, 220}}) {
        SCOPED_TRACE(c.count);
        auto s = centreStrip(c.count, UIViewContentModeCenter);
        // Confirms the centre of 500 on which the expected offsets rest; 40 is half an item.
        ASSERT_DOUBLE_EQ(s->convertRectFromView(s->items[5]->frame(), s->contentView()).origin.x + 40, 500);
        s->setSelectedIndex(5);
        EXPECT_DOUBLE_EQ(s->contentOffset().x, c.offset);
    }
}

// The steps depend on each other. After item 5 the strip shows 220…540, so item 1 at 100…180 is
// hidden on the left and the offset goes back to its left edge.
TEST_F(ItemStripTest, OtherModesScrollOnlyAsFarAsShowsTheItem) {
    auto s = centreStrip(10, UIViewContentModeLeft);
    s->setSelectedIndex(2);  // 190…270: fully visible
    EXPECT_DOUBLE_EQ(s->contentOffset().x, 0);
    s->setSelectedIndex(5);  // 460…540
    EXPECT_DOUBLE_EQ(s->contentOffset().x, 540 - 320);
    s->setSelectedIndex(1);  // 100…180: back to its left edge
    EXPECT_DOUBLE_EQ(s->contentOffset().x, 100);
}

// A tap reports a change of item, while a call reports even the item already selected unless its
// events argument is false. An index beyond the items is stored but not reported, and the default
// selection changes neither the index nor the report when the items are already built.
TEST_F(ItemStripTest, SelectionsReportAsTheirOperationSays) {
    struct Case {
        const char* name;
        std::function<void(ItemStripTest&, const Ref<VXMulItemsScrollView>&)> act;
        // The indexes reported through the block, in order; an empty list means it must stay
        // silent.
        std::vector<unsigned long> told;
        unsigned long index;
    };
    const std::vector<Case> cases{
        {"tap on another item", [](auto& t, auto& s) { t.tapView(s->items[2]); }, {2}, 2},
        {"tap on the selected item", [](auto& t, auto& s) { t.tapView(s->items[0]); }, {}, 0},
        {"call with the selected item", [](auto&, auto& s) { s->setSelectedIndex(0); }, {0}, 0},
        {"call animated", [](auto&, auto& s) { s->setSelectedIndex(3, true); }, {3}, 3},
        {"events off", [](auto&, auto& s) { s->setSelectedIndex(1, false, false); }, {}, 1},
        {"index beyond the items", [](auto&, auto& s) { s->setSelectedIndex(9); }, {}, 9},
        {"default selection", [](auto&, auto& s) { s->setDefaultSelectedIndex(2); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = host(strip());
        s->setDataArray(std::vector<std::string>{"推荐", "语文", "数学", "英语"});
        std::vector<unsigned long> told;
        s->itemSelectedActionBlock = [&](unsigned long i) { told.push_back(i); };
        c.act(*this, s);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(s->selectedIndex(), c.index);
        // Every case hosts a strip of its own, so the old one is taken away before the next is
        // added.
        s->removeFromSuperview();
    }
}

// The mark sits in the content view, where item 5 starts at 5 × 90 = 450 and item 7 at 7 × 90 =
// 630. Its frame has the final value at once; the layer animation just shows the way there.
TEST_F(ItemStripTest, AnAnimatedSelectionMovesTheMarkOverItsIntervalAndAlwaysScrollsAnimated) {
    auto s = centreStrip(10, UIViewContentModeCenter);
    s->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    s->setSelectedIndex(5, true);
    auto move = s->markView()->layer()->animationForKey("position");
    ASSERT_TRUE(move);
    EXPECT_DOUBLE_EQ(move->duration, 0.15);
    EXPECT_DOUBLE_EQ(s->markView()->frame().origin.x, 450);  // the model value at once

    // Without animation the mark jumps, but the scroll is still an animated one.
    struct Ends : UIScrollViewDelegate {
        int count = 0;
        void scrollViewDidEndScrollingAnimation(const Ref<UIScrollView>&) override { ++count; }
    };
    auto ends = std::make_shared<Ends>();
    s->setDelegate(ends);
    advance(0.5);
    // Time has passed for the first selection's scroll, and the count starts again from zero, so
    // the one end expected below belongs to the second selection.
    ends->count = 0;
    // Centring item 7 asks for 680 - 160 = 520, away from the 340 of item 5, so there is a
    // distance to scroll.
    s->setSelectedIndex(7, false);
    EXPECT_DOUBLE_EQ(s->markView()->frame().origin.x, 630);
    advance(UIScrollView::kScrollAnimationDuration);
    EXPECT_EQ(ends->count, 1);
}

// The index is out of range, so the old item keeps its selected look and the mark stays under it.
TEST_F(ItemStripTest, AnIndexBeyondTheItemsMovesNothing) {
    auto s = strip();
    s->setDataArray(std::vector<std::string>{"推荐", "语文"});
    s->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    s->setSelectedIndex(1);
    CGRect mark = s->markView()->frame();
    s->setSelectedIndex(5);
    EXPECT_EQ(s->markView()->frame(), mark);
    EXPECT_TRUE(s->items[1]->isSelected());
}

// The frame given to the mark supplies its height; the width of 0 is replaced by the build. In a
// strip 40 high a mark of 4 lies at y 36 at the bottom, 0 at the top and (40 - 4) / 2 = 18 in the
// centre.
TEST_F(ItemStripTest, TheMarkFollowsItsModeAndFit) {
    // Item 1 is "语文" at x 48, 38 wide and 40 high; fitted, the mark is 14 × 2 + 10 = 38 (no
    // inset) for it, and for the three-glyph item 2 (x 96, 52 wide) 52.
    struct Case {
        long mode;
        bool fit;
        CGRect expected;
    };
    const std::vector<Case> cases{
        {UIViewContentModeBottom, false, CGRectMake(48, 36, 38, 4)}, {UIViewContentModeTop, false, CGRectMake(48, 0, 38, 4)},
        {UIViewContentModeCenter, false, CGRectMake(48, 18, 38, 4)}, {UIViewContentModeBottom, true, CGRectMake(48, 36, 38, 4)},
        {UIViewContentModeLeft, false, CGRectMake(0, 36, 38, 4)},  // left where the build put it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        auto s = strip();
        s->markView()->setFrame(CGRectMake(0, 0, 0, 4));
        s->markViewContentMode = c.mode;
        s->markViewFitContent = c.fit;
        s->setDataArray(std::vector<std::string>{"推荐", "语文", "物理课"});
        // The build ignores the mode, so every case starts from the same place and the change
        // after it comes from the selection alone.
        EXPECT_EQ(s->markView()->frame(), CGRectMake(0, 36, 38, 4));  // the build: bottom, item-wide
        s->setSelectedIndex(1);
        EXPECT_EQ(s->markView()->frame(), c.expected);
    }
    // A fitted mark is never wider than a narrow item and centres in a wide one.
    auto s = strip();
    s->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    s->markViewFitContent = true;
    s->equalAssign = true;
    s->setDataArray(std::vector<std::string>{"语文", "一二三四五六七八九十一二三四五六七八九十一二三"});
    // Two equal items share 320 - 10 = 310 points, so the second starts at 155 + 10 = 165. Its 23
    // glyphs would need 23 × 14 + 10 = 332, and the mark is held to the item's 155.
    s->setSelectedIndex(0);  // items 155 wide; title 28 + 10
    EXPECT_EQ(s->markView()->frame(), CGRectMake((155 - 38) / 2.0, 38, 38, 2));
    s->setSelectedIndex(1);
    EXPECT_EQ(s->markView()->frame(), CGRectMake(165, 38, 155, 2));
}

// Both lists have four items, so index 3 would still be valid after the second build; the return
// to 0 comes from rebuilding, not from a range check.
TEST_F(ItemStripTest, ARebuildStartsOnTheFirstItemButTheFirstBuildKeepsAnEarlierIndex) {
    auto s = strip();
    s->markView()->setFrame(CGRectMake(0, 0, 0, 2));
    s->setSelectedIndex(2);  // no items yet: stored only
    s->setDataArray(std::vector<std::string>{"推荐", "语文", "数学", "英语"});
    EXPECT_EQ(s->selectedIndex(), 2u);
    EXPECT_TRUE(s->items[2]->isSelected());
    s->setSelectedIndex(3);
    s->setDataArray(std::vector<std::string>{"全部", "直播", "回放", "试听"});
    EXPECT_EQ(s->selectedIndex(), 0u);
    EXPECT_TRUE(s->items[0]->isSelected());
    EXPECT_EQ(s->markView()->frame(), CGRectMake(0, 38, 38, 2));
}

// Two events are expected: the repeated call for item 0 and the first tap on item 2. The selection
// made before counting starts, the tap on the item already selected and the call with events off
// add none.
TEST_F(ItemStripTest, StyleThreeBarSendsValueChangedForEveryReportedSelection) {
    auto bar = host(make<VXSegmentStyle3ScrollView>(CGRectMake(0, 0, 320, 40)));
    auto s = bar->scrollView();
    s->divideLineIndex = 1;
    s->highLightIndexArray = {0};
    s->setDataArray(std::vector<std::string>{"附近", "语文", "数学", "英语"});
    s->setSelectedIndex(0, false);
    auto events = countValueChanged(bar);
    s->setSelectedIndex(0, false);  // the same item again: sent again
    tapView(s->items[2]);
    tapView(s->items[2]);  // a tap on the selected item: nothing
    s->setSelectedIndex(1, false, false);
    EXPECT_EQ(events->count, 2);
    EXPECT_EQ(s->selectedIndex(), 1u);

    EXPECT_EQ(s->markView()->frame().size.height, 23);
    EXPECT_TRUE(s->markView()->image()->isResizable());
    // Item 0 is in the highlight list and takes the highlight colour for its normal state; item 1
    // is not and keeps the ordinary one.
    EXPECT_TRUE(UIColorEqual(s->items[0]->titleColorForState(UIControlStateNormal), s->highLightNormalTitleColor));
    EXPECT_TRUE(UIColorEqual(s->items[1]->titleColorForState(UIControlStateNormal), s->normalTitleColor));
    EXPECT_EQ(s->divideLineView->superview(), s->contentView());
    EXPECT_DOUBLE_EQ(s->divideLineView->frame().size.height, 15);
}

// Near an end the fade's alpha is the distance from that end divided by 40: 20 / 40 = 0.5 on the
// left, 30 / 40 = 0.75 on the right. Some positions leave the alpha as it was, so the expected
// values depend on the order of the scrolls.
TEST_F(ItemStripTest, StyleThreeFadesFollowTheScrollPosition) {
    auto bar = make<VXSegmentStyle3ScrollView>(CGRectMake(0, 0, 320, 40));
    auto s = bar->scrollView();
    s->setDataArray(std::vector<std::string>(12, "四个字的"));
    const CGFloat C = s->contentSize().width, W = 320;
    // With more than 200 points of travel, the offset of 100 is still over 100 points from the
    // right end, so the checks of one side do not disturb the other.
    ASSERT_GT(C, W + 200);
    auto left = bar->leftGradientView(), right = bar->rightGradientView();
    EXPECT_EQ(right->frame(), CGRectMake(280, 0, 40, 40));
    EXPECT_FALSE(left->userInteractionEnabled);
    EXPECT_DOUBLE_EQ(left->alpha(), 0);  // the strip rests at its left end
    EXPECT_DOUBLE_EQ(right->alpha(), 1);

    s->setContentOffset(CGPointMake(20, 0));
    EXPECT_DOUBLE_EQ(left->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(right->alpha(), 1);  // far from the right end: kept
    s->setContentOffset(CGPointMake(100, 0));
    EXPECT_DOUBLE_EQ(left->alpha(), 0.5);  // beyond 60: kept
    s->setContentOffset(CGPointMake(C - W - 30, 0));
    EXPECT_DOUBLE_EQ(right->alpha(), 0.75);
    s->setContentOffset(CGPointMake(C - W, 0));
    EXPECT_DOUBLE_EQ(right->alpha(), 0.75);  // at the end: kept

    // The test's own reference keeps the strip alive after the bar is gone. Scrolling it
    // afterwards must not reach the destroyed bar, hence the check that no observer is left.
    bar.reset();  // the bar goes away and stops observing
    EXPECT_EQ(s->contentOffsetKVO.observerCount(), 0u);
    s->setContentOffset(CGPointMake(0, 0));
}

// The bar as its owners build it, the first item selected before any scroll: its pill is
// orange to its left end, not faded into white by the left edge's fade.
TEST_F(ItemStripTest, StyleThreeBarShowsTheFirstPillWholeBeforeAnyScroll) {
    auto bar = make<VXSegmentStyle3ScrollView>(CGRectMake(0, 0, 320, 40));
    auto s = bar->scrollView();
    s->setDataArray(std::vector<std::string>{"推荐", "今天", "明天", "数学", "英语", "物理", "化学", "钢琴"});
    // With no animation and no event, the pill is at its final place when the bar is drawn.
    s->setSelectedIndex(0, false, false);
    auto image = ViewRenderer::renderView(bar, 1);
    ASSERT_TRUE(image);
    // The pill's frame is in content view coordinates and is converted to those of the strip
    // before pixels are picked from it.
    const CGRect pill = s->convertRectFromView(s->markView()->frame(), s->contentView());
    // The samples lie 12 points in from both ends; a width over 30 keeps them in order and apart.
    ASSERT_GT(pill.size.width, 30);
    // Above the title, past the rounded end: where the fade was darkest over the pill.
    const int y = static_cast<int>(pill.origin.y) + 2;
    for (int x : {static_cast<int>(pill.origin.x) + 12, static_cast<int>(CGRectGetMaxX(pill)) - 12}) {
        const uint32_t p = image->pixelAt(x, y);
        EXPECT_GE((p >> 16) & 0xFF, 0xE0u) << x << std::hex << " " << p;
        // White mixed into orange shows first in the blue part, which is low in the pure colour,
        // so a low limit on blue catches a fade.
        EXPECT_LE(p & 0xFF, 0x40u) << x << std::hex << " " << p;  // no white mixed in
    }
}

// The answer is yes when the offset is 0 or less, the first recogniser is a pan and the second is
// a screen-edge pan. An edge pan is itself a pan, so the pair of two edge pans passes, while the
// pair with the edge pan first and a plain pan second does not.
TEST_F(ItemStripTest, ScrollContentViewLetsTheEdgeSwipeRunOnlyAtTheLeftEnd) {
    auto view = make<VXScrollContentView>(CGRectMake(0, 0, 320, 400));
    view->setContentSize(CGSizeMake(960, 400));
    auto pan = view->panGestureRecognizer();
    // The delegate is held as a pointer to its interface, so the view is cast to that same base
    // before the addresses are compared.
    EXPECT_EQ(pan->delegate.lock().get(), static_cast<UIGestureRecognizerDelegate*>(view.get()));
    auto edge = make<UIScreenEdgePanGestureRecognizer>();
    auto otherPan = make<UIPanGestureRecognizer>();
    auto tapRecognizer = make<UITapGestureRecognizer>();
    struct Case {
        CGFloat offset;
        Ref<UIGestureRecognizer> first, second;
        bool yes;
    };
    // An offset of -12 is the strip pulled past its left end and counts as being there; a single
    // point to the right already refuses the swipe.
    const std::vector<Case> cases{
        {0, pan, edge, true},  {-12, pan, edge, true},    {1, pan, edge, false},           {0, otherPan, edge, true},
        {0, edge, edge, true}, {0, pan, otherPan, false}, {0, tapRecognizer, edge, false}, {0, edge, pan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        view->setContentOffset(CGPointMake(c.offset, 0));
        EXPECT_EQ(view->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(c.first, c.second), c.yes);
        EXPECT_EQ(view->gestureRecognizer_shouldBeRequiredToFailByGestureRecognizer(c.first, c.second), c.yes);
        EXPECT_EQ(view->gestureRecognizer_shouldRequireFailureOfGestureRecognizer(c.first, c.second), c.yes);
    }
}

}  // namespace
