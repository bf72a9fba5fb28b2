/*
 * Checks the base screen, its navigation stack and the return-to-root helpers through small
 * screens shown in a test window. Fixtures build a stack or a tab bar; the tests push, pop,
 * present or press, then move the test clock and drain the main queue so that transitions and
 * queued work finish before the state is read. HomeScreen's counters and the recorded page views
 * show which life-cycle calls ran. One fixture sets an older system version, under which the
 * navigation controller queues overlapping transitions.
 */
#include <gtest/gtest.h>

#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "ui/base/tests/ScreenTest.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/base/categories/UIViewController+Navgation.h"

namespace {

// Screens named as the client names them: page statistics report the class name, and the
// return to the root recognises the login screen by its name.
class HomeScreen : public BaseViewController {
public:
    int willFirst = 0, didFirst = 0, didAppear = 0, saves = 0;
    void viewWillAppealedFistHangdle() override { ++willFirst; }
    void viewDidAppealedFistHangdle() override { ++didFirst; }
    void viewDidAppear(bool animated) override {
        BaseViewController::viewDidAppear(animated);
        ++didAppear;
    }
    void saveBtnAction(const Ref<NSObject>&) override { ++saves; }
};

// Adds no behaviour; its own class name lets the page-view expectations tell it from HomeScreen.
class DetailScreen : public HomeScreen {};

class RefreshedScreen : public HomeScreen {
public:
    // Called in the constructor, so it takes effect ahead of the first appearance, when the hooks
    // would otherwise run.
    RefreshedScreen() { enableNeedRefresh(); }
};

class NewLoginViewController : public BaseViewController {};

Ref<UIViewController> vc(const Ref<UIViewController>& c) { return c; }

class BaseScreenTest : public ScreenTest {
protected:
    // A navigation stack shown in the key window.
    Ref<BaseNavigationController> showStack(const Ref<UIViewController>& root) {
        auto nav = make<BaseNavigationController>(root);
        showWindow(nav);
        runUntilIdle();
        return nav;
    }
    // Pushes with animation and lets it finish, so the caller goes on with a settled stack. Tests
    // about overlapping transitions call pushViewController themselves.
    void push(const Ref<UINavigationController>& nav, const Ref<UIViewController>& screen) {
        nav->pushViewController(screen, true);
        advance(1);
        runUntilIdle();
    }
    static Ref<UIView> titleViewOf(const Ref<BaseViewController>& screen) {
        auto item = screen->customNavBar ? screen->customNavBar->topItem() : nullptr;
        return item ? item->titleView : nullptr;
    }
};

// A screen over a dark header that asks for light text as it appears, and loads a page of its own
// (a pager's tab) only once it is on screen.
class DarkHeaderScreen : public HomeScreen {
public:
    Ref<HomeScreen> page = make<HomeScreen>();
    void viewWillAppear(bool animated) override {
        HomeScreen::viewWillAppear(animated);
        UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent);
    }
    void viewDidAppear(bool animated) override {
        HomeScreen::viewDidAppear(animated);
        // The page gets its parent before view() loads it, so while loading it can tell that it
        // sits inside another screen.
        addChildViewController(page);
        view()->addSubview(page->view());
        page->didMoveToParentViewController(self<UIViewController>());
    }
};

TEST_F(BaseScreenTest, AScreenSetsTheDefaultStatusBarButAPageInsideAnotherScreenLeavesItToItsHost) {
    auto host = make<DarkHeaderScreen>();
    auto nav = showStack(make<HomeScreen>());
    push(nav, host);
    // Without this the next check would pass even if the page had not loaded and so had no chance
    // to change the style.
    ASSERT_TRUE(host->page->isViewLoaded());
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle(), UIStatusBarStyleLightContent);
    // A screen of the stack is a screen of its own: its loading sets the default.
    push(nav, make<DetailScreen>());
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle(), UIStatusBarStyleDefault);
}

