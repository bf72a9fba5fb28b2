// Collection views: flow layout frames, cells only for what shows, supplementary views,
// updates checked against the data source, selection and drag-to-reorder.

#include <gtest/gtest.h>

#include "platform/testing/PlatformTest.h"
#include "platform/uikit/scrolling/UICollectionView.h"

namespace {

// Adds nothing to its base; being a type of its own, it lets a test tell by a cast that the
// registered class was the one created.
class Header : public UICollectionReusableView {};

// The data behind the view under test. Tests change items, sizes and headers directly and then
// reload, and read back what the view asked for from log and configured.
class Grid : public NSObject, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    // One inner vector for each section. Only the lengths matter; the ints themselves are not
    // read.
    std::vector<std::vector<int>> items{std::vector<int>(20)};
    // Sizes for single items; a path that is missing here falls back to the layout's itemSize.
    std::map<NSIndexPath, CGSize> sizes;
    std::map<NSIndexPath, CGRect> configured;  // a cell's frame when the data source had it
    std::vector<std::string> log;
    bool headers = false;
    long numberOfSectionsInCollectionView(const Ref<UICollectionView>&) override { return static_cast<long>(items.size()); }
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long s) override {
        return static_cast<long>(items[s].size());
    }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& v,
                                                                    const NSIndexPath& p) override {
        // Requests for cells share the log with moves and selections, so tests that compare the
        // log clear it after the first layout.
        log.push_back("cell " + p.description());
        auto cell = v->dequeueReusableCellWithReuseIdentifier("Cell", p);
        // Copied before the cell is handed back, so it shows the frame that dequeuing gave and not
        // one set later by the view. A second request for the same path overwrites the first.
        configured[p] = cell->frame();
        return cell;
    }
    Ref<UICollectionReusableView> collectionView_viewForSupplementaryElementOfKind_atIndexPath(const Ref<UICollectionView>& v,
                                                                                               const std::string& kind,
                                                                                               const NSIndexPath& p) override {
        return v->dequeueReusableSupplementaryViewOfKind(kind, "Header", p);
    }
    std::optional<CGSize> collectionView_layout_sizeForItemAtIndexPath(const Ref<UICollectionView>&,
                                                                       const Ref<UICollectionViewLayout>&,
                                                                       const NSIndexPath& p) override {
        auto it = sizes.find(p);
        return it == sizes.end() ? std::nullopt : std::optional<CGSize>(it->second);
    }
    std::optional<CGSize> collectionView_layout_referenceSizeForHeaderInSection(const Ref<UICollectionView>&,
                                                                                const Ref<UICollectionViewLayout>&,
                                                                                long) override {
        // The width of 0 has no effect in a vertical flow, where a header spans the view and only
        // its height of 30 counts.
        return headers ? std::optional<CGSize>(CGSizeMake(0, 30)) : std::nullopt;
    }
    void collectionView_moveItemAtIndexPath_toIndexPath(const Ref<UICollectionView>&, const NSIndexPath& from,
                                                        const NSIndexPath& to) override {
        // Only notes the move and leaves items as it is; the number of items stays right either
        // way.
        log.push_back("move " + from.description() + " " + to.description());
    }
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) override {
        log.push_back("select " + p.description());
    }
};

class CollectionViewTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        build();
    }

public:
    // Kept apart from SetUp so that the table of layouts can start each case with a new layout,
    // data source and view. It is public, with the fields, because the cases reach them through a
    // CollectionViewTest reference, which protected access would not allow from a derived test
    // class.
    void build() {
        layout = make<UICollectionViewFlowLayout>();
        layout->itemSize = CGSizeMake(100, 100);
        layout->sectionInset = UIEdgeInsetsMake(10, 10, 10, 10);
        grid = make<Grid>();
        view = make<UICollectionView>(CGRectMake(0, 0, 320, 480), layout);
        view->registerClass<UICollectionViewCell>("Cell");
        view->registerClassForSupplementaryViewOfKind<Header>(UICollectionElementKindSectionHeader, "Header");
        view->setDelegate(grid);
        view->setDataSource(grid);
    }
    // Asks for the layout's attributes and not for a cell, so it also answers for items that are
    // scrolled out of sight.
    CGRect frameOf(long item, long section = 0) {
        return view->layoutAttributesForItemAtIndexPath(NSIndexPath(item, section))->frame;
    }
    Ref<UICollectionViewFlowLayout> layout;
    Ref<Grid> grid;
    Ref<UICollectionView> view;
};

