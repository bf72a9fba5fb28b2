// Table view behaviour the list screens rely on: what is asked and in which order, reuse,
// heights, visible range, updates checked against the data source, selection, editing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/PlatformTest.h"
#include "platform/uikit/text/TextMeasurer.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/testing/ScrollDriving.h"

namespace {

class RecordingCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    int reuses = 0;
    void prepareForReuse() override {
        UITableViewCell::prepareForReuse();
        ++reuses;
    }
};

// A data source and delegate over a list of row counts, writing every call to a log.
class Source : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
public:
    // Row count per section, and the model the table is checked against: tests change it before
    // telling the table about an insert or delete.
    std::vector<long> rows{100};
    // Index paths are built as (row, section) but logged as {section, row}: NSIndexPath(1, 0)
    // appears as "{0, 1}".
    std::map<NSIndexPath, CGFloat> heights;         // rows with another height than 44
    std::map<NSIndexPath, CGSize> configuredSizes;  // a cell's size when the data source had it
    std::vector<std::string> log;
    // Off by default, so the exact call lists in the tests are free of height queries.
    bool logHeights = false;
    // Outer empty: no opinion, and the tapped row gets selected. Outer set with an empty inner:
    // the delegate answered nil, and the tap is refused.
    std::optional<std::optional<NSIndexPath>> willSelectAnswer;
    std::vector<NSIndexPath> committed;

    long numberOfSectionsInTableView(const Ref<UITableView>&) override {
        log.push_back("sections");
        return static_cast<long>(rows.size());
    }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long s) override {
        log.push_back("rows " + std::to_string(s));
        return rows[s];
    }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& t, const NSIndexPath& p) override {
        log.push_back("cell " + p.description());
        auto cell = t->dequeueReusableCellWithIdentifier("Cell", p);
        // Read straight after dequeuing, so it shows the size the table itself gave the cell
        // before the data source configures it.
        configuredSizes[p] = cell->frame().size;
        // Lets the scrolling test work out where a reused cell belongs: tag 12 must sit at 12 × 44
        // = 528.
        cell->tag = p.row;
        return cell;
    }
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        if (logHeights) log.push_back("height " + p.description());
        auto it = heights.find(p);
        return it == heights.end() ? 44.0 : it->second;
    }
    void tableView_willDisplayCell_forRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>&,
                                                     const NSIndexPath& p) override {
        log.push_back("willDisplay " + p.description());
    }
    void tableView_didEndDisplayingCell_forRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>&,
                                                          const NSIndexPath& p) override {
        log.push_back("endDisplay " + p.description());
    }
    std::optional<std::optional<NSIndexPath>> tableView_willSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                                 const NSIndexPath& p) override {
        log.push_back("willSelect " + p.description());
        return willSelectAnswer;
    }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didSelect " + p.description());
    }
    void tableView_didDeselectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& p) override {
        log.push_back("didDeselect " + p.description());
    }
    std::optional<std::string> tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(const Ref<UITableView>&,
                                                                                           const NSIndexPath&) override {
        return std::string("删除");
    }
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& t, UITableViewCellEditingStyle,
                                                        const NSIndexPath& p) override {
        committed.push_back(p);
        // The count has to drop before the table is told. deleteRowsAtIndexPaths compares the
        // count it expects with the data source's and throws if they differ.
        rows[p.section] -= 1;
        t->deleteRowsAtIndexPaths({p}, UITableViewRowAnimationFade);
    }
    std::vector<std::string> take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

// The 220-point height is exactly five default rows of 44, which is where the row numbers in the
// tests come from. One Source serves as both data source and delegate, so its log interleaves the
// calls of both roles.
class TableViewTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The current measurer is shared beyond the fixture, so TearDown puts the default back. A
        // fixed advance makes label widths independent of the installed fonts.
        TextMeasurer::setCurrent(make<FixedAdvanceTextMeasurer>());
        source = make<Source>();
        table = make<UITableView>(CGRectMake(0, 0, 320, 220));
        table->registerClass<RecordingCell>("Cell");
        table->setDataSource(source);
        table->setDelegate(source);
    }
    void TearDown() override {
        TextMeasurer::useDefault();
        PlatformTest::TearDown();
    }
    std::vector<long> visibleRows() {
        std::vector<long> out;
        for (auto& p : table->indexPathsForVisibleRows()) out.push_back(p.row);
        return out;
    }
    Ref<Source> source;
    Ref<UITableView> table;
};

