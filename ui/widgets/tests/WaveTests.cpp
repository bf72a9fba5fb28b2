/*
 * Checks the staggered entrance of table rows and the minimum content height of a table and a
 * grid. One data source feeds both kinds of view, and the fixture lays out a table of eight rows
 * before each test. The wave tests start an animation, move time on with advance, and read back
 * which cells are shown and which animations sit on their layers. In a reload the first row has
 * started by 0.1 s and each further row follows 0.08 s later.
 */
#include <gtest/gtest.h>

#include "platform/uikit/animation/CAAnimation.h"
#include "platform/uikit/drawing/CALayer.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/categories/UITableView+Wave.h"
#include "ui/widgets/scrolling/VXCollectionViewFlowLayout.h"
#include "ui/widgets/scrolling/VXTableView.h"

namespace {
// Table and grid share one count, so a test changes both at once. The reloads counter rises
// whenever the table asks for its row count, which makes a reload visible even when there are no
// rows.
class Rows : public NSObject, public UITableViewDataSource, public UICollectionViewDataSource {
public:
    long count = 0;
    long reloads = 0;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override {
        ++reloads;
        return count;
    }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        return t->dequeueReusableCellWithIdentifier("Cell", p);
    }
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) override { return count; }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& v,
                                                                    const NSIndexPath& p) override {
        return v->dequeueReusableCellWithReuseIdentifier("Cell", p);
    }
};

// 320 × 220 with 44-pt rows: rows 0-4 are visible.
class WaveTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        rows = make<Rows>();
        rows->count = 8;
        table = make<VXTableView>(CGRectMake(0, 0, 320, 220));
        table->registerClass<UITableViewCell>("Cell");
        table->setDataSource(rows);
        table->reloadData();
        // Cells exist only once the table has been laid out, and the tests look them up straight
        // away.
        table->layoutIfNeeded();
    }
    // The row has to be on screen: UIKit returns null for other rows, and the callers use the
    // result unchecked.
    Ref<UITableViewCell> cell(long row) { return table->cellForRowAtIndexPath(NSIndexPath(row, 0)); }
    // Rows whose entrance has started: shown, with one animation group.
    std::vector<long> entered() {
        // The result is in row order, not in order of entrance, so {1, 3} can also mean that row 3
        // came first.
        std::vector<long> out;
        for (long r = 0; r < 5; ++r)
            if (!cell(r)->isHidden() && !cell(r)->layer()->animationKeys().empty()) out.push_back(r);
        return out;
    }
    Ref<Rows> rows;
    Ref<VXTableView> table;
};

TEST_F(WaveTest, VisibleRowsEnterOneAfterAnother) {
    UITableView_Wave::reloadDataAnimateWithWave(table, 1);
    // The table itself is hidden during the reload and is back by the time row 0 starts.
    EXPECT_TRUE(table->isHidden());
    advance(0.1);
    EXPECT_FALSE(table->isHidden());
    EXPECT_EQ(entered(), (std::vector<long>{0}));
    EXPECT_TRUE(cell(1)->isHidden());
    advance(0.08);
    EXPECT_EQ(entered(), (std::vector<long>{0, 1}));
    // Rows 2, 3 and 4 follow 0.08 s apart, so the last one starts by 0.1 + 4 × 0.08 = 0.42 s.
    advance(0.08 * 3);
    EXPECT_EQ(entered(), (std::vector<long>{0, 1, 2, 3, 4}));

    auto c = cell(2);
    ASSERT_EQ(c->layer()->animationKeys().size(), 1u);
    auto group = std::dynamic_pointer_cast<CAAnimationGroup>(c->layer()->animationForKey(c->layer()->animationKeys()[0]));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->duration, 0.5);
    // A group that stays on its layer holds its final values, and it is also why entered() still
    // counts rows whose entrance is over.
    EXPECT_FALSE(group->removedOnCompletion);
    EXPECT_EQ(group->fillMode, kCAFillModeForwards);
    ASSERT_EQ(group->animations.size(), 2u);
    auto slide = std::dynamic_pointer_cast<CAKeyframeAnimation>(group->animations[0]);
    ASSERT_TRUE(slide);
    // Of the 0.5 s, the slide in takes 0.4 s; the swing back and the settling take 0.05 s each.
    EXPECT_EQ(slide->keyTimes, (std::vector<double>{0, 0.8, 0.9, 1.0}));
    CGPoint centre = c->center();
    ASSERT_EQ(slide->values.size(), 4u);
    EXPECT_EQ(std::get<CGPoint>(slide->values[0]), CGPointMake(320, centre.y));  // absolute, d × w
    // The cell runs 8 pt past its centre, swings back to 4 pt on the other side, then comes to
    // rest.
    EXPECT_EQ(std::get<CGPoint>(slide->values[1]), CGPointMake(centre.x - 8, centre.y));
    EXPECT_EQ(std::get<CGPoint>(slide->values[2]), CGPointMake(centre.x + 4, centre.y));
    EXPECT_EQ(std::get<CGPoint>(slide->values[3]), centre);
    auto fade = std::dynamic_pointer_cast<CABasicAnimation>(group->animations[1]);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->keyPath, "opacity");
    EXPECT_EQ(std::get<double>(fade->fromValue), 0);

    // From the left the slide starts at -w.
    UITableView_Wave::animationStart(table, NSIndexPath(2, 0), -1);
    // The group from the first entrance is still on the layer, so the new one is read from the end
    // of the key list.
    auto keys = c->layer()->animationKeys();
    auto left = std::dynamic_pointer_cast<CAAnimationGroup>(c->layer()->animationForKey(keys.back()));
    EXPECT_EQ(std::get<CGPoint>(std::dynamic_pointer_cast<CAKeyframeAnimation>(left->animations[0])->values[0]).x, -320);
}