TEST_F(CollectionViewTest, FlowLayoutFramesShareOutEachLinesRoom) {
    struct Case {
        const char* name;
        std::function<void(CollectionViewTest&)> setUp;
        std::vector<std::pair<long, CGRect>> frames;
        CGSize content;
    };
    // Three items of 100 would need 320 with the least gap of 10, more than the 300 inside the
    // insets. Three of 90 need 290 and fit; the 30 they leave goes into two gaps of 15, which
    // gives x 10, 115 and 220.
    std::vector<Case> cases{
        // 300 of room: two items of 100 a line, the 100 left over between them.
        {"two a line",
         [](CollectionViewTest&) {},
         {{0, CGRectMake(10, 10, 100, 100)}, {1, CGRectMake(210, 10, 100, 100)}, {2, CGRectMake(10, 120, 100, 100)}},
         CGSizeMake(320, 10 + 10 * 100 + 9 * 10 + 10)},
        {"three a line",
         [](CollectionViewTest& t) { t.layout->itemSize = CGSizeMake(90, 50); },
         {{0, CGRectMake(10, 10, 90, 50)},
          {1, CGRectMake(115, 10, 90, 50)},
          {2, CGRectMake(220, 10, 90, 50)},
          {3, CGRectMake(10, 70, 90, 50)}},
         CGSizeMake(320, 10 + 7 * 50 + 6 * 10 + 10)},
        {"a lone item is centred and a taller one sets its line",
         [](CollectionViewTest& t) {
             // Items 0 and 1 would need 250 + 10 + 100 = 360, so item 0 stands alone, centred at
             // 10 + (300 - 250) / 2 = 35. The next line starts at 10 + 40 + 10 = 60 and is 60
             // high, as its tallest item; item 2, 20 high, is centred in it at 60 + 20 = 80.
             t.grid->items = {std::vector<int>(3)};
             t.grid->sizes[NSIndexPath(0, 0)] = CGSizeMake(250, 40);
             t.grid->sizes[NSIndexPath(1, 0)] = CGSizeMake(100, 60);
             t.grid->sizes[NSIndexPath(2, 0)] = CGSizeMake(100, 20);
         },
         {{0, CGRectMake(35, 10, 250, 40)}, {1, CGRectMake(10, 60, 100, 60)}, {2, CGRectMake(210, 80, 100, 20)}},
         CGSizeMake(320, 10 + 40 + 10 + 60 + 10)},
        {"headers and a second section",
         [](CollectionViewTest& t) {
             // Each section takes 30 for its header, 10 of inset, one line of 100 and 10 of inset,
             // 150 in all. Item 0 therefore starts at y 40.
             t.grid->items = {std::vector<int>(2), std::vector<int>(1)};
             t.grid->headers = true;
         },
         {{0, CGRectMake(10, 40, 100, 100)}},
         CGSizeMake(320, 2 * (30 + 10 + 100 + 10))},
        {"horizontal",
         [](CollectionViewTest& t) {
             // Items now fill columns from the top. Of the 460 inside the insets two items of 200
             // leave 60 between them, so the second starts at 10 + 200 + 60 = 270, and five items
             // make three columns.
             t.layout->scrollDirection = UICollectionViewScrollDirectionHorizontal;
             t.layout->itemSize = CGSizeMake(100, 200);
             t.grid->items = {std::vector<int>(5)};
         },
         {{0, CGRectMake(10, 10, 100, 200)}, {1, CGRectMake(10, 270, 100, 200)}, {2, CGRectMake(120, 10, 100, 200)}},
         CGSizeMake(10 + 3 * 100 + 2 * 10 + 10, 480)},
    };
    for (const auto& c : cases) {
        build();
        c.setUp(*this);
        view->reloadData();
        for (const auto& [item, frame] : c.frames) EXPECT_EQ(frameOf(item), frame) << c.name << " item " << item;
        view->layoutIfNeeded();
        EXPECT_EQ(view->contentSize(), c.content) << c.name;
    }
}

TEST_F(CollectionViewTest, OnlyShownItemsGetCellsAndScrolledOutCellsAreReused) {
    view->layoutIfNeeded();
    // Lines are 110 apart: the one at 450 still shows its top 30 points, while the next would
    // start at 560, below the view's 480.
    EXPECT_EQ(view->visibleCells().size(), 10u);  // lines at 10, 120, 230, 340, 450
    auto first = view->visibleCells();
    grid->log.clear();
    // The view now shows 550 to 1030. The line at 450 ends exactly at 550 and no longer counts, so
    // item 10, at 560, comes first. Five lines show again, so the ten old cells are enough for
    // them.
    view->setContentOffset(CGPointMake(0, 550));
    view->layoutIfNeeded();
    auto paths = view->indexPathsForVisibleItems();
    EXPECT_EQ(paths.front(), NSIndexPath(10, 0));
    for (auto& cell : view->visibleCells()) EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end());
    // Points are in content coordinates. Item 11 covers x 210 to 310 from y 560; x 150 falls in
    // the gap between the two columns, where there is no item.
    EXPECT_EQ(view->indexPathForItemAtPoint(CGPointMake(250, 570)), NSIndexPath(11, 0));
    EXPECT_FALSE(view->indexPathForItemAtPoint(CGPointMake(150, 570)));
}

TEST_F(CollectionViewTest, SupplementaryHeadersShowWithTheirSection) {
    grid->headers = true;
    view->reloadData();
    view->layoutIfNeeded();
    auto header = view->supplementaryViewForElementKind(UICollectionElementKindSectionHeader, NSIndexPath(0, 0));
    ASSERT_TRUE(header);
    EXPECT_TRUE(std::dynamic_pointer_cast<Header>(header));
    // The section inset moves the items but not the header, which starts at the very edge and
    // takes the full width.
    EXPECT_EQ(header->frame(), CGRectMake(0, 0, 320, 30));
}

