// The pull-down header and the load-more footer on a real scroll view, driven by the
// harness's finger: thresholds, the deferred end, the band insets, and the refresh table and
// collection views' switches and delegate.

#include <gtest/gtest.h>

#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/scrolling/UICollectionViewFlowLayout.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/testing/ScrollDriving.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/uikit/animation/CAAnimation.h"
#include "ui/base/refresh/BaseRefreshHeaderView.h"
#include "ui/base/refresh/RefreshAnimateView.h"
#include "ui/base/refresh/UIRefreshCollectionView.h"
#include "ui/base/refresh/UIRefreshTableView.h"
#include "ui/base/refresh/UIScrollView+VXRefresh.h"

using namespace UIScrollView_VXRefresh;

namespace {

// Fixture shared by the header, footer and list tests. gtest builds a new one for each test, so
// the views and the counter start fresh, and callbacks that capture the fixture count into its own
// members.
class RefreshTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        root = make<UIViewController>();
        showWindow(root);
        scroll = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        // 1000 points of content in a 480 point frame gives resting offsets from 0 to 520. The
        // footer tests build on that lower end.
        scroll->setContentSize({320, 1000});
        root->view()->addSubview(scroll);
    }
    // The finger pulls the content down by `finger` points (up for a negative value) and
    // stays down.
    void pull(const Ref<UIScrollView>& s, CGFloat finger) {
        // The touch is not ended here, so a test can read the state while the finger still holds
        // the content, and must call release to see what letting go does.
        s->touchDown();
        s->dragBy({0, finger});
    }
    // Settling after the touch ends means the expectations that follow read the state and inset at
    // rest, not a moment of the bounce.
    void release(const Ref<UIScrollView>& s) {
        s->touchUp({0, 0});
        ScrollDriving::settle(s);
    }
    Ref<UIViewController> root;
    Ref<UIScrollView> scroll;
    int refreshes = 0;
};

// Walks the header through four pulls around its 64 point height. State, arrow and text are read
// while the finger is down, and the callback, the refreshing flag and the inset after it is
// lifted.
TEST_F(RefreshTest, HeaderTurnsAtItsHeightAndRefreshesOnlyWhenLetGoPastIt) {
    struct Case {
        CGFloat finger;  // past the top edge the content moves half as far
        double arrowScale;
        int32_t pulledState;
        bool refreshes;
    };
    // Halved, the pulls expose 30, 50, 64 and 70 points. 30 / 64 would be about 0.47, but the
    // arrow does not shrink below 0.6; 50 / 64 is used as it is; 64 gives full size yet is still
    // idle, because the threshold must be passed and not just met; 70 passes it, and the scale
    // stays at 1.
    for (const auto& c : std::vector<Case>{{60, 0.6, VXRefreshStateIdle, false},
                                           {100, 50.0 / 64, VXRefreshStateIdle, false},
                                           {128, 1.0, VXRefreshStateIdle, false},
                                           {140, 1.0, VXRefreshStateReleaseToRefresh, true}}) {
        SCOPED_TRACE(c.finger);
        // Each case gets its own scroll view, since a case that refreshes leaves its header
        // refreshing and 64 points in the top inset, which would shift the next pull.
        auto s = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        s->setContentSize({320, 1000});
        root->view()->addSubview(s);
        int calls = 0;
        addHeaderWithCallback(s, [&] { ++calls; });
        auto h = header(s);
        pull(s, c.finger);
        EXPECT_EQ(h->state(), c.pulledState);
        // With no rotation in play, the a component of the transform is the horizontal scale.
        EXPECT_NEAR(h->arrowImage()->transform().a, c.arrowScale, 1e-9);
        EXPECT_EQ(h->statusLabel()->text(), c.refreshes ? "释放即可刷新..." : "下拉即可刷新...");
        release(s);
        EXPECT_EQ(calls, c.refreshes ? 1 : 0);
        EXPECT_EQ(h->isRefreshing(), c.refreshes);
        // The refresh is not ended in this test, so the inset that holds the header in sight is
        // still there.
        EXPECT_EQ(s->contentInset().top, c.refreshes ? 64 : 0);
    }
}

