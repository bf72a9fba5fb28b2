/*
 * Drives a drag-to-reorder grid with simulated touches on a manual clock, and checks the callbacks
 * and their order, the moved model, the snapshot under the finger and the scrolling near the
 * edges. Touch events go to the window, and the layout's recognizers turn them into a drag. The
 * layout then asks one shared object, its data source and delegate, what is allowed and tells it
 * of the moves, and that object changes its model and logs the call. Time passes only when a test
 * advances it, so presses, drop animations and scroll steps each need an explicit advance. Tests
 * that replace the sections must reload the grid before they touch it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/uikit/events/UILongPressGestureRecognizer.h"
#include "platform/uikit/events/UIPanGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/widgets/scrolling/VXCollectionViewReorderableLayout.h"

namespace {

// The length of one frame. Finger moves are spaced by it, and auto-scrolling makes one step in it.
constexpr double kFrame = 1.0 / 60;

// The channel editor's grid: items 77 × 38, no spacing, four to a row in 308 points; every
// item's cell is tagged with its channel number. It answers the layout's protocols as the
// test configures it and records what it hears.
struct Channels : NSObject, VXCollectionViewReorderableLayoutDataSource, VXCollectionViewReorderableLayoutDelegate {
    // The outer index is the section and the inner one the place; the value is the channel number.
    // The grid's counts and cells are read straight from here, so this must agree with what the
    // grid believes at any moment it asks.
    std::vector<std::vector<long>> sections;
    std::set<long> fixed;               // channels that may not start a drag
    std::set<long> closedPlaces;        // item numbers of section 0 nothing may move to
    std::optional<CGFloat> alpha;       // the reordering item's alpha, unanswered when none
    std::optional<UIEdgeInsets> zones;  // the trigger zones, unanswered when none
    std::vector<std::string> events;

    long numberOfSectionsInCollectionView(const Ref<UICollectionView>&) override { return static_cast<long>(sections.size()); }
    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>&, long section) override {
        return static_cast<long>(sections[section].size());
    }
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& p) override {
        auto cell = view->dequeueReusableCellWithReuseIdentifier("channel", p);
        // The tag carries the channel and not the place, so a test can tell which channel sits at
        // a place after a move.
        cell->tag = sections[p.section][p.item];
        cell->setBackgroundColor(UIColor::orangeColor());
        return cell;
    }
    bool collectionView_canMoveItemAtIndexPath(const Ref<UICollectionView>&, const NSIndexPath& p) override {
        // The ban follows the channel wherever it has moved to, while closedPlaces below bans a
        // position whichever channel heads for it.
        return !fixed.count(sections[p.section][p.item]);
    }
    bool collectionView_itemAtIndexPath_canMoveToIndexPath(const Ref<UICollectionView>&, const NSIndexPath&,
                                                           const NSIndexPath& to) override {
        return !(to.section == 0 && closedPlaces.count(to.item));
    }
    void collectionView_itemAtIndexPath_willMoveToIndexPath(const Ref<UICollectionView>&, const NSIndexPath& from,
                                                            const NSIndexPath& to) override {
        events.push_back("will " + from.description() + ">" + to.description());
    }
    // The model follows here: inside the batch update, so its counts agree with the move.
    void collectionView_itemAtIndexPath_didMoveToIndexPath(const Ref<UICollectionView>&, const NSIndexPath& from,
                                                           const NSIndexPath& to) override {
        // The channel is read before the erase, and the target index counts in the list without
        // it. Moving place 0 to 1 in {0, 1, 2} leaves {1, 2} and then gives {1, 0, 2}. Inserting
        // first would shift the places in a move within one section.
        long channel = sections[from.section][from.item];
        sections[from.section].erase(sections[from.section].begin() + from.item);
        sections[to.section].insert(sections[to.section].begin() + to.item, channel);
        events.push_back("did " + from.description() + ">" + to.description());
    }
    std::optional<CGFloat> reorderingItemAlpha(const Ref<UICollectionView>&) override { return alpha; }
    std::optional<UIEdgeInsets> autoScrollTrigerEdgeInsets(const Ref<UICollectionView>&) override { return zones; }
    void collectionView_layout_willBeginDraggingItemAtIndexPath(const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&,
                                                                const NSIndexPath& p) override {
        events.push_back("willBegin " + p.description());
    }
    void collectionView_layout_didBeginDraggingItemAtIndexPath(const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&,
                                                               const NSIndexPath& p) override {
        events.push_back("didBegin " + p.description());
    }
    void collectionView_layout_willEndDraggingItemAtIndexPath(const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&,
                                                              const NSIndexPath& p) override {
        events.push_back("willEnd " + p.description());
    }
    void collectionView_layout_didEndDraggingItemAtIndexPath(const Ref<UICollectionView>&, const Ref<UICollectionViewLayout>&,
                                                             const NSIndexPath& p) override {
        events.push_back("didEnd " + p.description());
    }
    long count(const std::string& prefix) const {
        // Counts the events that start with the prefix. The space in "did " and "will " matters:
        // without it didBegin, didEnd and their counterparts would be counted as moves.
        return std::count_if(events.begin(), events.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }
};

// One finger on the key window, moved in frames on the manual clock.
class Finger {
public:
    explicit Finger(Ref<UIWindow> window) : window_(std::move(window)) {}
    void down(CGPoint p) {
        // Each press is a new touch, and its later phases reuse the same object, which is how the
        // recognizers can follow one finger.
        touch_ = make<UITouch>();
        touch_->phase = UITouchPhaseBegan;
        touch_->setWindowLocation(p);
        send();
        // The main loop runs in tracking mode while a finger is down, so work scheduled for the
        // default mode alone has to wait. up() pops the mode again, so each down() needs its up().
        NSRunLoop::mainRunLoop()->pushMode(UITrackingRunLoopMode);
        at_ = p;
    }
    // Moves to `p` in `steps` moves one frame apart.
    void moveTo(CGPoint p, int steps = 6) {
        CGPoint from = at_;
        for (int i = 1; i <= steps; ++i) {
            // The clock goes forward before each event, so successive events carry timestamps one
            // frame apart. Timers and display links that are due also run in between, so content
            // may already scroll during a move.
            NSRunLoop::mainRunLoop()->advance(kFrame);
            touch_->phase = UITouchPhaseMoved;
            // The points lie evenly on a straight line and the last one is the target: 60 points
            // in 6 steps are 10 each. Items crossed on the way count as well, which is why a drag
            // can cause several moves.
            touch_->setWindowLocation({from.x + (p.x - from.x) * i / steps, from.y + (p.y - from.y) * i / steps});
            send();
        }
        at_ = p;
    }
    void up() {
        NSRunLoop::mainRunLoop()->popMode();
        touch_->phase = UITouchPhaseEnded;
        send();
        // Queued work runs here but the clock stands still. The drop has begun when this returns,
        // but its animation ends only when the test advances the time.
        NSRunLoop::mainRunLoop()->runUntilIdle();
    }

private:
    void send() {
        auto event = make<UIEvent>();
        event->timestamp = PlatformClock::now();
        event->setTouches({touch_});
        window_->sendEvent(event);
    }
    Ref<UIWindow> window_;
    Ref<UITouch> touch_;
    // Where the last down() or moveTo() left the finger; the next path starts there.
    CGPoint at_;
};

class ReorderableLayoutTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        page = make<UIViewController>();
        // The page is in a window before the grid is added, since the finger sends its touches to
        // the window.
        showWindow(page);
        channels = make<Channels>();
        // 40 channels at four to a row make 10 rows of 38, or 380 points, exactly the grid's
        // height. The default grid therefore has nothing to scroll, and the scrolling tests use 80
        // channels.
        channels->sections = {numbers(0, 40)};
        layout = make<VXCollectionViewReorderableLayout>();
        layout->itemSize = CGSize{77, 38};
        layout->minimumLineSpacing = 0;
        layout->minimumInteritemSpacing = 0;
        grid = make<UICollectionView>(CGRectMake(0, 0, 308, 380), layout);
        grid->registerClass<UICollectionViewCell>("channel");
        // Both roles are given to the layout; the test sets nothing of the kind on the grid
        // itself.
        layout->setDatasource(channels);
        layout->setDelegate(channels);
        page->view()->addSubview(grid);
        // Prepares positions and cells up front, because the helpers below ask the layout for an
        // item's centre before any touch is sent.
        layout->prepareIfNeeded();
        grid->layoutIfNeeded();
    }
    static std::vector<long> numbers(long from, long to) {
        std::vector<long> out;
        for (long i = from; i < to; ++i) out.push_back(i);
        return out;
    }
    // The window point of the centre of an item.
    CGPoint centreOf(long item, long section = 0) {
        // The position is looked up at the moment of the call, and scrolling shifts the result.
        // Tests that scroll therefore keep the starting point in a variable.
        auto a = layout->layoutAttributesForItemAtIndexPath(NSIndexPath::indexPathForItem(item, section));
        return grid->convertPointToView(a->center(), nullptr);
    }
    Finger finger() { return Finger(keyWindow()); }
    // A long press that lifts the item, the finger left down.
    Finger lift(long item) {
        Finger f = finger();
        f.down(centreOf(item));
        // 0.6 seconds is longer than the half second a long press takes by default. The finger
        // does not move meanwhile, so the press is not lost.
        advance(0.6);
        return f;
    }
    Ref<UIViewController> page;
    Ref<Channels> channels;
    Ref<VXCollectionViewReorderableLayout> layout;
    Ref<UICollectionView> grid;
};

TEST_F(ReorderableLayoutTest, ALongPressLiftsTheItemTheOthersMakeWayAndTheDropPutsItBack) {
    EXPECT_TRUE(layout->setUped);
    EXPECT_EQ(layout->scrollTrigerEdgeInsets, (UIEdgeInsets{50, 50, 50, 50}));
    auto f = lift(0);
    ASSERT_TRUE(layout->cellFakeView);
    EXPECT_EQ(channels->events, (std::vector<std::string>{"willBegin {0, 0}", "didBegin {0, 0}"}));
    // Scrolling to the top is switched off for the length of the drag and is back as soon as the
    // finger lifts.
    EXPECT_FALSE(grid->scrollsToTop);
    EXPECT_EQ(layout->cellFakeView->layer()->shadowOpacity, 0.5f);
    // The snapshot is a subview of the grid, so its frame is in content coordinates and must be
    // shifted when the content scrolls.
    EXPECT_EQ(layout->cellFakeView->superview(), grid);
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(0, 0))->alpha(), 0)
        << "unanswered: the dragged item's own place is fully transparent";
    advance(0.3);
    EXPECT_EQ(layout->cellFakeView->subviews().size(), 1u) << "the highlighted copy has faded out";
    EXPECT_NEAR(layout->cellFakeView->transform().a, 1.1, 1e-9);

    // Over item 2: the items in between make way, one move at a time.
    f.moveTo(centreOf(2));
    // Going from place 0 to 2 makes two moves, each with its own will and did. The two begin
    // events come first, so the first move is found at indices 2 and 3.
    EXPECT_EQ(channels->count("did "), 2);
    EXPECT_EQ(channels->events[2], "will {0, 0}>{0, 1}");
    EXPECT_EQ(channels->events[3], "did {0, 0}>{0, 1}");
    EXPECT_EQ(channels->sections[0][2], 0);
    // The layout's own record of the dragged item moves along with it. The transparent cell is
    // therefore now the one at place 2.
    EXPECT_EQ(*layout->reorderingCellIndexPath, NSIndexPath::indexPathForItem(2, 0));
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(2, 0))->tag, 0);
    EXPECT_EQ(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(2, 0))->alpha(), 0);

    f.up();
    // The release reports willEnd with the new place. didEnd waits for the drop animation, which
    // the advance below runs to its end.
    EXPECT_EQ(channels->events.back(), "willEnd {0, 2}");
    EXPECT_TRUE(grid->scrollsToTop);
    advance(0.3);
    EXPECT_FALSE(layout->cellFakeView);
    EXPECT_FALSE(layout->reorderingCellIndexPath);
    EXPECT_EQ(channels->events.back(), "didEnd {0, 2}");
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(2, 0))->alpha(), 1) << "the cell shows again";
}

TEST_F(ReorderableLayoutTest, TheDataSourceVetoesStartsAndPlacesTheDelegateSetsTheAlpha) {
    channels->fixed = {0};
    auto f = lift(0);
    f.moveTo(centreOf(1));
    f.up();
    // Both the press and the move after it were refused, so not even a willBegin was sent.
    EXPECT_TRUE(channels->events.empty()) << "a refused item starts no drag";
    EXPECT_FALSE(layout->cellFakeView);

    channels->closedPlaces = {2};
    // An alpha above 1 is out of range on purpose, to see it limited.
    channels->alpha = 1.5;
    auto g = lift(3);
    grid->layoutIfNeeded();
    EXPECT_EQ(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(3, 0))->alpha(), 1) << "clamped to 1";
    g.moveTo(centreOf(2));
    EXPECT_EQ(channels->count("will "), 0) << "a refused place leaves the item where it is";
    EXPECT_EQ(*layout->reorderingCellIndexPath, NSIndexPath::indexPathForItem(3, 0));
    CGPoint fake = grid->convertPointToView(layout->cellFakeView->center(), nullptr);
    // The veto stops the move in the model but not the picture, which stays centred under the
    // finger over the closed place.
    EXPECT_NEAR(fake.x, centreOf(2).x, 1e-9) << "the snapshot still follows the finger";
    g.up();
    // This drop is allowed to finish and gives the single didEnd that the end of the test counts.
    advance(0.3);

    // A drop interrupted before its end: no did-end, but the snapshot goes and the cell shows.
    channels->alpha = 0.3;
    auto h = lift(5);
    grid->layoutIfNeeded();
    EXPECT_NEAR(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(5, 0))->alpha(), 0.3, 1e-6);
    // The lift's own animation is finished first, so what gets removed below is the animation of
    // the drop.
    advance(0.3);
    h.up();
    // The test holds its own reference, because the layout lets go of the snapshot once the drop
    // is cut short.
    auto snapshot = layout->cellFakeView;
    snapshot->layer()->removeAllAnimations();
    runUntilIdle();
    EXPECT_FALSE(snapshot->superview());
    EXPECT_FALSE(layout->cellFakeView);
    EXPECT_EQ(channels->count("didEnd"), 1) << "only the first drop ended";
}

// An owner that enters its edit mode when a long press lifts an item switches to pan mode
// right then; the drag of that press still ends with it, and the switch holds from the next one.
TEST_F(ReorderableLayoutTest, AModeSwitchedDuringALongPressDragTakesEffectWithTheNextGesture) {
    auto f = lift(3);
    ASSERT_TRUE(layout->cellFakeView);
    // The mode changes while the press is still active. If the release were judged by the new
    // mode, nothing would end this drag and the snapshot would stay on the grid.
    layout->reorderWhenLongPress = false;
    f.up();
    advance(0.3);
    EXPECT_FALSE(layout->cellFakeView) << "released without moving: the snapshot is dropped";
    EXPECT_EQ(channels->count("willEnd"), 1);
    EXPECT_EQ(channels->count("didEnd"), 1);

    channels->events.clear();
    // Long-press mode comes back for a second drag, this time with a move between the switch and
    // the release. One willEnd then shows that the press and the pan do not both drop the item.
    layout->reorderWhenLongPress = true;
    auto g = lift(3);
    layout->reorderWhenLongPress = false;
    g.moveTo(centreOf(5));
    g.up();
    advance(0.3);
    EXPECT_EQ(channels->sections[0][5], 3) << "the finger still moves the item";
    EXPECT_EQ(channels->count("willEnd"), 1) << "dropped once";
    EXPECT_EQ(channels->count("didEnd"), 1);
    EXPECT_FALSE(layout->cellFakeView);

    channels->events.clear();
    Finger h = finger();
    // There is no waiting here, so the long press has no time to fire and a drag can only come
    // from the pan.
    h.down(centreOf(0));
    h.moveTo(centreOf(1));
    EXPECT_EQ(channels->events.front(), "willBegin {0, 0}") << "the next gesture drags by a pan";
    h.up();
    advance(0.3);
    EXPECT_EQ(channels->count("didEnd"), 1);
}

TEST_F(ReorderableLayoutTest, AMoveAcrossSectionsHappensInsideTheBatchUpdate) {
    // The second section starts at 100, so the number of a channel shows where it came from.
    channels->sections = {numbers(0, 4), numbers(100, 104)};
    layout->headerReferenceSize = CGSize{308, 30};
    grid->reloadData();
    grid->layoutIfNeeded();
    auto f = lift(1);
    // The collection view checks the counts after the batch: a model changed later would raise.
    f.moveTo(centreOf(2, 1));
    f.up();
    advance(0.3);
    EXPECT_EQ(channels->sections[0], (std::vector<long>{0, 2, 3}));
    EXPECT_EQ(channels->sections[1], (std::vector<long>{100, 101, 1, 102, 103}));
    EXPECT_EQ(channels->events.back(), "didEnd {1, 2}");
}

TEST_F(ReorderableLayoutTest, SectionHeadersComeOnlyWithTheirItemsAndNeverFooters) {
    channels->sections = {numbers(0, 8), numbers(100, 108)};
    layout->headerReferenceSize = CGSize{308, 30};
    layout->footerReferenceSize = CGSize{308, 20};
    grid->reloadData();
    // The test reads the layout's attributes directly, not through the cells of the grid, so it
    // makes the layout work out the new sections itself.
    layout->invalidateLayout();
    layout->prepareIfNeeded();
    // Section 0: header 0…30, items 30…106, footer 106…126; section 1's header 126…156.
    auto kinds = [&](CGRect rect) {
        std::vector<std::string> out;
        // Whatever is not an item is written as a header. A footer would therefore appear as an
        // extra entry and break the exact counts below.
        for (auto& a : layout->layoutAttributesForElementsInRect(rect))
            out.push_back(a->representedElementKind.empty() ? "item " + a->indexPath.description()
                                                            : "header " + std::to_string(a->indexPath.section));
        return out;
    };
    // The rectangle ends at 29, just above the first items at 30, so it touches header 0 and
    // nothing else.
    EXPECT_EQ(kinds(CGRectMake(0, 0, 308, 29)), std::vector<std::string>{}) << "a header alone is not returned";
    // From 100 to 160 the rectangle meets the last row of section 0, which ends at 106, and the
    // first row of section 1, which starts at 156: 4 + 4 items and 2 headers make 10. Header 0
    // lies outside it at 0 to 30 and still comes back, because items of its section are visible.
    auto both = kinds(CGRectMake(0, 100, 308, 60));
    ASSERT_EQ(both.size(), 10u) << "a row of each section and, after the items, both headers";
    EXPECT_EQ(both[8], "header 0");
    EXPECT_EQ(both[9], "header 1");
    auto second = kinds(CGRectMake(0, 150, 308, 30));
    EXPECT_EQ(second.back(), "header 1");
    // No item of section 0 reaches below 106, so its header is left out this time.
    EXPECT_EQ(std::count(second.begin(), second.end(), "header 0"), 0);
    auto header = layout->initialLayoutAttributesForAppearingSupplementaryElementOfKind(UICollectionElementKindSectionHeader,
                                                                                        NSIndexPath::indexPathForItem(0, 1));
    ASSERT_TRUE(header);
    // An appearing header starts at its final frame, so it does not slide in from somewhere else.
    EXPECT_EQ(header->frame, layout
                                 ->layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionHeader,
                                                                              NSIndexPath::indexPathForItem(0, 1))
                                 ->frame);
}

TEST_F(ReorderableLayoutTest, PanModeStartsOnAnItemAndNotBetweenItems) {
    channels->sections = {numbers(0, 10)};
    grid->reloadData();
    grid->layoutIfNeeded();
    layout->reorderWhenLongPress = false;

    // Row 3 holds items 8 and 9 at its two ends; the middle is empty.
    Finger between = finger();
    // x 154 is the middle of the width, between item 8, which ends at 77, and item 9, which starts
    // at 231. y 95 is the middle of the third row.
    CGPoint gap = grid->convertPointToView({154, 2 * 38 + 19}, nullptr);
    between.down(gap);
    // The finger ends at y 65, inside the full second row, so it is the starting point that
    // decides and not where the pan arrives.
    between.moveTo({gap.x, gap.y - 30});
    between.up();
    EXPECT_TRUE(channels->events.empty());
    EXPECT_NE(layout->panGesture()->state(), UIGestureRecognizerStateBegan);

    // A pan on an item moves it at once, without a long press.
    Finger on = finger();
    on.down(centreOf(0));
    on.moveTo(centreOf(1));
    EXPECT_EQ(channels->events.front(), "willBegin {0, 0}");
    EXPECT_EQ(channels->sections[0][1], 0);
    on.up();
    // The clock has not moved since the release, so willEnd is still the last event.
    EXPECT_EQ(channels->events.back(), "willEnd {0, 1}");
    advance(0.3);
    EXPECT_FALSE(layout->cellFakeView);

    // A long press alone does nothing in this mode.
    channels->events.clear();
    // A press of its own on an item: in this mode it must not lift the item, although the
    // recognizer is still there.
    longPress(grid->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(4, 0)));
    EXPECT_TRUE(channels->events.empty());
}

TEST_F(ReorderableLayoutTest, GestureRulesAsTables) {
    // The four are cast to the common base type, which the calls in the tables take. "other"
    // belongs to neither the layout nor the grid and stands for a stranger.
    auto pan = std::static_pointer_cast<UIGestureRecognizer>(layout->panGesture());
    auto press = std::static_pointer_cast<UIGestureRecognizer>(layout->longPressGesture());
    auto scroll = std::static_pointer_cast<UIGestureRecognizer>(grid->panGestureRecognizer());
    auto other = std::static_pointer_cast<UIGestureRecognizer>(make<UIPanGestureRecognizer>());
    auto together = [&](const Ref<UIGestureRecognizer>& a, const Ref<UIGestureRecognizer>& b) {
        return layout->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(a, b);
    };
    // The long press possible.
    EXPECT_FALSE(together(pan, scroll));
    // With no press active the pan may run beside a stranger but not beside the grid's own
    // scrolling. Once an item is lifted, the last check shows that the stranger is shut out too.
    EXPECT_TRUE(together(pan, other));
    EXPECT_TRUE(together(press, pan));
    EXPECT_FALSE(together(press, other));
    EXPECT_TRUE(together(other, scroll));
    EXPECT_FALSE(layout->gestureRecognizerShouldBegin(pan)) << "long-press mode: the pan waits for the press";
    EXPECT_TRUE(layout->gestureRecognizerShouldBegin(press));
    EXPECT_TRUE(layout->gestureRecognizerShouldBegin(other));
    // While the content scrolls the long press may not begin.
    grid->touchDown();
    grid->dragBy({0, -40});
    EXPECT_FALSE(layout->gestureRecognizerShouldBegin(press));
    grid->touchUp({});
    // The scrolling has to come to rest before the next lift, since the long press may not begin
    // while the content moves.
    ScrollDriving::settle(grid);
    // The long press active.
    auto f = lift(0);
    // The lifted item opens the way for the pan, which was refused above; the press and the pan
    // then work together as one drag.
    EXPECT_TRUE(layout->gestureRecognizerShouldBegin(pan));
    EXPECT_TRUE(together(pan, press));
    EXPECT_FALSE(together(pan, other));
    f.up();
}

TEST_F(ReorderableLayoutTest, HeldInAZoneTheContentScrollsFasterTowardsTheEdgeAndStopsAtItsEnd) {
    channels->sections = {numbers(0, 80)};  // 20 rows: 760 points of content in 380
    grid->reloadData();
    grid->layoutIfNeeded();
    std::vector<CGFloat> steps;
    Ref<NSObject> watch = make<NSObject>();
    // Each change of the offset is kept as a step in y, so the speed can be checked frame by frame
    // and not just as a total.
    grid->contentOffsetKVO.observe(watch, [&](const CGPoint& was, const CGPoint& now) { steps.push_back(now.y - was.y); });

    // Item 28 is centred at y 285; lifted, its snapshot is 41.8 high. Its bottom edge 25 points
    // into the 50-point bottom zone (which begins at 330): 5 points a frame.
    auto f = lift(28);
    CGPoint start = centreOf(28);
    // The target puts the snapshot's bottom edge at 355. That is 25 of the zone's 50 points, or
    // half of the top speed of 10.
    f.moveTo({start.x, start.y + 355 - 20.9 - 285}, 4);
    ASSERT_TRUE(layout->displayLink);
    EXPECT_EQ(layout->autoScrollDirection, VXCollectionViewReorderableLayout::AutoScrollDown);
    // The approach itself takes frames and may already have scrolled at other speeds, so the steps
    // recorded so far are dropped.
    steps.clear();
    for (int i = 0; i < 6; ++i) advance(kFrame);
    // Six frames are advanced but five steps are enough, which leaves room for a frame on the
    // boundary.
    ASSERT_GE(steps.size(), 5u);
    for (CGFloat step : steps) EXPECT_NEAR(step, 5, 1e-6);
    // Taking off the offset gives the position on the screen. It stays at 355 while the content
    // moves, so the snapshot's frame must grow by the same 5 points a frame.
    CGFloat fakeBottom = CGRectGetMaxY(layout->cellFakeView->frame()) - grid->contentOffset().y;
    EXPECT_NEAR(fakeBottom, 355, 1e-6) << "the snapshot rides along with the content";

    // At the outer edge and beyond: 10 points a frame, no more.
    f.moveTo({start.x, start.y + 355 - 20.9 - 285 + 30}, 2);
    steps.clear();
    for (int i = 0; i < 4; ++i) advance(kFrame);
    ASSERT_GE(steps.size(), 3u);
    for (CGFloat step : steps) EXPECT_NEAR(step, 10, 1e-6);

    // The end of the content is reached exactly, and auto-scrolling stops there.
    for (int i = 0; i < 60 && layout->displayLink; ++i) advance(kFrame);
    EXPECT_FALSE(layout->displayLink);
    EXPECT_EQ(grid->contentOffset().y, 760 - 380);
    steps.clear();
    advance(0.5);
    EXPECT_TRUE(steps.empty());
    // Leaving the zones sets the direction to none.
    f.moveTo({start.x, start.y - 40}, 2);
    EXPECT_EQ(layout->autoScrollDirection, VXCollectionViewReorderableLayout::AutoScrollNone);
    f.up();
    advance(0.3);
    // Content passing under a still finger can cause moves as well. Each channel must be found
    // exactly once, whatever order the drag left behind.
    for (size_t i = 0; i < channels->sections[0].size(); ++i)
        EXPECT_EQ(std::count(channels->sections[0].begin(), channels->sections[0].end(), long(i)), 1) << "no channel lost";
}

TEST_F(ReorderableLayoutTest, TheTopZoneAtTheTopDoesNotScroll) {
    channels->sections = {numbers(0, 80)};
    grid->reloadData();
    grid->layoutIfNeeded();
    auto f = lift(5);  // row 1, centred at 57: its snapshot's top edge is in the top zone
    // The move is sideways, so the snapshot's top edge stays at 57 - 20.9 = 36.1, inside the
    // 50-point zone. The offset is already 0 and cannot go lower, so no display link is started.
    f.moveTo({centreOf(5).x + 20, centreOf(5).y}, 3);
    EXPECT_FALSE(layout->displayLink);
    EXPECT_EQ(layout->autoScrollDirection, VXCollectionViewReorderableLayout::AutoScrollNone);
    advance(0.2);
    EXPECT_EQ(grid->contentOffset().y, 0);
    f.up();
}

TEST_F(ReorderableLayoutTest, ZonesOfNoDepthScrollAtFullSpeedPastTheEdge) {
    channels->sections = {numbers(0, 80)};
    channels->zones = UIEdgeInsets{0, 0, 0, 0};
    grid->reloadData();
    // SetUp has already laid the grid out with the default zones of 50. The invalidation makes the
    // next layout ask for the zones again.
    layout->invalidateLayout();
    grid->layoutIfNeeded();
    EXPECT_EQ(layout->scrollTrigerEdgeInsets, (UIEdgeInsets{0, 0, 0, 0}));
    auto f = lift(32);  // row 8, centred at 323; its snapshot's bottom edge goes past 380
    // The centre goes to 383 and the bottom edge to about 404. With a depth of 0 there is no zone
    // to be partly inside, so only passing the edge itself can start the scrolling.
    f.moveTo({centreOf(32).x, centreOf(32).y + 60}, 4);
    ASSERT_TRUE(layout->displayLink);
    CGFloat before = grid->contentOffset().y;
    // Three and a half frames hold at least three steps wherever the first one falls, hence the
    // minimum of 30.
    advance(kFrame * 3.5);
    CGFloat moved = grid->contentOffset().y - before;
    // A speed taken as a share of a zone 0 deep would divide by zero. The checks ask for a finite
    // distance made of whole steps of 10.
    EXPECT_TRUE(std::isfinite(moved));
    EXPECT_NEAR(std::fmod(moved, 10), 0, 1e-6);
    EXPECT_GE(moved, 30);
    f.up();
}

}  // namespace
