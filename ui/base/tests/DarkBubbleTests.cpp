// The dark bubble over a host view: where it grows from, what a touch on it does, its
// two-step dismissal on the clock, and its list form.

#include <gtest/gtest.h>

#include "platform/uikit/animation/CAAnimation.h"
#include "ui/base/popups/BlackCornerPopView.h"
#include "ui/base/popups/ShowDataListCell.h"
#include "ui/base/popups/ShowDataListStyleView.h"
#include "ui/base/tests/ScreenTest.h"

namespace {

// Records the rows picked and the list that reported them, so a test can check both arguments of
// the delegate call.
class Picker : public NSObject, public ShowDataListStyleViewDelegate {
public:
    std::vector<long> picked;
    Ref<ShowDataListStyleView> from;
    void selected_AtIndexPath(const Ref<ShowDataListStyleView>& view, const NSIndexPath& indexPath) override {
        picked.push_back(indexPath.row);
        from = view;
    }
};

class DarkBubbleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        host = make<UIViewController>();
        showWindow(host);
    }
    // Converting to a null view gives window coordinates, the ones tapAt is fed with here.
    CGPoint inWindow(CGPoint p) const { return host->view()->convertPointToView(p, nullptr); }
    // Gives null when the layer has no animation under this key or one of another type, so callers
    // assert on it before reading its values.
    static Ref<CABasicAnimation> scaleOf(const Ref<UIView>& v) {
        return std::dynamic_pointer_cast<CABasicAnimation>(v->layer()->animationForKey("animateTransform"));
    }
    Ref<UIViewController> host;
};

TEST_F(DarkBubbleTest, BubbleGrowsFromTheArrowTipAndKeepsItsFrame) {
    // The bubble's frame and the arrow's place as a fraction of the width: 0.5 of 120 gives the
    // distance of 60 checked below.
    auto pop = make<BlackCornerPopView>(CGRectMake(100, 80, 120, 100), 0.5);
    auto content = make<UIView>(CGRectMake(0, 0, 120, 90));
    pop->setContentView(nullptr);
    EXPECT_TRUE(pop->contentView()) << "nil keeps the default content view";
    pop->setContentView(content);
    pop->showInView(host->view());
    EXPECT_EQ(pop->superview(), host->view());
    // The view itself covers the whole host, which lets it receive touches outside the bubble. The
    // frame passed at creation goes to backView.
    EXPECT_EQ(pop->frame(), host->view()->bounds());
    EXPECT_EQ(pop->backView()->frame(), CGRectMake(100, 80, 120, 100));
    EXPECT_EQ(pop->backView()->distance, 60);
    EXPECT_FLOAT_EQ(pop->backView()->alpha(), 0.8);
    // The content starts 10 pt below the bubble's top, 80 + 10 = 90, and its height of 90 fills
    // the rest of the 100 pt.
    EXPECT_EQ(content->frame(), CGRectMake(100, 90, 120, 90));
    for (const Ref<UIView>& v : {Ref<UIView>(pop->backView()), content}) {
        // Scaling works around the anchor point, so it is moved to the middle of the top edge. The
        // layer position has to move with it, to x 100 + 60 = 160 and the view's own top, or the
        // frame would jump.
        EXPECT_EQ(v->layer()->anchorPoint(), (CGPoint{0.5, 0}));
        EXPECT_EQ(v->layer()->position(), (CGPoint{160, v->frame().origin.y}));
        auto grow = scaleOf(v);
        ASSERT_TRUE(grow);
        EXPECT_EQ(grow->keyPath, "transform.scale");
        EXPECT_EQ(std::get<double>(grow->fromValue), 0.01);
        EXPECT_EQ(std::get<double>(grow->toValue), 1.0);
        EXPECT_DOUBLE_EQ(grow->duration, 0.2);
    }
}