// An end request takes effect 0.3 s later. Until then the header stays in its refreshing state,
// with its text, and a second request in between neither restarts nor cancels the first.
TEST_F(RefreshTest, HeaderEndsItsRefreshOnlyAfterThreeTenthsOfASecond) {
    addHeaderWithCallback(scroll, [&] { ++refreshes; });
    pull(scroll, 200);
    release(scroll);
    ASSERT_EQ(refreshes, 1);
    auto h = header(scroll);
    // Pulling again while refreshing is ignored.
    pull(scroll, 200);
    release(scroll);
    EXPECT_EQ(refreshes, 1);

    headerEndRefreshing(scroll);
    // The update time is expected to be that of the deferred end, not of the request, hence the
    // 0.3 added to the present time.
    double endedAt = NSDate::date().timeIntervalSince1970() + 0.3;
    advance(0.25);
    // Asked again at 0.25 s. If this restarted the wait, the end would fall at 0.55 s and the idle
    // check at 0.31 s below would fail.
    headerEndRefreshing(scroll);
    EXPECT_EQ(h->state(), VXRefreshStateRefreshing);
    EXPECT_EQ(h->statusLabel()->text(), "加载中...");
    // 0.25 + 0.06 = 0.31 s after the first request, just past its 0.3 s.
    advance(0.06);
    EXPECT_EQ(h->state(), VXRefreshStateIdle);
    EXPECT_EQ(h->statusLabel()->text(), "下拉即可刷新...");
    EXPECT_EQ(scroll->contentInset().top, 0);
    ASSERT_TRUE(h->lastUpdateTime());
    EXPECT_NEAR(h->lastUpdateTime()->timeIntervalSince1970(), endedAt, 0.02);
    // Ending a refresh also leaves an entry in the user defaults under this key.
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->objectForKey("RefreshHeaderView").is_null());
    // Runs well past 0.55 s, when the second request would fall due, to show that it has no late
    // effect.
    advance(1);
    EXPECT_EQ(h->state(), VXRefreshStateIdle) << "the second end changes nothing more";
    EXPECT_EQ(refreshes, 1);
}

// The header adds its 64 points to the inset the screen already has and takes only those away
// again: 20 becomes 84 during the refresh and 20 after it.
TEST_F(RefreshTest, HeaderKeepsTheScreensOwnTopInset) {
    scroll->setContentInset({20, 0, 0, 0});
    addHeaderWithCallback(scroll, [&] { ++refreshes; });
    // With a top inset of 20 the list rests at −20, so pulls are measured from there and the
    // threshold lies at −84.
    scroll->setContentOffset({0, -20});
    pull(scroll, 120);  // to −80: exposed, but not past −20 − 64
    EXPECT_EQ(header(scroll)->state(), VXRefreshStateIdle);
    // 150 points of finger from the resting place give −20 − 75 = −95, which is past −84.
    pull(scroll, 150);
    EXPECT_EQ(header(scroll)->state(), VXRefreshStateReleaseToRefresh);
    release(scroll);
    EXPECT_EQ(scroll->contentInset().top, 84);
    headerEndRefreshing(scroll);
    advance(0.31);
    EXPECT_EQ(scroll->contentInset().top, 20);
}

// A refresh requested while the scroll view is in no window is remembered as pending: no callback
// and no inset until the view is shown, then exactly one callback.
TEST_F(RefreshTest, RefreshAskedForOffScreenWaitsForTheFirstDraw) {
    auto s = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
    s->setContentSize({320, 1000});
    addHeaderWithCallback(s, [&] { ++refreshes; });
    headerBeginRefreshing(s);
    // Idling first proves that the pending state is not just a matter of waiting; it takes the
    // view's arrival in the window to start the refresh.
    runUntilIdle();
    EXPECT_EQ(header(s)->state(), VXRefreshStatePending);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(s->contentInset().top, 0);
    root->view()->addSubview(s);
    runUntilIdle();
    EXPECT_EQ(header(s)->state(), VXRefreshStateRefreshing);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(s->contentInset().top, 64);
}