TEST_F(BaseScreenTest, OwnBarCoversTheTopAndPlatformBarIsHidden) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    ASSERT_TRUE(home->customNavBar);
    EXPECT_EQ(home->customNavBar->frame(), (CGRect{0, 0, home->view()->bounds().size.width, 64}));
    EXPECT_EQ(home->customNavBar->items().size(), 1u);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(UIApplication::sharedApplication()->statusBarStyle(), UIStatusBarStyleDefault);
    EXPECT_EQ(home->edgesForExtendedLayout, UIRectEdgeNone);
    EXPECT_FALSE(home->automaticallyAdjustsScrollViewInsets);

    // A view added later stays under the bar once the screen lays out.
    home->view()->addSubview(make<UIView>(CGRect{0, 0, 320, 200}));
    home->view()->setNeedsLayout();
    layout();
    EXPECT_EQ(home->view()->subviews().back(), home->customNavBar);
}

// At the root there is no back item and the swipe gesture is off; one screen deeper both are
// there. A detail screen is left twice, by swipe and by the back item, and each time the stack
// must be back at one screen.
TEST_F(BaseScreenTest, BackButtonAndSwipeBackFollowStackPosition) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    auto gesture = nav->interactivePopGestureRecognizer();
    EXPECT_FALSE(home->enableBackButton());
    EXPECT_TRUE(home->getLeftBarButtonItems().empty());
    EXPECT_FALSE(gesture->enabled);
    EXPECT_TRUE(gesture->delegate.expired());

    auto detail = make<DetailScreen>();
    push(nav, detail);
    ASSERT_EQ(detail->getLeftBarButtonItems().size(), 1u);
    EXPECT_TRUE(detail->enableBackButton());
    EXPECT_EQ(detail->getLeftBarButtonItems()[0]->image, detail->backButtonItemImage);
    EXPECT_TRUE(gesture->enabled);
    swipeBack();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_FALSE(gesture->enabled);

    // The back item pops, animated in portrait.
    auto other = make<DetailScreen>();
    push(nav, other);
    other->getLeftBarButtonItems()[0]->press();
    EXPECT_TRUE(nav->isInTransition());
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The delegate role ended when the root was covered; its return does not take it back.
    EXPECT_TRUE(gesture->delegate.expired());
}

TEST_F(BaseScreenTest, BackInLandscapePopsWithoutAnimation) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    auto detail = make<DetailScreen>();
    push(nav, detail);
    // Landscape is what separates this from the portrait case above, where the press leaves the
    // stack in transition.
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
    int before = home->didAppear;
    detail->backAction(nullptr);
    // No animation: the root has appeared again before the clock moves.
    EXPECT_EQ(home->didAppear, before + 1);
    EXPECT_FALSE(nav->isInTransition());
}

TEST_F(BaseScreenTest, ScreenOutsideNavigationHasNoBarAndIgnoresBarCalls) {
    auto lone = make<HomeScreen>();
    showWindow(lone);
    runUntilIdle();
    EXPECT_FALSE(lone->customNavBar);
    lone->setTitle("标题");
    lone->setEnableSaveButton(true);
    lone->setRightBtn(UIButton::buttonWithType(UIButtonTypeCustom));
    EXPECT_TRUE(lone->getLeftBarButtonItems().empty());
    EXPECT_TRUE(lone->getRightBarButtonItems().empty());
    EXPECT_FALSE(findViewByText("标题"));
}

// The title lives in a label that becomes the bar item's title view, so it needs the loaded bar; a
// title given earlier is dropped, not kept for later.
TEST_F(BaseScreenTest, TitleBeforeLoadIsLostAndColourDoesNotOutliveNextTitle) {
    auto home = make<HomeScreen>();
    home->setTitle("早");
    auto nav = showStack(home);
    EXPECT_FALSE(titleViewOf(home));
    EXPECT_FALSE(findViewByText("早"));
    EXPECT_EQ(home->title(), "");  // the platform's own title is never set

    home->setTitle("首页");
    ASSERT_EQ(titleViewOf(home), home->titleLabel);
    EXPECT_EQ(home->titleLabel->text(), "首页");
    home->setTitleColor(UIColor::redColor());
    EXPECT_TRUE(home->titleLabel->textColor->isEqual(UIColor::redColor()));

    home->setTitle("我的");
    // setTitle puts the default dark grey back, so a red set for one title does not carry over to
    // the next.
    EXPECT_TRUE(home->titleLabel->textColor->isEqual(UIColor::colorWithRed(0.2, 0.2, 0.2, 1)));
    // A nil title keeps what is shown.
    home->setTitle(std::nullopt);
    EXPECT_EQ(titleViewOf(home), home->titleLabel);
    EXPECT_EQ(home->titleLabel->text(), "我的");
}

