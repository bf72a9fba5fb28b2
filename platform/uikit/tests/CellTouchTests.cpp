// A finger on a cell: the touch that lifts inside a table or collection cell taps the row or
// item of the view that holds it, as the harness's own row tap does; a touch a recogniser took,
// a cell that takes no touches and a touch dragged off the cell tap nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Data source and delegate in one object: it answers four rows and writes each selection callback
// to log in the order it arrives, so a test can compare the whole sequence. Recogniser taps are
// counted apart in tapsSeen and leave log alone, which lets a test show that a touch arrived and
// yet selected no row.
class Rows : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> log;
    long tapsSeen = 0;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 4; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        auto cell = t->dequeueReusableCellWithIdentifier("Cell", p);
        cell->textLabel()->setText("row " + std::to_string(p.row));
        return cell;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didSelect " + std::to_string(p.row));
    }
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didDeselect " + std::to_string(p.row));
    }
    void recognised() { ++tapsSeen; }
};

class TableViewTouchTest : public UIKitTest {
protected:
    // The cell class is registered before the data source is set, since the data source dequeues
    // by the identifier "Cell". layout() comes last so that the rows have cells by the time a test
    // asks for one.
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        rows = make<Rows>();
        auto controller = make<UIViewController>();
        table = make<UITableView>(CGRectMake(0, 0, 320, 400));
        table->registerClass<UITableViewCell>("Cell");
        table->setDataSource(rows);
        table->setDelegate(rows);
        controller->view()->addSubview(table);
        showWindow(controller);
        layout();
    }
    // Looks the cell up again on each call, so a test sees the cell that holds the row now and not
    // one kept from before a layout.
    Ref<UITableViewCell> cell(long row) { return table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)); }
    Ref<Rows> rows;
    Ref<UITableView> table;
};

TEST_F(TableViewTouchTest, ATapOnARowsLabelSelectsTheRowThroughTheDelegate) {
    // The first touch lands on a label inside the cell and the second on the cell itself; both
    // must end as a tap on the row.
    tap(cell(1)->textLabel());
    tap(cell(2));
    // One row is selected at a time: choosing row 2 first takes the selection from row 1, so the
    // deselect callback stands between the two selects.
    EXPECT_EQ(rows->log, (std::vector<std::string>{"didSelect 1", "didDeselect 1", "didSelect 2"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath::indexPathForRow(2, 0));
    EXPECT_TRUE(cell(2)->isSelected());
}

// The three cases share one table, and the recogniser and the cleared flag stay on their cells
// after a round. Each case therefore uses its own row, 0, 1 or 2, and only the log is emptied
// between them.
TEST_F(TableViewTouchTest, TouchesTakenElsewhereSelectNothing) {
    enum Kind { kRecogniserTookIt, kCellTakesNoTouches, kFingerSlidOff };
    for (Kind kind : {kRecogniserTookIt, kCellTakesNoTouches, kFingerSlidOff}) {
        SCOPED_TRACE(kind);
        rows->log.clear();
        if (kind == kRecogniserTookIt) {
            cell(0)->addGestureRecognizer(make<UITapGestureRecognizer>(rows, &Rows::recognised));
            tap(cell(0)->textLabel());
            // Proves that the touch reached the recogniser; without this, an empty log could also
            // mean that the tap missed the cell.
            EXPECT_EQ(rows->tapsSeen, 1);
        } else if (kind == kCellTakesNoTouches) {
            cell(1)->userInteractionEnabled = false;
            tap(cell(1));
        } else {
            // The nullptr asks for window coordinates. From x 160 the finger goes 400 to the
            // right, to 560, well past the table's width of 320, while y stays the same so that
            // the drag does not run along the rows.
            CGPoint from = cell(2)->convertPointToView({160, 22}, nullptr);
            drag(from, {from.x + 400, from.y}, 4);
        }
        EXPECT_TRUE(rows->log.empty());
        // The selection itself is checked too, because a row selected without a delegate call
        // would leave the log empty.
        EXPECT_FALSE(table->indexPathForSelectedRow().has_value());
    }
}

class Items : public NSObject, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    std::vector<std::string> log;
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long) override { return 6; }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& v,
                                                                    const NSIndexPath& p) override {
        auto cell = v->dequeueReusableCellWithReuseIdentifier("Cell", p);
        // A reused cell comes back with its label, so one is added only when the content view is
        // empty; otherwise labels would pile up. The tap test relies on this label being the first
        // subview.
        if (cell->contentView()->subviews().empty()) cell->contentView()->addSubview(make<UILabel>(CGRectMake(10, 10, 60, 20)));
        return cell;
    }
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) override {
        log.push_back("didSelect " + std::to_string(p.item));
    }
    void collectionView_didDeselectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) override {
        log.push_back("didDeselect " + std::to_string(p.item));
    }
};

class CollectionCellTouchTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        items = make<Items>();
        auto flow = make<UICollectionViewFlowLayout>();
        // Even at two items a line, six items of 100 need three lines, 320 points with 10 between
        // them, so they fit in the grid's height of 400 and each one has a cell to tap.
        flow->itemSize = CGSizeMake(100, 100);
        grid = make<UICollectionView>(CGRectMake(0, 0, 320, 400), flow);
        grid->registerClass<UICollectionViewCell>("Cell");
        grid->setDataSource(items);
        grid->setDelegate(items);
        auto controller = make<UIViewController>();
        controller->view()->addSubview(grid);
        showWindow(controller);
        layout();
    }
    Ref<UICollectionViewCell> cell(long item) { return grid->cellForItemAtIndexPath(NSIndexPath(item, 0)); }
    Ref<Items> items;
    Ref<UICollectionView> grid;
};

TEST_F(CollectionCellTouchTest, ATapOnAnItemSelectsItThroughTheDelegate) {
    tap(cell(1)->contentView()->subviews().front());
    tap(cell(4));
    EXPECT_EQ(items->log, (std::vector<std::string>{"didSelect 1", "didDeselect 1", "didSelect 4"}));
    EXPECT_TRUE(cell(4)->isSelected());
    EXPECT_FALSE(cell(1)->isSelected());
}

TEST_F(CollectionCellTouchTest, ACellThatTakesNoTouchesOrAFingerSlidOffSelectsNothing) {
    cell(0)->userInteractionEnabled = false;
    tap(cell(0));
    CGPoint from = cell(2)->convertPointToView({50, 50}, nullptr);
    // Starts at the middle of item 2 and goes 300 down, far beyond the item's own 100. Item 0 was
    // used for the other case, and the log is not cleared in between, so one check at the end
    // covers both touches.
    drag(from, {from.x, from.y + 300}, 4);
    EXPECT_TRUE(items->log.empty());
    EXPECT_FALSE(cell(2)->isSelected());
}

}  // namespace