// Hiding the header, fading it or switching off its touches each disables pulling, although the
// scroll view itself still moves.
TEST_F(RefreshTest, HeaderThatCannotBeSeenOrTouchedIgnoresPulling) {
    struct Case {
        const char* what;
        std::function<void(const Ref<UIView>&)> apply;
    };
    // The faded case uses an alpha of 0.01 rather than 0, so a header that is almost transparent
    // has to count as unseen too.
    for (const auto& c : std::vector<Case>{{"hidden", [](const Ref<UIView>& v) { v->setHidden(true); }},
                                           {"faded", [](const Ref<UIView>& v) { v->setAlpha(0.01); }},
                                           {"untouchable", [](const Ref<UIView>& v) { v->userInteractionEnabled = false; }}}) {
        SCOPED_TRACE(c.what);
        auto s = make<UIScrollView>(CGRectMake(0, 0, 320, 480));
        s->setContentSize({320, 1000});
        root->view()->addSubview(s);
        int calls = 0;
        addHeaderWithCallback(s, [&] { ++calls; });
        c.apply(header(s));
        // 200 points of finger expose 100, far past the 64 needed, so only the change made to the
        // header can keep it idle.
        pull(s, 200);
        EXPECT_EQ(header(s)->state(), VXRefreshStateIdle);
        release(s);
        EXPECT_EQ(calls, 0);
    }
}

// Counts the calls made through a target and member function pair, the alternative to a callback.
struct Target : NSObject {
    int told = 0;
    void refresh() { ++told; }
};

// Adding a header where one exists reuses the view and replaces whom it tells.
TEST_F(RefreshTest, SecondAddKeepsOneHeaderToldThroughTheNewTargetOnly) {
    auto first = make<Target>(), second = make<Target>();
    addHeaderWithTarget(scroll, first, &Target::refresh);
    auto h = header(scroll);
    addHeaderWithTarget(scroll, second, &Target::refresh);
    EXPECT_EQ(header(scroll), h);
    long headers = 0;
    // Counts the header views among the subviews, because header() returning the same object would
    // not reveal a second one left in the scroll view.
    for (auto& v : scroll->subviews()) headers += std::dynamic_pointer_cast<VXRefreshHeaderView>(v) != nullptr;
    EXPECT_EQ(headers, 1);
    pull(scroll, 200);
    release(scroll);
    EXPECT_EQ(first->told, 0);
    EXPECT_EQ(second->told, 1);
}

// A text belongs to a state. Setting the one for the present state changes the label at once,
// while one for another state is only stored until that state comes.
TEST_F(RefreshTest, SettingTheTextOfTheCurrentStateShowsItAtOnce) {
    addHeaderWithCallback(scroll, [] {});
    setHeaderPullToRefreshText(scroll, "拉");
    EXPECT_EQ(header(scroll)->statusLabel()->text(), "拉");
    // The header is idle, so the label keeps the pull text and only the getter shows the new
    // value.
    setHeaderReleaseToRefreshText(scroll, "放");
    EXPECT_EQ(header(scroll)->statusLabel()->text(), "拉");
    EXPECT_EQ(headerReleaseToRefreshText(scroll), "放");
    // Forwarding calls on a scroll view without the view concerned do nothing.
    EXPECT_EQ(footerPullToRefreshText(scroll), "");
    EXPECT_FALSE(isFooterHidden(scroll));
    // No footer was added here, so this must return without effect, just as the two getters above
    // fall back to an empty text and false.
    footerEndRefreshing(scroll);
}

// --- footer

class FooterTest : public RefreshTest {
protected:
    // The base set-up has to run first, since it makes the scroll view the footer is added to.
    void SetUp() override {
        RefreshTest::SetUp();
        addFooterWithCallback(scroll, [&] { ++loads; });
        f = footer(scroll);
    }
    // Scrolled to the bottom, then pulled up by `finger`.
    void pullUpFromBottom(CGFloat finger) {
        // Starting at the lowest resting offset makes all of the pull go past the edge, where the
        // content moves half as far as the finger.
        scroll->setContentOffset({0, scroll->maximumContentOffset().y});
        pull(scroll, -finger);
    }
    Ref<VXRefreshFooterView> f;
    int loads = 0;
};

TEST_F(FooterTest, LoadsWhenLetGoPastItsHeightBelowTheContent) {
    layout();
    EXPECT_EQ(f->frame().origin.y, 1000);
    EXPECT_EQ(f->frame().size.height, 44);
    // 1000 of content less 480 of frame: from offset 520 on, the footer begins to show. Letting go
    // loads only past 520 + 44 = 564, which 560 misses and 570 passes.
    EXPECT_EQ(f->happenOffsetY(), 520);
    pullUpFromBottom(80);  // to 560: within the footer's 44 pt
    EXPECT_EQ(f->state(), VXRefreshStateIdle);
    pull(scroll, -100);  // to 570
    EXPECT_EQ(f->state(), VXRefreshStateReleaseToRefresh);
    EXPECT_EQ(f->statusLabel()->text(), "松开加载更多");
    release(scroll);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(f->statusLabel()->text(), "加载中...");
    EXPECT_EQ(scroll->contentInset().bottom, 44);
}