TEST_F(BaseScreenTest, SaveAndRightButtons) {
    auto home = make<HomeScreen>();
    showStack(home);
    home->setEnableSaveButton(true);
    ASSERT_TRUE(home->editBtnItem());
    ASSERT_EQ(home->getRightBarButtonItems().size(), 1u);
    EXPECT_EQ(home->editBtnItem()->title, "保存");
    home->editBtnItem()->press();
    EXPECT_EQ(home->saves, 1);
    // Turning the button off takes the item out of the bar but leaves the flag, so
    // enableSaveButton() does not tell afterwards whether the button is showing.
    home->setEnableSaveButton(false);
    EXPECT_TRUE(home->getRightBarButtonItems().empty());
    EXPECT_TRUE(home->enableSaveButton());  // turning off leaves the flag

    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    home->setRightBtn(button);
    ASSERT_EQ(home->getRightBarButtonItems().size(), 1u);
    EXPECT_EQ(home->getRightBarButtonItems()[0]->customView, button);
    EXPECT_EQ(button->titleLabel()->font()->pointSize(), 14);
    home->setRightBtn(nullptr);
    EXPECT_EQ(home->rightBtn, button);
    EXPECT_TRUE(home->addLeftBarButtonItem(nullptr) == nullptr);
}

TEST_F(BaseScreenTest, FirstAppearanceHooksRunOnceAndNeverAfterEnableNeedRefresh) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    push(nav, make<DetailScreen>());
    nav->popViewControllerAnimated(true);
    advance(1);
    runUntilIdle();
    // home has appeared at least twice, on showing and after the pop, yet both hooks ran once. The
    // appearance count has just a lower bound here.
    EXPECT_EQ(home->willFirst, 1);
    EXPECT_EQ(home->didFirst, 1);
    EXPECT_GE(home->didAppear, 2);

    auto refreshed = make<RefreshedScreen>();
    push(nav, refreshed);
    EXPECT_EQ(refreshed->willFirst, 0);
    EXPECT_EQ(refreshed->didFirst, 0);
}

// Walks one stack through four ways of leaving a screen. The steps build on each other, so their
// order matters: the second pops what the first pushed, the fourth dismisses what the third
// presented. An ended page view has access type 0 when its screen was covered and 1 when it was
// popped or dismissed.
TEST_F(BaseScreenTest, PageViewsEndWithAccessTypeByHowTheScreenLeaves) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    auto stat = VXLogStat::shareInstance();
    auto detail = make<DetailScreen>();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string shownPage;
        unsigned long accessType;  // of the page view that ended
    };
    auto modal = make<DetailScreen>();
    const std::vector<Step> steps = {
        {"covered by a push", [&] { push(nav, detail); }, "DetailScreen", 0},
        {"popped",
         [&] {
             detail->backAction(nullptr);
             advance(1);
             runUntilIdle();
         },
         "HomeScreen", 1},
        {"covered by a presentation",
         [&] {
             home->presentViewController(modal, true);
             advance(1);
             runUntilIdle();
         },
         "DetailScreen", 0},
        {"dismissed",
         [&] {
             modal->closeAction(nullptr);
             advance(1);
             runUntilIdle();
         },
         "HomeScreen", 1},
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(stat->currentPageName.value_or(""), step.shownPage);
        EXPECT_EQ(stat->accessType, step.accessType);
    }
    // Each appearance began a page view and each disappearance ended one.
    const std::vector<std::string> expected = {"begin:HomeScreen",   "end:HomeScreen",   "begin:DetailScreen",
                                               "end:DetailScreen",   "begin:HomeScreen", "end:HomeScreen",
                                               "begin:DetailScreen", "end:DetailScreen", "begin:HomeScreen"};
    // Nine entries: the first begin, then an end and a begin for each of the four steps. The last
    // HomeScreen view is still open.
    EXPECT_EQ(AnalyticsSDK::shared()->pageViews(), expected);
}