TEST_F(TableViewTest, FirstLayoutAsksCountsThenOnlyTheVisibleCellsEachFollowedByWillDisplay) {
    table->layoutIfNeeded();
    std::vector<std::string> expected{"sections", "rows 0"};
    // 220 / 44 = 5 cells, and cell and willDisplay alternate row by row instead of coming in two
    // batches.
    for (int r = 0; r < 5; ++r) {
        expected.push_back("cell {0, " + std::to_string(r) + "}");
        expected.push_back("willDisplay {0, " + std::to_string(r) + "}");
    }
    EXPECT_EQ(source->take(), expected);
    EXPECT_EQ(table->contentSize(), CGSizeMake(320, 4400));
}

TEST_F(TableViewTest, ScrollingAsksTheNewRowsAndHandsOutReusedCellsAfterPrepareForReuse) {
    table->layoutIfNeeded();
    // Holding these references keeps the five cells alive, so the pointer comparison below cannot
    // match a new cell at a recycled address.
    std::vector<Ref<UITableViewCell>> first = table->visibleCells();
    source->take();

    table->setContentOffset(CGPointMake(0, 440));  // rows 10…14
    table->layoutIfNeeded();
    auto log = source->take();
    EXPECT_EQ(visibleRows(), (std::vector<long>{10, 11, 12, 13, 14}));
    // The five old rows all leave the screen here, so the five new ones can be served wholly from
    // the queue. That needs the old cells to be put back before the new rows are asked for.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("endDisplay", 0) == 0; }), 5);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("cell", 0) == 0; }), 5);
    for (auto& cell : table->visibleCells()) {
        auto recording = std::dynamic_pointer_cast<RecordingCell>(cell);
        EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end()) << "a new cell was made instead of reuse";
        EXPECT_EQ(recording->reuses, 1);
        EXPECT_EQ(cell->frame().origin.y, 44.0 * cell->tag);
    }
    // A half-visible row at each end counts as visible.
    table->setContentOffset(CGPointMake(0, 462));
    // 462 is 10.5 rows down and the bottom edge, 682, is 15.5, so six rows show.
    EXPECT_EQ(visibleRows(), (std::vector<long>{10, 11, 12, 13, 14, 15}));
}

TEST_F(TableViewTest, RowsOfHeightZeroAreNeverAskedForAndTakeNoRoom) {
    source->heights[NSIndexPath(1, 0)] = 0;
    source->heights[NSIndexPath(2, 0)] = 0;
    table->layoutIfNeeded();
    EXPECT_EQ(visibleRows(), (std::vector<long>{0, 3, 4, 5, 6}));
    auto log = source->take();
    EXPECT_EQ(std::find(log.begin(), log.end(), "cell {0, 1}"), log.end());
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath(3, 0)), CGRectMake(0, 44, 320, 44));
    // y = 50 lies beyond row 0, which ends at 44. Rows 1 and 2 start at 44 too but have no extent,
    // so the search must pass over them.
    EXPECT_EQ(table->indexPathForRowAtPoint(CGPointMake(10, 50)), NSIndexPath(3, 0));
}

TEST_F(TableViewTest, HeaderAndFooterViewsAndSectionsAddUpInTheContentSize) {
    source->rows = {2, 3};
    auto header = make<UIView>(CGRectMake(0, 0, 10, 100));
    table->setTableHeaderView(header);
    table->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRectMake(0, 0, 320, 100));
    // Section 1 starts after the header and two rows, 100 + 88 = 188, and holds three rows, 132.
    EXPECT_EQ(table->rectForSection(1), CGRectMake(0, 188, 320, 132));
    EXPECT_EQ(table->contentSize().height, 100 + 5 * 44);
    EXPECT_EQ(table->indexPathForRowAtPoint(CGPointMake(1, 190)), NSIndexPath(0, 1));
}