TEST_F(WaveTest, ASecondWaveCancelsThePendingStartsOfTheFirst) {
    // Entrances stay on the layers (not removed on completion), so count them over the cells.
    auto entrances = [&] {
        size_t n = 0;
        for (auto& c : table->visibleCells()) n += c->layer()->animationKeys().size();
        return n;
    };
    UITableView_Wave::reloadDataAnimateWithWave(table, 1);
    advance(0.1);  // row 0 of the first wave has started; rows 1-4 wait
    EXPECT_EQ(entrances(), 1u);
    UITableView_Wave::reloadDataAnimateWithWave(table, 1);
    advance(0.09);  // past the first wave's row-1 and row-2 starts, inside the second transition
    // Row 1 of the first wave was due by 0.18 s and the clock now stands at 0.19 s, so a start
    // that survived would make this 2.
    EXPECT_EQ(entrances(), 1u);
    // This brings the time since the second call to 0.42 s, when its last row is due.
    advance(0.01 + 0.08 * 4);
    EXPECT_EQ(entered(), (std::vector<long>{0, 1, 2, 3, 4}));
    // A start left over from the first wave would show up here as a second group on a cell.
    for (long r = 0; r < 5; ++r) EXPECT_EQ(cell(r)->layer()->animationKeys().size(), 1u) << r;
}

TEST_F(WaveTest, EmptyTableReloadsAndSchedulesNothing) {
    rows->count = 0;
    long before = rows->reloads;
    UITableView_Wave::reloadDataAnimateWithWave(table, 1);
    advance(1);
    // Only a rise is checked, since one reload may ask for the row count more than once.
    EXPECT_GT(rows->reloads, before);
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(table->indexPathsForVisibleRows().empty());
}

TEST_F(WaveTest, InsertedRowsEnterInTheOrderGiven) {
    // The data source has to hold the new rows before the insert, because UIKit compares the
    // counts: 8 + 2 = 10.
    rows->count = 10;
    UITableView_Wave::insertRowsAtIndexPaths(table, {NSIndexPath(3, 0), NSIndexPath(1, 0)}, 1);
    ASSERT_FALSE(table->recordedUpdates.empty());
    // The table's own insertion effect is off, which leaves the wave as the only movement.
    EXPECT_EQ(table->recordedUpdates.back().animation, UITableViewRowAnimationNone);
    // No time has to pass for the first index given; advancing by 0 runs what is already due.
    advance(0);
    EXPECT_EQ(entered(), (std::vector<long>{3}));
    EXPECT_TRUE(cell(1)->isHidden());
    advance(0.08);
    EXPECT_EQ(entered(), (std::vector<long>{1, 3}));
    EXPECT_FALSE(cell(0)->isHidden());  // not inserted, not touched
}

TEST_F(WaveTest, MinHeightRaisesOnlyShortContent) {
    rows->count = 3;  // 132 pt of rows
    auto layout = make<VXCollectionViewFlowLayout>();
    layout->itemSize = CGSizeMake(100, 100);
    auto grid = make<UICollectionView>(CGRectMake(0, 0, 320, 480), layout);
    grid->registerClass<UICollectionViewCell>("Cell");
    grid->setDataSource(rows);  // 3 items of 100 in one line: 100 pt
    struct Case {
        double minHeight;
        CGFloat table, grid;
    };
    // Zero and negative minimums change nothing. 132 equals the table's own height but raises the
    // grid from 100; 100 equals the grid's height and is below the table's; 300 raises both.
    for (const Case& c : {Case{0, 132, 100}, Case{-5, 132, 100}, Case{132, 132, 132}, Case{300, 300, 300}, Case{100, 132, 100}}) {
        SCOPED_TRACE(c.minHeight);
        table->minHeight = c.minHeight;
        table->reloadData();
        table->layoutIfNeeded();
        EXPECT_EQ(table->contentSize(), CGSizeMake(320, c.table));
        layout->minHeight = c.minHeight;
        grid->reloadData();
        grid->layoutIfNeeded();
        EXPECT_EQ(layout->collectionViewContentSize(), CGSizeMake(320, c.grid));
    }
    // A minimum set after the table measured its rows shows at once, through the platform type.
    table->minHeight = 0;
    table->reloadData();
    table->layoutIfNeeded();
    table->minHeight = 250;
    // The three rows need 132 pt, so the minimum of 250 decides the height, and the width stays at
    // the table's 320.
    EXPECT_EQ(std::static_pointer_cast<UIScrollView>(table)->contentSize(), CGSizeMake(320, 250));
}
}  // namespace