TEST_F(BaseScreenTest, LoginActionPresentsTheRegisteredLoginScreenInItsOwnStack) {
    auto home = make<HomeScreen>();
    showStack(home);
    // The login screen is reached through its key, so the test supplies a maker for it;
    // loginAction wraps the result in a navigation controller of its own with the platform bar
    // hidden.
    kNewLoginViewController.registerMaker(
        [](ScreenArgs::LoginFields) -> Ref<UIViewController> { return make<NewLoginViewController>(); });
    int loggedIn = 0;
    home->loginAction([&] { ++loggedIn; });
    advance(1);
    runUntilIdle();
    auto presented = std::dynamic_pointer_cast<BaseNavigationController>(home->presentedViewController());
    ASSERT_TRUE(presented);
    EXPECT_TRUE(presented->isNavigationBarHidden());
    auto login = std::dynamic_pointer_cast<NewLoginViewController>(presented->topViewController());
    ASSERT_TRUE(login);
    ASSERT_TRUE(login->dismissBlock);
    login->dismissBlock();
    EXPECT_EQ(loggedIn, 1);
}

TEST_F(BaseScreenTest, LoginActionWithoutALoginScreenPresentsNothing) {
    auto home = make<HomeScreen>();
    showStack(home);
    // The callback fails the test if it runs at all. This relies on the login key having no maker
    // when the test starts.
    home->loginAction([] { FAIL() << "no login screen, no login"; });
    advance(1);
    runUntilIdle();
    EXPECT_FALSE(home->presentedViewController());
}

TEST_F(BaseScreenTest, HelpersAndPortraitOnlyStack) {
    auto home = make<HomeScreen>();
    auto nav = showStack(home);
    EXPECT_EQ(nav->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);
    EXPECT_TRUE(nav->shouldAutorotate());
    auto a = make<UIView>(), b = make<UIView>();
    b->tag = 7;
    // b carries tag 7, so the first list matches; in the second the null entry is passed over and
    // a has the default tag 0.
    EXPECT_TRUE(home->isConstainTagOfObject({a, b}, 7));
    EXPECT_FALSE(home->isConstainTagOfObject({a, nullptr}, 7));
    // Hiding the line works by giving the bar a shadow image, showing it by taking the image away.
    home->hideNavgationLine();
    EXPECT_TRUE(home->customNavBar->shadowImage);
    home->showNavgationLine();
    EXPECT_FALSE(home->customNavBar->shadowImage);
    home->setTranslucent(true);
    EXPECT_TRUE(home->customNavBar->translucent);
    home->enablePopGest(true);
    EXPECT_TRUE(nav->interactivePopGestureRecognizer()->enabled);
}

// --- navigation controllers

class SafeTransitionTest : public BaseScreenTest {
protected:
    // The version is set before the stack is built, so the navigation controller works under 7.1
    // from its first transition. The assertion stops the setup if the setting did not reach it, as
    // the queue checks would then mean nothing.
    void SetUp() override {
        BaseScreenTest::SetUp();
        Settings::shared()->set("device.systemVersion", "7.1");
        root = make<HomeScreen>();
        nav = showStack(root);
        ASSERT_LT(nav->systemVersion(), 8);
    }
    Ref<HomeScreen> root;
    Ref<BaseNavigationController> nav;
};

// The second push is held as one pending block while the first runs. Two rounds of advance and
// runUntilIdle follow: the first completes a, whose appearance releases the push of b, the second
// completes b.
TEST_F(SafeTransitionTest, SecondPushWaitsForTheFirstScreenToAppear) {
    auto a = make<DetailScreen>(), b = make<DetailScreen>();
    nav->pushViewController(a, true);
    nav->pushViewController(b, true);
    EXPECT_EQ(nav->viewControllers(), (std::vector<Ref<UIViewController>>{root, a}));
    EXPECT_EQ(nav->peddingBlocks().size(), 1u);
    advance(1);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers(), (std::vector<Ref<UIViewController>>{root, a, b}));
    EXPECT_FALSE(nav->isTransitionInProgress());
}