TEST_F(TableViewTest, UpdatesMatchingTheDataSourceMoveShownCellsAndAskOnlyForNewRows) {
    table->layoutIfNeeded();
    // The cell is followed by pointer: at row 3 now, at row 2 after the deletion, at row 4 after
    // two insertions above it.
    auto cellAt3 = table->cellForRowAtIndexPath(NSIndexPath(3, 0));
    source->take();
    source->rows[0] -= 1;
    table->deleteRowsAtIndexPaths({NSIndexPath(1, 0)}, UITableViewRowAnimationFade);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath(2, 0)), cellAt3);
    EXPECT_EQ(cellAt3->frame().origin.y, 88);
    auto log = source->take();
    EXPECT_NE(std::find(log.begin(), log.end(), "endDisplay {0, 1}"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "cell {0, 4}"), log.end());  // the row moving into view
    // The former row 5 has become row 4 and is the one row on screen without a cell.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("cell", 0) == 0; }), 1);
    ASSERT_EQ(table->recordedUpdates.size(), 1u);
    EXPECT_EQ(table->recordedUpdates[0].kind, "deleteRows");
    EXPECT_EQ(table->recordedUpdates[0].animation, UITableViewRowAnimationFade);

    source->rows[0] += 2;
    // Checked one at a time, the first insertion would expect 100 rows and find 101, so the
    // comparison has to wait for endUpdates.
    table->beginUpdates();
    table->insertRowsAtIndexPaths({NSIndexPath(0, 0)}, UITableViewRowAnimationTop);
    table->insertRowsAtIndexPaths({NSIndexPath(1, 0)}, UITableViewRowAnimationTop);
    table->endUpdates();
    EXPECT_EQ(table->numberOfRowsInSection(0), 101);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath(4, 0)), cellAt3);
}

TEST_F(TableViewTest, UpdatesThatDoNotMatchTheDataSourceFailLoudly) {
    source->rows = {5, 5};
    table->layoutIfNeeded();
    struct Case {
        const char* name;
        std::vector<long> newRows;
        std::function<void(UITableView&)> update;
        const char* message;
    };
    // The table still remembers five and five rows when the data source switches to newRows.
    // Deleting one row in the table then expects 4 against 5; the reload expects 5 against 6. The
    // two past-the-end cases carry counts that would balance, 4 and 6, so it is the row number
    // that must trigger the exception.
    std::vector<Case> cases{
        {"row deleted in the table only",
         {5, 5},
         [](UITableView& t) { t.deleteRowsAtIndexPaths({NSIndexPath(0, 0)}, UITableViewRowAnimationNone); },
         "invalid number of rows in section 0"},
        {"row inserted in the model only",
         {6, 5},
         [](UITableView& t) { t.reloadRowsAtIndexPaths({NSIndexPath(0, 0)}, UITableViewRowAnimationNone); },
         "invalid number of rows in section 0"},
        {"delete past the end",
         {4, 5},
         [](UITableView& t) { t.deleteRowsAtIndexPaths({NSIndexPath(7, 0)}, UITableViewRowAnimationNone); },
         "attempt to delete row 7"},
        {"insert past the end",
         {5, 6},
         [](UITableView& t) { t.insertRowsAtIndexPaths({NSIndexPath(9, 1)}, UITableViewRowAnimationNone); },
         "attempt to insert row 9"},
        {"section deleted in the table only",
         {5, 5},
         [](UITableView& t) { t.deleteSections({1}, UITableViewRowAnimationNone); },
         "invalid number of sections"},
    };
    for (const auto& c : cases) {
        source->rows = c.newRows;
        try {
            c.update(*table);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const NSInternalInconsistencyException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        // The next case needs a table that agrees with the data source again, whatever the
        // rejected update left behind.
        source->rows = {5, 5};
        table->reloadData();
        table->layoutIfNeeded();
    }
}

TEST_F(TableViewTest, EndUpdatesAsksEveryHeightAgain) {
    table->layoutIfNeeded();
    source->logHeights = true;
    source->heights[NSIndexPath(0, 0)] = 100;
    // An empty batch changes no rows but makes the table query heights afresh, which is how a row
    // can grow without a reload.
    table->beginUpdates();
    table->endUpdates();
    auto log = source->take();
    // One query per row, all 100, not just those on screen.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](auto& s) { return s.rfind("height", 0) == 0; }), 100);
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath(1, 0)).origin.y, 100);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath(1, 0))->frame().origin.y, 100);
}