// With autoLoadMore the footer's 44 points stay in the inset between loads. hasNoMoreData does not
// remove them when it is set, only when a load ends, as the last case shows by going from 44 to 0.
TEST_F(FooterTest, BottomInsetAfterALoadFollowsTheTwoFlags) {
    struct Case {
        bool autoLoadMore, hasNoMoreData;
        CGFloat betweenLoads, afterLoad;
    };
    for (const auto& c : std::vector<Case>{{false, true, 0, 0}, {true, false, 44, 44}, {true, true, 44, 0}}) {
        SCOPED_TRACE(testing::Message() << c.autoLoadMore << c.hasNoMoreData);
        // Clears whatever the case before left, so the inset read below comes from the two flags
        // alone.
        scroll->setContentInset({});
        setAutoLoadMore(scroll, c.autoLoadMore);
        setHasNoMoreData(scroll, c.hasNoMoreData);
        EXPECT_EQ(scroll->contentInset().bottom, c.betweenLoads);
        pullUpFromBottom(200);
        release(scroll);
        ASSERT_TRUE(f->isRefreshing());
        footerEndRefreshing(scroll);
        advance(0.31);
        EXPECT_FALSE(f->isRefreshing());
        EXPECT_EQ(scroll->contentInset().bottom, c.afterLoad);
        // The second and third cases both use true. Switching off in between makes the next
        // setting a real change from off to on.
        setAutoLoadMore(scroll, false);
    }
    EXPECT_EQ(loads, 3);
}

// Fast load needs neither the full height nor a release: 10 points of finger show 5 of the footer
// and the load starts with the finger still down. Letting go must not start another.
TEST_F(FooterTest, FastLoadStartsAsSoonAsTheFooterShows) {
    setFastLoad(scroll, true);
    pullUpFromBottom(10);
    EXPECT_EQ(f->state(), VXRefreshStateRefreshing);
    EXPECT_EQ(loads, 1);
    release(scroll);
    EXPECT_EQ(loads, 1);
}

// When the content is shorter than the frame, the footer sits at the frame's bottom edge instead
// of the content's. The break height is then negative, 200 − 480 = −280, and the offset at which
// the footer begins to show stays at 0.
TEST_F(FooterTest, ShortListKeepsTheFooterAtTheBottomOfTheVisibleArea) {
    scroll->setContentSize({320, 200});
    // A scroll view whose content fits does not move under the finger unless it is told to bounce.
    scroll->alwaysBounceVertical = true;
    EXPECT_EQ(f->frame().origin.y, 480);
    EXPECT_EQ(f->heightForContentBreakView(), -280);
    EXPECT_EQ(f->happenOffsetY(), 0);
    pull(scroll, -200);
    release(scroll);
    ASSERT_EQ(loads, 1);
    // The inset counts from the end of the content at 200, so it has to span the 280 point gap as
    // well as the footer: 200 + 324 − 480 = 44, the offset that keeps the footer in sight.
    EXPECT_EQ(scroll->contentInset().bottom, 44 + 280);
}

// Checks the drawn pixels rather than a hidden flag, so an arrow that shows for whatever reason is
// caught.
TEST_F(FooterTest, TheIdleFooterShowsItsWordsWithoutTheArrow) {
    layout();
    // The whole footer in sight below the content, no finger on the list.
    scroll->setContentOffset({0, 1000 + 44 - 480});
    ASSERT_EQ(f->state(), VXRefreshStateIdle);
    EXPECT_EQ(f->statusLabel()->text(), "上拉加载更多");
    // At scale 1 a pixel of the image is a point of the window, so the coordinates below need no
    // conversion.
    auto image = ViewRenderer::renderView(root->view()->window(), 1);
    ASSERT_TRUE(image);
    // Left of the words, where the arrow would stand (its centre 40 pt left of the middle), the
    // footer shows what it shows at its left edge.
    const int top = 480 - 44, middle = 160;
    // Row 458, halfway down the footer, close to its left edge and far from the words.
    const uint32_t background = image->pixelAt(5, top + 22);
    int marked = 0;
    // Covers columns 100 to 117 and rows 440 to 475. The columns stop just short of the arrow's
    // centre at 120, so it is the arrow's left part that would be found.
    for (int y = top + 4; y < top + 40; ++y)
        for (int x = middle - 60; x < middle - 42; ++x) marked += image->pixelAt(x, y) != background;
    EXPECT_EQ(marked, 0);
}