TEST_F(SafeTransitionTest, PopWaitsForThePushAndPopAtRootReleasesTheQueue) {
    auto a = make<DetailScreen>();
    nav->pushViewController(a, true);
    // A queued pop returns null because nothing has left the stack yet; the pushed screen goes in
    // a later round.
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr);
    advance(1);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers(), (std::vector<Ref<UIViewController>>{root}));

    // At the root a pop finds nothing, clears the flag and lets the next transition run.
    auto b = make<DetailScreen>();
    nav->popViewControllerAnimated(false);
    EXPECT_FALSE(nav->isTransitionInProgress());
    nav->pushViewController(b, false);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), b);
}

// Four calls are made at once and the last three wait. The queued pop to the root removes a, so
// the pop to a has no target when its turn comes; it must still hand over to the next block, or
// the push of c would not run. The loop gives a round for each call.
TEST_F(SafeTransitionTest, PopToARemovedScreenDoesNothingAndTheQueueGoesOn) {
    auto a = make<DetailScreen>(), c = make<DetailScreen>();
    nav->pushViewController(a, true);
    nav->popToRootViewControllerAnimated(true);  // waits; then takes `a` away
    nav->popToViewController(a, true);           // `a` is gone by then
    nav->pushViewController(c, true);
    for (int i = 0; i < 4; ++i) {
        advance(1);
        runUntilIdle();
    }
    EXPECT_EQ(nav->viewControllers(), (std::vector<Ref<UIViewController>>{root, c}));
    EXPECT_TRUE(nav->peddingBlocks().empty());
}

// The rows run in order on one stack, so each starts from the one before. After the first row a is
// on top, which makes the second a change with the same top; the third brings in b and stays busy
// until b has appeared.
TEST_F(SafeTransitionTest, ReplacingTheStackClearsAtOnceUnlessAnimatedToANewTop) {
    auto a = make<DetailScreen>(), b = make<DetailScreen>();
    struct Case {
        std::vector<Ref<UIViewController>> stack;
        bool animated;
        bool busyAfter;
    };
    const std::vector<Case> cases = {
        {{root, a}, false, false},
        {{root, a}, true, false},  // same top screen
        {{root, b}, true, true},   // a new top: its viewDidAppear ends it
    };
    for (auto& c : cases) {
        nav->setViewControllers(c.stack, c.animated);
        EXPECT_EQ(nav->isTransitionInProgress(), c.busyAfter);
        advance(1);
        runUntilIdle();
        EXPECT_FALSE(nav->isTransitionInProgress());
        EXPECT_EQ(nav->viewControllers(), c.stack);
    }
}

TEST_F(BaseScreenTest, FromSystem8OnCallsPassStraightThrough) {
    auto root = make<HomeScreen>();
    auto nav = showStack(root);
    auto a = make<DetailScreen>();
    nav->pushViewController(a, false);
    EXPECT_EQ(nav->popViewControllerAnimated(false), a);
    nav->pushViewController(a, false);
    EXPECT_EQ(nav->popToRootViewControllerAnimated(false), (std::vector<Ref<UIViewController>>{a}));
    EXPECT_FALSE(nav->isTransitionInProgress());
}

TEST_F(BaseScreenTest, LogoutReturnsEveryStackToItsRoot) {
    auto first = showStack(make<HomeScreen>());
    push(first, make<DetailScreen>());
    // second and single are loaded but not put in a window, so the return to the root must not
    // depend on a stack being visible; single is at its root already and must stay there.
    auto second = make<BaseNavigationController>(vc(make<HomeScreen>()));
    second->loadViewIfNeeded();
    second->pushViewController(make<DetailScreen>(), false);
    auto single = make<BaseNavigationController>(vc(make<HomeScreen>()));
    single->loadViewIfNeeded();

    NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginOutNotification);
    EXPECT_EQ(first->viewControllers().size(), 2u);  // on the next turn of the main queue
    runUntilIdle();
    EXPECT_EQ(first->viewControllers().size(), 1u);
    EXPECT_EQ(second->viewControllers().size(), 1u);
    EXPECT_EQ(single->viewControllers().size(), 1u);
}