TEST_F(TableViewTest, TapsSelectThroughTheDelegateAndSingleSelectionDeselectsTheFormerRow) {
    table->layoutIfNeeded();
    source->take();
    EXPECT_TRUE(table->userTapRowAtIndexPath(NSIndexPath(1, 0)));
    EXPECT_TRUE(table->userTapRowAtIndexPath(NSIndexPath(2, 0)));
    // The former row is deselected only after the new one has passed willSelect, so a refused tap
    // leaves the old selection in place.
    EXPECT_EQ(source->take(), (std::vector<std::string>{"willSelect {0, 1}", "didSelect {0, 1}", "willSelect {0, 2}",
                                                        "didDeselect {0, 1}", "didSelect {0, 2}"}));
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath(2, 0));
    EXPECT_TRUE(table->cellForRowAtIndexPath(NSIndexPath(2, 0))->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath(NSIndexPath(1, 0))->isSelected());

    // An empty inner optional fills the outer one, so the answer is nil; assigning std::nullopt
    // would empty the outer one and mean no opinion.
    source->willSelectAnswer = std::optional<NSIndexPath>();  // answered nil: refused
    EXPECT_FALSE(table->userTapRowAtIndexPath(NSIndexPath(3, 0)));
    EXPECT_EQ(table->indexPathForSelectedRow(), NSIndexPath(2, 0));

    // Programmatic selection tells no one, and survives a cell's trip through the queue.
    source->take();
    table->selectRowAtIndexPath(NSIndexPath(4, 0), false, UITableViewScrollPositionNone);
    EXPECT_TRUE(source->take().empty());
    table->setContentOffset(CGPointMake(0, 1000));
    table->layoutIfNeeded();
    table->setContentOffset(CGPointMake(0, 0));
    table->layoutIfNeeded();
    // With the offset at 1000, rows 0 to 4 were off screen and gave up their cells. The selection
    // therefore has to be remembered by the table and put back on whichever cell serves row 4.
    EXPECT_TRUE(table->cellForRowAtIndexPath(NSIndexPath(4, 0))->isSelected());
    EXPECT_FALSE(table->cellForRowAtIndexPath(NSIndexPath(2, 0))->isSelected());
}

