/*
 * Checks the drawn bar, the tab controller's rotation and the lookup of the visible screen,
 * without launching the whole client. build() makes a fresh controller, bar and window, and
 * records the block's calls in taps. The tests then act through tap(), through code or through an
 * AppDelegate, and compare the controller, the button tags, the stored index and the analytics
 * events. Some plant a marker value in the defaults first, to prove that nothing was written over
 * it.
 */
#include <gtest/gtest.h>

#include "app/AppDelegate/AppDelegate.h"
#include "app/TabBar/AppUtility.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "foundation/statistics/VXLogReportManager.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
// Stand-ins named like the screens the tab controller lets rotate on their own terms.
class BaseWebViewController : public UIViewController {
public:
    UIInterfaceOrientationMask supportedInterfaceOrientations() const override {
        return UIInterfaceOrientationMaskAllButUpsideDown;
    }
    bool shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) const override { return true; }
};
// Inherits the free rotation but has another class name, which separates a check of the exact
// class from one that accepts subclasses.
class PayWebViewController : public BaseWebViewController {};

class TabBarTest : public UIKitTest {
protected:
    void TearDown() override {
        // A tap stores a statistics record on its own queue: let it finish first.
        dispatch_sync(VXLogReportManager::reportQueue(), [] {});
        UIKitTest::TearDown();
    }

    struct Tap {
        long index;
        bool reselected;
    };

    // The root tab controller with four stacks under the drawn bar, shown in a window.
    void build(const char* screenProfile = "375x667@2", bool inRootNavigation = false) {
        // The profile has to be loaded before any view is made, since the button widths are worked
        // out from the bar's width at building time.
        Settings::shared()->set("device.screen", screenProfile);
        UIScreen::mainScreen()->reloadProfile();
        tabs = make<MainTabBarViewController>();
        std::vector<Ref<UIViewController>> stacks;
        for (int i = 0; i < 4; ++i) stacks.push_back(make<UINavigationController>(make<UIViewController>()));
        tabs->setViewControllers(stacks);
        bar = make<RQCustomTabBar>();
        // The controller and its four stacks have to be in place before custom(), which selects
        // tab 0 on that controller.
        bar->tabBarController = tabs;
        bar->custom();
        bar->customTabBarSelectedTabBlock = [this](long index, bool reselected) { taps.push_back({index, reselected}); };
        if (inRootNavigation) rootNavigation = make<UINavigationController>(tabs);
        // Both branches are converted to one type, because the conditional operator needs a common
        // one.
        showWindow(inRootNavigation ? Ref<UIViewController>(rootNavigation) : Ref<UIViewController>(tabs));
        layout();
    }
    Ref<UIButton> button(long index) const { return bar->tabbarItems.at(static_cast<size_t>(index)); }
    Json storedIndex() const { return NSUserDefaults::standardUserDefaults()->objectForKey(kSelectedTabBarIndexKey); }
    // Counts only tab clicks, so other events in the shared log do not disturb the tests.
    size_t tabClickEvents() const {
        size_t n = 0;
        for (const auto& e : AnalyticsSDK::shared()->events()) n += e.eventId == "PageTabClick";
        return n;
    }
    // Returns a list rather than one tag, so that two selected buttons, or none, would fail a
    // comparison.
    std::vector<long> selectedButtons() const {
        std::vector<long> out;
        for (const auto& b : bar->tabbarItems)
            if (b->isSelected()) out.push_back(b->tag);
        return out;
    }

    Ref<MainTabBarViewController> tabs;
    Ref<RQCustomTabBar> bar;
    Ref<UINavigationController> rootNavigation;
    std::vector<Tap> taps;
};