// --- returning to the root from inside the tab bar

class TabRootTest : public BaseScreenTest {
protected:
    // Leaves detail on top of home in a navigation controller that is the sole tab, with the push
    // finished. Both screens are kept as members because the tests ask for the return from either
    // one.
    void SetUp() override {
        BaseScreenTest::SetUp();
        home = make<HomeScreen>();
        tabNav = make<BaseNavigationController>(vc(home));
        tabs = make<UITabBarController>();
        tabs->setViewControllers({tabNav});
        showWindow(tabs);
        runUntilIdle();
        detail = make<DetailScreen>();
        push(tabNav, detail);
    }
    Ref<HomeScreen> home;
    Ref<DetailScreen> detail;
    Ref<BaseNavigationController> tabNav;
    Ref<UITabBarController> tabs;
};

// The presented screen is recognised as a login by its class, and the return to the root must
// leave it up. The clock is moved on after the request so that a dismissal, had one begun, would
// have finished before the check.
TEST_F(TabRootTest, PresentedLoginScreenStaysInPlace) {
    auto loginNav = make<BaseNavigationController>(vc(make<NewLoginViewController>()));
    detail->presentViewController(loginNav, false);
    runUntilIdle();
    UIViewController_Navgation::gotoNavgationRootViewController(tabNav);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(tabNav->presentedViewController(), loginNav);
}

// Same steps as the login case with another class on top; that difference alone decides that the
// presented stack is dismissed.
TEST_F(TabRootTest, OtherPresentedScreenIsDismissed) {
    auto modal = make<BaseNavigationController>(vc(make<DetailScreen>()));
    detail->presentViewController(modal, false);
    runUntilIdle();
    UIViewController_Navgation::gotoNavgationRootViewController(tabNav);
    runUntilIdle();
    advance(1);
    runUntilIdle();
    EXPECT_FALSE(tabNav->presentedViewController());
}

// A request from the visible screen makes it appear again, seen as one more viewDidAppear, and the
// stack keeps both screens. The same request from home, which is covered, pops detail.
TEST_F(TabRootTest, VisibleScreenAskingForItsRootIsRefreshedInstead) {
    int before = detail->didAppear;
    UIViewController_Navgation::gotoNavgationRootViewController(detail);
    runUntilIdle();
    EXPECT_EQ(detail->didAppear, before + 1);
    EXPECT_EQ(tabNav->viewControllers().size(), 2u);

    // Another screen's request pops the stack.
    UIViewController_Navgation::gotoNavgationRootViewController(home);
    runUntilIdle();
    EXPECT_EQ(tabNav->viewControllers().size(), 1u);
}

TEST_F(TabRootTest, FindAndIndexLookFromOppositeEnds) {
    auto again = make<DetailScreen>();
    push(tabNav, again);
    // With two DetailScreens at indexes 1 and 2, findViewController returns the lower one and
    // indexOfVC gives the upper one.
    EXPECT_EQ(UIViewController_Navgation::findViewController<DetailScreen>(again), detail);
    EXPECT_EQ(UIViewController_Navgation::indexOfVC(again, tabNav->viewControllers()), 2);
    EXPECT_EQ(UIViewController_Navgation::indexOfVC(make<NewLoginViewController>(), tabNav->viewControllers()), -1);
    EXPECT_FALSE(UIViewController_Navgation::findViewController<NewLoginViewController>(again));

    auto third = make<DetailScreen>();
    UIViewController_Navgation::gotoVXSingerViewController(again, third, false);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(tabNav->topViewController(), third);
    EXPECT_EQ(tabNav->viewControllers().size(), 4u);
}

}  // namespace