TEST_F(TableViewTest, SwipeToDeleteShowsTheDelegatesTitleAndCommitsThroughTheDataSource) {
    table->layoutIfNeeded();
    auto title = table->userSwipeToDeleteRowAtIndexPath(NSIndexPath(2, 0));
    ASSERT_TRUE(title);
    EXPECT_EQ(*title, "删除");
    EXPECT_TRUE(table->cellForRowAtIndexPath(NSIndexPath(2, 0))->showingDeleteConfirmation());
    EXPECT_TRUE(table->userTapDeleteConfirmation());
    EXPECT_EQ(source->committed, (std::vector<NSIndexPath>{NSIndexPath(2, 0)}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 99);
}

TEST_F(TableViewTest, ScrollToRowPlacesTheRowAndStopsAtTheContentsEnd) {
    struct Case {
        long row;
        UITableViewScrollPosition position;
        CGFloat offset;
    };
    // Row 10 spans 440 to 484. Middle puts its centre, 462, at half the height of 220, giving 352.
    // Row 99 starts at 4356 but the offset stops at 4180; row 0 at the bottom would want -176 and
    // stops at 0.
    for (const auto& c : std::vector<Case>{{10, UITableViewScrollPositionTop, 440},
                                           {10, UITableViewScrollPositionMiddle, 440 + 22 - 110},
                                           {10, UITableViewScrollPositionBottom, 484 - 220},
                                           {99, UITableViewScrollPositionTop, 4400 - 220},
                                           {0, UITableViewScrollPositionBottom, 0}}) {
        table->setContentOffset(CGPointZero);
        table->scrollToRowAtIndexPath(NSIndexPath(c.row, 0), c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.offset) << "row " << c.row << " position " << c.position;
    }
    // Under bars the insets make room for (64 above, 54 below), the positions are those of the
    // 102 points left visible between them.
    table->setContentInset(UIEdgeInsetsMake(64, 0, 54, 0));
    // The row must clear the top bar, so 64 comes off: Top is 376. Middle puts 462 at 51 points
    // below the bar, giving 347. None scrolls just far enough, and for a row below the screen that
    // equals Bottom, 318. The last offset, 4234, includes the bottom inset.
    for (const auto& c : std::vector<Case>{{10, UITableViewScrollPositionTop, 440 - 64},
                                           {10, UITableViewScrollPositionMiddle, 440 + 22 - 51 - 64},
                                           {10, UITableViewScrollPositionBottom, 484 - 102 - 64},
                                           {0, UITableViewScrollPositionTop, -64},
                                           {10, UITableViewScrollPositionNone, 484 - 102 - 64},
                                           {99, UITableViewScrollPositionTop, 4400 + 54 - 220}}) {
        // Resetting to the top matters to None, whose result depends on which side the row comes
        // in from.
        table->setContentOffset(CGPointMake(0, -64));
        table->scrollToRowAtIndexPath(NSIndexPath(c.row, 0), c.position, false);
        EXPECT_EQ(table->contentOffset().y, c.offset) << "inset, row " << c.row << " position " << c.position;
    }
}

// The data source configures a cell at its row's size, new or reused.
TEST_F(TableViewTest, DequeuedCellsHaveTheirRowsHeight) {
    source->heights[NSIndexPath(1, 0)] = 80;
    source->heights[NSIndexPath(7, 0)] = 30;
    table->layoutIfNeeded();
    EXPECT_EQ(source->configuredSizes.at(NSIndexPath(0, 0)), CGSizeMake(320, 44));
    EXPECT_EQ(source->configuredSizes.at(NSIndexPath(1, 0)), CGSizeMake(320, 80));
    // Row 7 starts at 44 + 80 + 5 × 44 = 344, so it comes into the window from 200 to 420.
    table->setContentOffset(CGPointMake(0, 200));
    table->layoutIfNeeded();
    EXPECT_EQ(source->configuredSizes.at(NSIndexPath(7, 0)), CGSizeMake(320, 30)) << "a reused cell";
}

TEST_F(TableViewTest, DequeueOfAnUnregisteredIdentifier) {
    // Without a path the caller gets null and can make a cell itself; with a path the table has to
    // supply one, so an unregistered identifier throws.
    EXPECT_EQ(table->dequeueReusableCellWithIdentifier("Other"), nullptr);
    EXPECT_THROW(table->dequeueReusableCellWithIdentifier("Other", NSIndexPath(0, 0)), NSInternalInconsistencyException);
}

TEST_F(TableViewTest, AFlickTilesRowsAsTheOffsetMoves) {
    table->layoutIfNeeded();
    // The finger covers 100 points and the velocity carries the offset further, which is why y
    // must exceed 100. flick also runs the settling to its end.
    ScrollDriving::flick(table, {0, -100}, {0, 2});
    EXPECT_FALSE(table->isDecelerating());
    CGFloat y = table->contentOffset().y;
    EXPECT_GT(y, 100);
    auto rows = visibleRows();
    ASSERT_FALSE(rows.empty());
    // Truncation gives the row under the top edge: an offset of 130 would be 2.95 rows down, so
    // row 2 would come first.
    EXPECT_EQ(rows.front(), static_cast<long>(y / 44));
}

TEST_F(TableViewTest, CellStylesPlaceTheirLabelsAndTheAccessoryNarrowsTheContent) {
    EXPECT_EQ(make<UITableViewCell>(UITableViewCellStyleDefault, "c")->detailTextLabel(), nullptr);
    auto cell = make<UITableViewCell>(UITableViewCellStyleValue1, "c");
    cell->setFrame(CGRectMake(0, 0, 320, 44));
    cell->accessoryType = UITableViewCellAccessoryDisclosureIndicator;
    cell->textLabel()->setText("标题");
    cell->detailTextLabel()->setText("详情");
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    // The accessory takes its width from the content view instead of covering the labels, so the
    // detail label's right edge is measured from the narrowed view.
    EXPECT_EQ(cell->contentView()->frame().size.width, 320 - UITableViewCell::kAccessoryWidth);
    EXPECT_EQ(cell->textLabel()->frame().origin.x, 15);
    EXPECT_EQ(CGRectGetMaxX(cell->detailTextLabel()->frame()), 320 - UITableViewCell::kAccessoryWidth - 15);
    EXPECT_GT(cell->detailTextLabel()->frame().size.width, 0);

    auto subtitle = make<UITableViewCell>(UITableViewCellStyleSubtitle, "s");
    subtitle->setFrame(CGRectMake(0, 0, 320, 60));
    subtitle->textLabel()->setText("a");
    subtitle->detailTextLabel()->setText("b");
    subtitle->layoutIfNeeded();
    EXPECT_EQ(subtitle->detailTextLabel()->frame().origin.y, CGRectGetMaxY(subtitle->textLabel()->frame()));
}

}  // namespace