// The widths are rounded up and the last button fills the gap: 414 / 4 = 103.5 becomes 104, three
// of them take 312, and 102 remain. 320 divides evenly into 80.
TEST_F(TabBarTest, ButtonsShareTheBarWidthAndTheLastTakesTheRest) {
    struct Case {
        const char* profile;
        std::vector<double> widths;
    };
    for (const Case& c :
         {Case{"375x667@2", {94, 94, 94, 93}}, Case{"414x736@3", {104, 104, 104, 102}}, Case{"320x568@2", {80, 80, 80, 80}}}) {
        SCOPED_TRACE(c.profile);
        build(c.profile);
        CGFloat screenWidth = UIScreen::mainScreen()->bounds().size.width;
        ASSERT_EQ(bar->tabbarItems.size(), 4u);
        EXPECT_EQ(bar->customTabBar->superview(), tabs->tabBar());
        EXPECT_DOUBLE_EQ(bar->customTabBar->frame().size.width, screenWidth);
        CGFloat x = 0;
        const char* titles[] = {"首页", "科目", "发现", "我的"};
        for (long i = 0; i < 4; ++i) {
            CGRect f = button(i)->frame();
            EXPECT_EQ(button(i)->tag, 10000 + i);
            EXPECT_EQ(button(i)->titleForState(UIControlStateNormal), titles[i]);
            // x adds up the earlier widths, so this check finds any gap or overlap between
            // neighbours.
            EXPECT_DOUBLE_EQ(f.origin.x, x) << i;
            EXPECT_DOUBLE_EQ(f.size.width, c.widths[static_cast<size_t>(i)]) << i;
            EXPECT_DOUBLE_EQ(f.origin.y, 5);
            // The buttons start 5 points down and are shorter by the same 5, so they end at the
            // bar's lower edge.
            EXPECT_DOUBLE_EQ(f.size.height, UITabBar::kHeight - 5);
            x += f.size.width;
        }
        EXPECT_DOUBLE_EQ(x, screenWidth);
        // Built with the first tab selected and stored.
        EXPECT_EQ(selectedButtons(), std::vector<long>{10000});
        EXPECT_EQ(bar->nowSelected, 10000);
        EXPECT_EQ(bar->lastSelected, 10000);
        EXPECT_EQ(storedIndex(), Json(0));
    }
}

// Follows one tap through everything it changes: the controller, both tags, the stored index, the
// block and the statistics.
TEST_F(TabBarTest, TappingAnotherTabSwitchesStoresRecordsAndTellsTheBlock) {
    build();
    auto homeStack = tabs->selectedViewController();
    ASSERT_EQ(tap(button(2)), button(2));  // the drawn bar is what a finger reaches
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    // The tab left behind is the one noted, not the one arrived at.
    EXPECT_EQ(tabs->preSelectedViewController, homeStack);
    EXPECT_EQ(selectedButtons(), std::vector<long>{10002});
    EXPECT_EQ(bar->nowSelected, 10002);
    EXPECT_EQ(bar->lastSelected, 10000);
    EXPECT_EQ(storedIndex(), Json(2));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].index, 2);
    EXPECT_FALSE(taps[0].reselected);
    ASSERT_EQ(tabClickEvents(), 1u);
    EXPECT_EQ(AnalyticsSDK::shared()->events().back().attributes, (Json{{"label", "发现"}}));
}

TEST_F(TabBarTest, TappingTheSelectedTabOnlyTellsTheBlock) {
    build();
    tap(button(1));
    // A marker no tap would write: if the second tap stored its index, the marker would be gone.
    NSUserDefaults::standardUserDefaults()->setObject(Json("untouched"), kSelectedTabBarIndexKey);
    taps.clear();
    size_t events = tabClickEvents();

    tap(button(1));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].index, 1);
    EXPECT_TRUE(taps[0].reselected);
    EXPECT_EQ(tabClickEvents(), events);
    EXPECT_EQ(storedIndex(), Json("untouched"));
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    // Still the first tab: the repeated tap must not move tag 10001 into lastSelected.
    EXPECT_EQ(bar->lastSelected, 10000);
    EXPECT_EQ(selectedButtons(), std::vector<long>{10001});
}

TEST_F(TabBarTest, SelectingByCodeSwitchesQuietly) {
    build();
    NSUserDefaults::standardUserDefaults()->setObject(Json("untouched"), kSelectedTabBarIndexKey);
    bar->setSelectedIndex(3);
    EXPECT_EQ(bar->selectedIndex(), 3);
    EXPECT_EQ(tabs->selectedIndex(), 3u);
    EXPECT_EQ(bar->nowSelected, 10003);
    EXPECT_EQ(bar->lastSelected, 10000);
    EXPECT_EQ(selectedButtons(), std::vector<long>{10003});
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(tabClickEvents(), 0u);
    EXPECT_EQ(storedIndex(), Json("untouched"));

    // An index without a tab leaves everything as it was.
    for (long bad : {-1L, 4L, 10000L}) {
        // -1 and 4 lie just outside the four tabs; 10000 is what a caller would pass by mistaking
        // a button's tag for its index.
        bar->setSelectedIndex(bad);
        EXPECT_EQ(bar->selectedIndex(), 3) << bad;
        EXPECT_EQ(tabs->selectedIndex(), 3u) << bad;
        EXPECT_EQ(selectedButtons(), std::vector<long>{10003}) << bad;
        EXPECT_EQ(bar->nowSelected, 10003) << bad;
    }
}