// --- refresh table and collection views

class Lists : public NSObject, public UITableViewDataSource, public UITableViewDelegate, public RefreshDelegate {
public:
    // The load-more test expects the footer to remember this number as the count at its last load.
    long rows = 30;
    int refreshes = 0, loads = 0;
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return rows; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return make<UITableViewCell>();
    }
    void refreshViewDidStartRefreshing(const Ref<UIScrollView>&) override { ++refreshes; }
    void refreshViewViewDidStartLoading(const Ref<UIScrollView>&) override { ++loads; }
};

// Both list views start with the footer hidden and no more data, but only the table has
// pull-to-refresh on. The one Lists object serves both, so its counter shows which pulls got
// through.
TEST_F(RefreshTest, NewTableRefreshesOnPullAndNewCollectionDoesNot) {
    auto lists = make<Lists>();
    auto table = make<UIRefreshTableView>(CGRectMake(0, 0, 320, 480));
    table->setDataSource(lists);
    table->setDelegate(lists);
    root->view()->addSubview(table);
    auto collection = make<UIRefreshCollectionView>(CGRectMake(0, 0, 320, 480), make<UICollectionViewFlowLayout>());
    // The collection has no items and could not be pulled without this. The count would then stay
    // at 1 for the wrong reason.
    collection->alwaysBounceVertical = true;
    collection->setRefreshDelegate(lists);
    root->view()->addSubview(collection);
    layout();
    for (auto s : std::vector<Ref<UIScrollView>>{table, collection}) {
        EXPECT_TRUE(isFooterHidden(s));
        EXPECT_TRUE(isHasNoMoreData(s));
    }
    EXPECT_TRUE(table->canEnableRefresh());
    EXPECT_FALSE(collection->canEnableRefresh());

    pull(table, 200);
    release(table);
    EXPECT_EQ(lists->refreshes, 1);
    pull(collection, 200);
    release(collection);
    EXPECT_EQ(lists->refreshes, 1);
    // The same pull as before now refreshes, so the switch alone made the difference.
    collection->setCanEnableRefresh(true);
    pull(collection, 200);
    release(collection);
    EXPECT_EQ(lists->refreshes, 2);
}

TEST_F(RefreshTest, LoadMoreSwitchHoldsTheFooterInTheInsetAndEndsARunningLoad) {
    auto lists = make<Lists>();
    auto table = make<UIRefreshTableView>(CGRectMake(0, 0, 320, 480));
    table->setDataSource(lists);
    table->setDelegate(lists);
    root->view()->addSubview(table);
    layout();
    // Making the view ended a load that was not running; that end falls due 0.3 s later.
    advance(0.31);
    table->setCanEnableLoadMore(true);
    EXPECT_EQ(table->contentInset().bottom, 44);
    EXPECT_FALSE(isFooterHidden(table));
    table->setContentOffset({0, table->maximumContentOffset().y});
    pull(table, -200);
    release(table);
    EXPECT_EQ(lists->loads, 1);
    // The footer has noted the table's 30 rows at the time the load started.
    EXPECT_EQ(footer(table)->lastRefreshCount, 30);

    table->setCanEnableLoadMore(false);
    EXPECT_TRUE(isFooterHidden(table));
    EXPECT_TRUE(footer(table)->isRefreshing());
    advance(0.31);
    EXPECT_FALSE(footer(table)->isRefreshing());
    EXPECT_EQ(table->contentInset().bottom, 0);
}

TEST_F(RefreshTest, RefreshSwitchOffEndsARunningRefreshAndANilDelegateKeepsTheRefreshDelegate) {
    auto lists = make<Lists>();
    auto table = make<UIRefreshTableView>(CGRectMake(0, 0, 320, 480));
    table->setDataSource(lists);
    table->setDelegate(lists);
    root->view()->addSubview(table);
    // Clears the table's delegate only. The refresh delegate that came with the earlier
    // setDelegate call has to stay, or the refresh below would tell nobody.
    table->setDelegate(Weak<UITableViewDelegate>());
    EXPECT_EQ(table->refreshDelegate().lock(), std::static_pointer_cast<RefreshDelegate>(lists));
    // The table is already in the window, so the refresh begins within this call and does not pass
    // through the pending wait of an off-screen view.
    headerBeginRefreshing(table);
    EXPECT_EQ(lists->refreshes, 1);
    EXPECT_EQ(table->contentInset().top, 64);
    table->setCanEnableRefresh(false);
    EXPECT_TRUE(isHeaderHidden(table));
    advance(0.31);
    EXPECT_EQ(table->contentInset().top, 0);
}

}  // namespace