TEST_F(CollectionViewTest, UpdatesAreCheckedAgainstTheDataSource) {
    view->layoutIfNeeded();
    // The data changes before the view is told, since the view compares its old count, less the
    // deletion, with what the data source now answers: 20 - 1 = 19.
    grid->items[0].pop_back();
    view->deleteItemsAtIndexPaths({NSIndexPath(3, 0)});
    EXPECT_EQ(view->numberOfItemsInSection(0), 19);
    // Here the data has not changed: the view expects 19 + 1 = 20 items but is told 19, and
    // throws.
    EXPECT_THROW(view->insertItemsAtIndexPaths({NSIndexPath(0, 0)}), NSInternalInconsistencyException);
    // The reload that follows takes 21 as the new starting count. The batch then deletes one and
    // moves one; a move leaves the count alone, so 20 must match.
    grid->items[0].resize(21);
    view->reloadData();
    view->performBatchUpdates([&] {
        grid->items[0].pop_back();
        view->deleteItemsAtIndexPaths({NSIndexPath(0, 0)});
        view->moveItemAtIndexPath(NSIndexPath(5, 0), NSIndexPath(1, 0));
    });
    EXPECT_EQ(view->numberOfItemsInSection(0), 20);
}

TEST_F(CollectionViewTest, InteractiveMovementReordersTheShownCellsAndTellsTheDataSourceAtTheEnd) {
    view->layoutIfNeeded();
    auto dragged = view->cellForItemAtIndexPath(NSIndexPath(0, 0));
    auto second = view->cellForItemAtIndexPath(NSIndexPath(1, 0));
    ASSERT_TRUE(view->beginInteractiveMovementForItemAtIndexPath(NSIndexPath(0, 0)));
    // This is the very centre of item 2, whose frame is 100 square from (10, 120), so the dragged
    // cell must sit exactly in that slot.
    view->updateInteractiveMovementTargetPosition(CGPointMake(60, 170));  // over item 2
    EXPECT_EQ(view->cellForItemAtIndexPath(NSIndexPath(2, 0)), dragged);
    // Taking item 0 out lets items 1 and 2 close up by one place, so the cell that was second is
    // now first.
    EXPECT_EQ(view->cellForItemAtIndexPath(NSIndexPath(0, 0)), second);
    EXPECT_EQ(dragged->frame(), frameOf(2));
    // Cleared after the drag, so the log shows only what ending it sends: a single move from the
    // first place to the last. Paths print with the section first, so {0, 2} is item 2 of section
    // 0.
    grid->log.clear();
    view->endInteractiveMovement();
    EXPECT_EQ(grid->log, (std::vector<std::string>{"move {0, 0} {0, 2}"}));
}

TEST_F(CollectionViewTest, ATapSelectsOneItem) {
    view->layoutIfNeeded();
    grid->log.clear();
    EXPECT_TRUE(view->userTapItemAtIndexPath(NSIndexPath(1, 0)));
    EXPECT_TRUE(view->userTapItemAtIndexPath(NSIndexPath(2, 0)));
    // The second tap replaces the first selection. The data source logs no deselection, so the
    // loss of item 1 shows only here and in its cell's flag.
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<NSIndexPath>{NSIndexPath(2, 0)}));
    EXPECT_TRUE(view->cellForItemAtIndexPath(NSIndexPath(2, 0))->isSelected());
    EXPECT_FALSE(view->cellForItemAtIndexPath(NSIndexPath(1, 0))->isSelected());
    EXPECT_EQ(grid->log, (std::vector<std::string>{"select {0, 1}", "select {0, 2}"}));
}

// A data source configures a cell, new or reused, at its item's size and place: a cell that
// centres a mark in its bounds would otherwise put it around (0, 0).
TEST_F(CollectionViewTest, DequeuedCellsComeWithTheirItemsFrame) {
    // Items 0 and 1 still share a line, as 100 + 10 + 150 fits in 300, but item 1 now differs in
    // size and place from what itemSize alone would give.
    grid->sizes[NSIndexPath(1, 0)] = CGSizeMake(150, 60);
    view->layoutIfNeeded();
    for (long item : {0L, 1L, 2L}) EXPECT_EQ(grid->configured.at(NSIndexPath(item, 0)), frameOf(item)) << "item " << item;
    // Reused: scrolled away and back, each cell is configured at the frame of its new item.
    grid->configured.clear();
    view->setContentOffset(CGPointMake(0, 700));
    view->layoutIfNeeded();
    // Without cells configured after the scroll, the loop below would pass without checking a
    // thing.
    ASSERT_FALSE(grid->configured.empty());
    for (auto& [path, frame] : grid->configured) EXPECT_EQ(frame, frameOf(path.item)) << path.description();
}

}  // namespace