TEST_F(TabBarTest, PreviousTabIsKeptOnlyForARealChange) {
    build();
    auto stacks = tabs->viewControllers();
    tabs->setSelectedIndex(0);  // the same tab
    // Nothing has been left yet, so the reference is still null. Building the bar selected tab 0,
    // which was already selected.
    EXPECT_FALSE(tabs->preSelectedViewController);
    tabs->setSelectedIndex(9);  // no such tab
    EXPECT_FALSE(tabs->preSelectedViewController);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    tabs->setSelectedIndex(1);
    tabs->setSelectedIndex(3);
    // After 0, 1 and 3 the previous tab is 1, not the tab the test started from.
    EXPECT_EQ(tabs->preSelectedViewController, stacks[1]);
}

TEST_F(TabBarTest, RedDotIsOneViewPerTab) {
    build();
    // Collects every direct subview with the tab's dot tag, so a duplicate would show as a second
    // entry.
    auto dotsOn = [&](long index) {
        std::vector<Ref<UIView>> dots;
        for (const auto& v : button(index)->subviews())
            if (v->tag == 20000 + index) dots.push_back(v);
        return dots;
    };
    bar->hidebadgeViewAtIndex(1);  // no dot yet: nothing happens
    EXPECT_TRUE(dotsOn(1).empty());

    bar->setbadgeIndex(1);
    // The second call finds the tag already present and adds nothing.
    bar->setbadgeIndex(1);
    auto dots = dotsOn(1);
    ASSERT_EQ(dots.size(), 1u);
    CGRect f = dots[0]->frame();
    // Tab 1 is 94 wide on this screen, so the dot starts at 47 + 13 = 60.
    EXPECT_EQ(f, CGRectMake(94.0 / 2 + 13, 2, 6, 6));
    EXPECT_DOUBLE_EQ(dots[0]->layer()->cornerRadius, 3);
    EXPECT_TRUE(dots[0]->clipsToBounds());
    EXPECT_TRUE(dots[0]->backgroundColor()->isEqual(UIColor::colorWithRed(1, 145 / 255.0, 0, 1)));
    EXPECT_TRUE(dotsOn(2).empty());

    // Tag 10007 belongs to no button, so the call returns without adding a view.
    bar->setbadgeIndex(7);  // no such tab
    bar->hidebadgeViewAtIndex(1);
    EXPECT_TRUE(dotsOn(1).empty());
}