// --- the mascot header of the pull-to-refresh view, and the spinning refresh button

namespace {

// The state is a plain number that selects the text and whether the GIF or the arrow shows. 7 is
// none of the handled values: it is stored, while the text and views of the 2 before it remain.
TEST_F(RefreshTest, MascotHeaderShowsTheViewsAndTextOfEachState) {
    auto header = make<BaseRefreshHeaderView>(CGRectMake(0, 0, 320, 60));
    header->setState(0);
    EXPECT_FALSE(header->hasEmojiGifImageView()) << "the GIF view is made on the first loading";
    struct Step {
        uint64_t state;
        const char* text;
        bool gifShown;
    };
    // Starts with 2, which makes the GIF view, so the steps that follow can ask for it and find it
    // taken out of the header.
    for (const auto& s : std::vector<Step>{{2, "加载中...", true},
                                           {0, "下拉即可刷新...", false},
                                           {1, "释放即可刷新...", false},
                                           {2, "加载中...", true},
                                           {7, "加载中...", true}}) {
        SCOPED_TRACE(s.state);
        header->setState(s.state);
        EXPECT_EQ(header->state(), s.state);
        EXPECT_EQ(header->statusLabel()->text(), s.text);
        // The GIF view is put into and taken out of the header, whereas the arrow stays in it and
        // is only hidden.
        EXPECT_EQ(header->emojiGifImageView()->superview() == header, s.gifShown);
        EXPECT_EQ(header->arrowImage()->isHidden(), s.gifShown);
    }
    // That is x 98.5 and y 13.5. Adding half the size, 21.5 and 16.5, gives the centre (120, 30)
    // that layout must keep.
    EXPECT_EQ(header->emojiGifImageView()->frame(), CGRectMake((320 - 43) / 2.0 - 40, (60 - 33) / 2.0, 43, 33));
    header->layoutIfNeeded();
    EXPECT_EQ(header->emojiGifImageView()->center(), CGPointMake(120, 30));
    EXPECT_EQ(header->statusLabel()->frame(), CGRectMake(35, 20, 320, 18));
}

// A stop request is carried out 0.5 s later, and until then both the flag and the animation
// remain. Showing the button again counts as such a request; hiding it does not.
TEST_F(RefreshTest, RefreshButtonKeepsSpinningHalfASecondAfterTheStop) {
    auto button = make<RefreshAnimateView>(CGRectMake(0, 0, 45, 35));
    CGRect icon = button->imageView()->frame();
    // The icon touches the button's right edge and is centred in its height of 35.
    EXPECT_EQ(CGRectGetMaxX(icon), 45);
    EXPECT_EQ(CGRectGetMidY(icon), 17.5);
    // Set before the start, since the animation takes its duration from here.
    button->duration = 2;
    button->startAnimate();
    // A second start while spinning must not need a second stop: the single one below ends it.
    button->startAnimate();
    auto spin = std::dynamic_pointer_cast<CABasicAnimation>(button->imageView()->layer()->animationForKey("rotationAnimation"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->duration, 2);
    EXPECT_TRUE(button->isAnimating);
    button->setHidden(true);  // hiding leaves the spin running
    advance(1);
    EXPECT_TRUE(button->isAnimating);
    button->stopAnimate();
    advance(0.4);
    EXPECT_TRUE(button->isAnimating);
    EXPECT_TRUE(button->imageView()->layer()->animationForKey("rotationAnimation"));
    // 0.4 + 0.11 = 0.51 s after the stop, just past the half second.
    advance(0.11);
    EXPECT_FALSE(button->isAnimating);
    EXPECT_FALSE(button->imageView()->layer()->animationForKey("rotationAnimation"));
    button->startAnimate();
    button->setHidden(false);  // showing stops it, 0.5 s later
    advance(0.51);
    EXPECT_FALSE(button->isAnimating);
}

}  // namespace