TEST_F(DarkBubbleTest, TouchOutsideOrOnTheEdgeDismissesAndTheOverlayGoesAfterTheAnimation) {
    struct Case {
        CGPoint touch;  // in the host view
        bool dismisses;
    };
    // The bubble spans x 100 to 220 and y 80 to 180. The first touch is well inside; the next two
    // lie exactly on its left and top edges, which count as outside; the last misses it
    // altogether.
    for (const auto& c : {Case{{160, 130}, false}, Case{{100, 130}, true}, Case{{160, 80}, true}, Case{{20, 20}, true}}) {
        SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y);
        auto pop = make<BlackCornerPopView>(CGRectMake(100, 80, 120, 100), 0.5);
        pop->showInView(host->view());
        tapAt(inWindow(c.touch));  // the finger stays down 0.05 s
        auto shrink = scaleOf(pop->backView());
        ASSERT_TRUE(shrink);
        // A dismissing touch swaps the growth animation for one that ends at 0.03. Otherwise the
        // animation found is still the opening one, ending at 1.0.
        EXPECT_EQ(std::get<double>(shrink->toValue), c.dismisses ? 0.03 : 1.0);
        // The tap has used 0.05 s, so this brings the clock to 0.23 s and the next step to 0.25 s,
        // one on each side of the removal.
        advance(0.18);
        EXPECT_TRUE(pop->superview()) << "still there just before 0.24 s";
        advance(0.02);
        EXPECT_EQ(pop->superview() == nullptr, c.dismisses);
        // Clears away the bubble that was not dismissed, so it cannot take the next case's tap.
        pop->removeFromSuperview();
    }
}

TEST_F(DarkBubbleTest, ListRowsCarryTheirDataAndPickingOneTellsTheDelegateAndCloses) {
    auto list = make<ShowDataListStyleView>(CGRectMake(100, 80, 120, 160), 0.5);
    auto picker = make<Picker>();
    list->setDelegate(picker);
    // The third entry has no url, so a row must also cope with a missing picture name.
    list->setDataArray(Json::array({Json{{"url", "ic_search_teacher"}, {"name", "老师"}},
                                    Json{{"url", "ic_search_course"}, {"name", "课程"}}, Json{{"name", "机构"}}}));
    list->showInView(host->view());
    layout();
    // Three rows of 44 pt need 132 pt and fit in the 145 pt table, which does not scroll.
    EXPECT_EQ(list->tableView->frame(), CGRectMake(0, 0, 120, 145));
    EXPECT_FALSE(list->tableView->scrollEnabled);
    ASSERT_EQ(list->tableView->numberOfRowsInSection(0), 3);
    for (long row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<ShowDataListCell>(
            list->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->frame().size.height, 44);
        // Separator lines go between rows, so the last row has none.
        EXPECT_EQ(cell->lineView()->superview() != nullptr, row < 2) << row;
    }
    // One tap has two effects: the delegate hears row 1 and the list that sent it at once, and the
    // list leaves its host after the closing animation.
    ASSERT_TRUE(list->tableView->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    EXPECT_EQ(picker->picked, std::vector<long>{1});
    EXPECT_EQ(picker->from, list);
    advance(0.25);
    EXPECT_FALSE(list->superview());
}

TEST_F(DarkBubbleTest, ListClosesWithoutADelegateAndAnEmptyListStillDismissesOutside) {
    auto list = make<ShowDataListStyleView>(CGRectMake(100, 80, 120, 160), 0.5);
    list->setDataArray(Json::array({Json{{"name", "老师"}}}));
    list->showInView(host->view());
    layout();
    // No delegate is set here; picking a row must still close the list.
    ASSERT_TRUE(list->tableView->userTapRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    advance(0.25);
    EXPECT_FALSE(list->superview());

    // An empty array gives a table with no rows, so a touch outside is the way out that is tested.
    // The tap at (10, 400) lies clear of the bubble, which ends at x 220 and y 240.
    auto empty = make<ShowDataListStyleView>(CGRectMake(100, 80, 120, 160), 0.5);
    empty->setDataArray(Json::array());
    empty->showInView(host->view());
    EXPECT_EQ(empty->tableView->numberOfRowsInSection(0), 0);
    tapAt(inWindow({10, 400}));
    advance(0.25);
    EXPECT_FALSE(empty->superview());
}

}  // namespace