// A dot needs a non-empty text summary and a marker that differs from the news' md5. A missing
// marker, or news without md5, counts as unseen; anything that is not a dictionary with such a
// summary shows nothing.
TEST_F(TabBarTest, DelegateShowsTheDiscoverDotForUnseenNews) {
    struct Case {
        const char* name;
        Json news;
        std::optional<std::string> seen;
        bool dot;
    };
    const Case cases[] = {
        {"new summary, no marker", {{"summary", "新课上线"}, {"md5", "a1"}}, std::nullopt, true},
        {"new summary, other marker", {{"summary", "新课上线"}, {"md5", "a1"}}, "b2", true},
        {"summary without md5", {{"summary", "新课上线"}}, "b2", true},
        {"marker already seen", {{"summary", "新课上线"}, {"md5", "a1"}}, "a1", false},
        {"empty summary", {{"summary", ""}, {"md5", "a1"}}, std::nullopt, false},
        {"summary not a text", {{"summary", 3}, {"md5", "a1"}}, std::nullopt, false},
        {"no summary", {{"md5", "a1"}}, std::nullopt, false},
        {"empty dictionary", Json::object(), std::nullopt, false},
        {"not a dictionary", Json::array({1}), std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bar for each case, so a dot from an earlier row cannot be taken for this one's.
        build();
        auto delegate = make<AppDelegate>();
        delegate->customTabBar = bar;
        auto defaults = NSUserDefaults::standardUserDefaults();
        // The marker outlives a single case, so rows without one have to remove it explicitly.
        if (c.seen) defaults->setObject(Json(*c.seen), "discoverNewsClassDate");
        else defaults->removeObjectForKey("discoverNewsClassDate");
        delegate->isShowbadge(c.news);
        EXPECT_EQ(button(2)->viewWithTag(20002) != nullptr, c.dot);
    }
}

TEST_F(TabBarTest, OnlyTheExactWebAndPlayerClassesRotateTheTabs) {
    build();
    auto stack = cast<UINavigationController>(tabs->selectedViewController());
    // A plain screen is not among the rotating classes, so the tabs answer portrait for it.
    EXPECT_EQ(tabs->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);
    EXPECT_FALSE(tabs->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    EXPECT_TRUE(tabs->shouldAutorotate());

    stack->pushViewController(make<BaseWebViewController>(), false);
    // Lets the push settle before the visible screen is asked for.
    runUntilIdle();
    EXPECT_EQ(tabs->supportedInterfaceOrientations(), UIInterfaceOrientationMaskAllButUpsideDown);
    EXPECT_TRUE(tabs->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));

    // The subclass would itself allow landscape, but its name is not in the list, so the portrait
    // rule returns although the screen beneath it may rotate.
    stack->pushViewController(make<PayWebViewController>(), false);
    runUntilIdle();
    EXPECT_EQ(tabs->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);
    EXPECT_FALSE(tabs->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationLandscapeLeft));
    EXPECT_TRUE(tabs->shouldAutorotateToInterfaceOrientation(UIInterfaceOrientationPortrait));
}

TEST_F(TabBarTest, VisibleScreenIsLookedUpInsideTheSelectedTab) {
    build("375x667@2", true);
    auto root = rootNavigation;
    tabs->setSelectedIndex(2);
    auto stack = cast<UINavigationController>(tabs->selectedViewController());
    stack->pushViewController(make<PayWebViewController>(), false);
    runUntilIdle();
    // The root stack is showing the tab controller, so the search goes on into tab 2 and finds the
    // screen on top of its stack.
    EXPECT_EQ(AppUtility::currentViewControllerClass(root, tabs), "PayWebViewController");
    // Pushed over the tab controller, this screen covers all the tabs, so it is the answer and the
    // selected tab's stack no longer counts.
    root->pushViewController(make<BaseWebViewController>(), false);
    runUntilIdle();
    EXPECT_EQ(AppUtility::currentViewControllerClass(root, tabs), "BaseWebViewController");
}
}  // namespace

namespace {
TEST_F(TabBarTest, OnlyAnAlertLevelWindowTurnsWithTheTabBar) {
    build();
    auto delegate = make<AppDelegate>();
    delegate->mainController = tabs;
    auto app = UIApplication::sharedApplication();
    auto alertWindow = make<UIWindow>(CGRect{0, 0, 375, 667});
    alertWindow->windowLevel = UIWindowLevelAlert;
    auto plainWindow = make<UIWindow>(CGRect{0, 0, 375, 667});
    // The alert window gets the tab controller's answer, which is portrait while a plain screen is
    // in front.
    EXPECT_EQ(delegate->application_supportedInterfaceOrientationsForWindow(app, alertWindow),
              UIInterfaceOrientationMaskPortrait);
    // The plain window has the default level and gets the wider mask, even though the tabs
    // themselves are portrait only.
    EXPECT_EQ(delegate->application_supportedInterfaceOrientationsForWindow(app, plainWindow),
              UIInterfaceOrientationMaskAllButUpsideDown);
    cast<UINavigationController>(tabs->selectedViewController())->pushViewController(make<BaseWebViewController>(), false);
    runUntilIdle();
    // With a rotating screen on top the alert window's answer changes too, which shows that it
    // follows the tabs and is not fixed to portrait.
    EXPECT_EQ(delegate->application_supportedInterfaceOrientationsForWindow(app, alertWindow),
              UIInterfaceOrientationMaskAllButUpsideDown);
}
}  // namespace
