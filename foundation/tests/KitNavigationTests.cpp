/*
 * Tests the navigation controller and the screens it shows: bar look, back button, bar hiding,
 * removal of passing screens, and the hooks for first and later appearances. It also covers the
 * title label, the bar button helpers, clearing the image cache and the demo list screen. The
 * fixture shows a controller whose root records its hooks and lets that first appearance finish
 * before a test begins. Pushes are animated, so the clock is moved on and pending work is run
 * before the stack or the bar is read. Buttons are fired through their control event, without a
 * touch.
 */
#include <gtest/gtest.h>

#include "foundation/kit/categories/UIView+VXCKKey.h"
#include "foundation/kit/categories/UIViewController+VXCKNaviItem.h"
#include "foundation/kit/VXCKBaseViewController.h"
#include "foundation/kit/VXCKNavigationController.h"
#include "foundation/kit/VXCKUIApperance.h"
#include "foundation/kit/VEXO_Kit_iOS.h"
#include "foundation/kit/VXCKDemoViewController.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class HidingScreen : public VXCKBaseViewController {
public:
    bool hidesNavigationBarWhenPushed() const override { return true; }
};

// Records the appearance hooks in the order they run, so a test can compare the whole sequence and
// notice a missing, repeated or misplaced call.
class CountingScreen : public VXCKBaseViewController {
public:
    std::vector<std::string> hooks;
    void viewWillAppearFisrtHandle() override { hooks.push_back("willFirst"); }
    void viewWillAppearUnFisrtHandle() override { hooks.push_back("willLater"); }
    void viewDidAppearFisrtHandle() override { hooks.push_back("didFirst"); }
    void viewDidAppearUnFisrtHandle() override { hooks.push_back("didLater"); }
};

// A plain screen that still tells the navigation controller about its bar.
class PlainHidingScreen : public UIViewController, public VXCKNavigationBarHiding {
public:
    bool hidesNavigationBarWhenPushed() const override { return true; }
};

// The button sits in the bar item as its custom view. Null is returned both when there is no left
// item and when its custom view is not a button.
Ref<UIButton> leftButton(const Ref<UIViewController>& vc) {
    auto item = vc->navigationItem()->leftBarButtonItem();
    return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
}
}  // namespace

class KitNavigationTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
        rootScreen = make<CountingScreen>();
        nav = make<VXCKNavigationController>(std::static_pointer_cast<UIViewController>(rootScreen));
        showWindow(nav);
        // Lets the root finish appearing, so its first pair of hooks is already recorded when a
        // test starts.
        runUntilIdle();
    }
    // Moves the clock on after the animated push and then runs what is pending, so that callers
    // see the state after the transition and not one in the middle of it.
    void push(const Ref<UIViewController>& vc) {
        nav->pushViewController(vc, true);
        advance(1);
        runUntilIdle();
    }
    Ref<CountingScreen> rootScreen;
    Ref<VXCKNavigationController> nav;
};

TEST_F(KitNavigationTest, BarIsOpaqueSingleColouredAndWithoutHairline) {
    auto bar = nav->navigationBar();
    EXPECT_FALSE(bar->translucent);
    EXPECT_EQ(bar->barTintColor, VXCKUIApperance::sharedInstance()->naviBarBGColor);
    // UIKit draws its default hairline when the shadow image is null, so the image must exist and
    // be clear. It honours a custom shadow only together with a custom background image, which is
    // why the background is checked as well.
    ASSERT_NE(bar->shadowImage, nullptr);
    // The top byte of the pixel is its alpha; 0 means fully transparent.
    EXPECT_EQ(bar->shadowImage->pixelAt(0, 0) >> 24, 0u);  // clear
    auto background = bar->backgroundImageForBarMetrics(UIBarMetricsDefault);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->size().height, 10);
    EXPECT_EQ(nav->rootViewController(), rootScreen);
    EXPECT_EQ(nav->preferredStatusBarStyle(), UIStatusBarStyleLightContent);
}

// The root is the counterpart: it has nothing to go back to, so it gets no arrow and keeps the tab
// bar.
TEST_F(KitNavigationTest, PushedScreensGetABackArrowThatPopsAndHideTheTabBar) {
    EXPECT_EQ(leftButton(rootScreen), nullptr);
    EXPECT_FALSE(rootScreen->hidesBottomBarWhenPushed);
    auto second = make<VXCKBaseViewController>();
    push(second);
    EXPECT_TRUE(second->hidesBottomBarWhenPushed);
    auto back = leftButton(second);
    ASSERT_NE(back, nullptr);
    EXPECT_GE(back->frame().size.width, UIViewController_VXCKNaviItem::kMinButtonWidth);
    // The arrow is fired as a control event. The clock then moves on before the stack is counted,
    // so a pop that is animated has time to end.
    back->sendActionsForControlEvents(UIControlEventTouchUpInside);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// The screens are pushed on top of one another, so the middle one shows that a bar hidden by the
// screen before it comes back. The last screen does not derive from the base controller:
// implementing the hiding interface is enough.
TEST_F(KitNavigationTest, EachScreenDecidesWhetherTheBarIsHidden) {
    push(make<HidingScreen>());
    EXPECT_TRUE(nav->isNavigationBarHidden());
    push(make<VXCKBaseViewController>());
    EXPECT_FALSE(nav->isNavigationBarHidden());
    push(make<PlainHidingScreen>());
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

// The first pair of hooks comes from the fixture and the later pair from popping back to the root.
// Being covered by the pushed screen adds no entry in between.
TEST_F(KitNavigationTest, FirstAndLaterAppearanceHooks) {
    push(make<VXCKBaseViewController>());
    nav->popViewControllerAnimated(false);
    advance(1);
    runUntilIdle();
    EXPECT_EQ(rootScreen->hooks, (std::vector<std::string>{"willFirst", "didFirst", "willLater", "didLater"}));
}

// The mark takes effect when the next screen has been shown, not when the marked one appears. The
// stack goes from root and transient to root and next; its size is 2 both times, so the entries
// are compared as well.
TEST_F(KitNavigationTest, ScreenMarkedForRemovalLeavesOnceAnotherIsShown) {
    auto transient = make<VXCKBaseViewController>();
    transient->shouldRomoveWhenViewDisappear = true;
    push(transient);
    ASSERT_EQ(nav->viewControllers().size(), 2u);  // the one shown stays
    auto next = make<VXCKBaseViewController>();
    push(next);
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(nav->viewControllers()[0], rootScreen);
    EXPECT_EQ(nav->viewControllers()[1], next);
}

TEST_F(KitNavigationTest, BackSwipeOnlyWithMoreThanOneScreen) {
    auto pop = nav->interactivePopGestureRecognizer();
    ASSERT_NE(pop, nullptr);
    // With the root alone on the stack there is nothing to swipe back to, so the gesture must be
    // refused. After one push the same question is answered with yes.
    EXPECT_FALSE(nav->gestureRecognizerShouldBegin(pop));
    push(make<VXCKBaseViewController>());
    EXPECT_TRUE(pop->enabled);
    EXPECT_TRUE(nav->gestureRecognizerShouldBegin(pop));
    EXPECT_TRUE(nav->gestureRecognizerShouldBegin(make<UIGestureRecognizer>()));
}

// An image 20 points wide gives a button of 35, the minimum width. One of 50 is already wide
// enough, so it keeps its width and gets no insets.
TEST_F(KitNavigationTest, NarrowButtonsAreWidenedAndShiftedOutwards) {
    auto item = VXCKNaviButtonItem::naviItemWithImage(UIImage::imageWithSize({20, 20}, 1, 0xFF000000), nullptr);
    for (bool right : {true, false}) {
        auto button = UIViewController_VXCKNaviItem::VXCK_naviButtonWithNaviItem(rootScreen, item, right);
        EXPECT_EQ(button->frame().size.width, 35);
        // Of the 15 added points, 7.5 lie on each side of the centred image. Insets of 7.5 and
        // -7.5 move it by that amount without changing its size, so it ends flush with the outer
        // edge: to the right for a right button, to the left for a left one.
        CGFloat shift = (35 - 20) / 2.0;
        EXPECT_EQ(button->imageEdgeInsets, right ? (UIEdgeInsets{0, shift, 0, -shift}) : (UIEdgeInsets{0, -shift, 0, shift}));
        // No action: tapping does nothing and nothing is attached.
        EXPECT_EQ(UIView_VXCKKey::vxck_key(button), nullptr);
    }
    auto wide = VXCKNaviButtonItem::naviItemWithImage(UIImage::imageWithSize({50, 20}, 1, 0xFF000000), nullptr);
    auto button = UIViewController_VXCKNaviItem::VXCK_naviButtonWithNaviItem(rootScreen, wide, true);
    EXPECT_EQ(button->frame().size.width, 50);
    EXPECT_EQ(button->imageEdgeInsets, UIEdgeInsetsZero);
}

// An item without attributes of its own takes the normal and the pressed look from the shared
// appearance, here those for the right side.
TEST_F(KitNavigationTest, ItemAttributesFallBackToTheAppearanceForTheSide) {
    auto look = VXCKUIApperance::sharedInstance();
    Ref<VXCKNaviButtonItem> tapped;
    // The closure receives the item that was tapped, so one closure can serve several items.
    auto item = VXCKNaviButtonItem::naviItemWithTitle("完成", [&](const Ref<VXCKNaviButtonItem>& i) { tapped = i; });
    auto button = UIViewController_VXCKNaviItem::VXCK_naviButtonWithNaviItem(rootScreen, item, true);
    EXPECT_EQ(button->attributedTitleForState(UIControlStateNormal)->attributesAtIndex(0, nullptr).text.foregroundColor,
              look->naviRightTitleAttributes.foregroundColor);
    EXPECT_EQ(button->attributedTitleForState(UIControlStateHighlighted)->attributesAtIndex(0, nullptr).text.foregroundColor,
              look->naviRightTitlePressAttributes.foregroundColor);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(tapped, item);

    // Own attributes without pressed ones: the pressed look is the same.
    TextAttributes red;
    red.foregroundColor = UIColor::colorWithRed(1, 0, 0, 1);
    auto styled = VXCKNaviButtonItem::naviItemWithTitle("编辑", nullptr);
    styled->setTitleAttributes(red);
    button = UIViewController_VXCKNaviItem::VXCK_naviButtonWithNaviItem(rootScreen, styled, false);
    EXPECT_EQ(button->attributedTitleForState(UIControlStateHighlighted)->attributesAtIndex(0, nullptr).text.foregroundColor,
              red.foregroundColor);
}

TEST_F(KitNavigationTest, TitleReusesItsLabelAndReplacesOtherTitleViews) {
    // A plain view is put in place first, so setting the title has to replace something that is
    // not a label.
    rootScreen->navigationItem()->titleView = make<UIView>();
    rootScreen->setTitle("第一");
    auto label = std::dynamic_pointer_cast<UILabel>(rootScreen->navigationItem()->titleView);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "第一");
    rootScreen->setTitle("第二");
    // Compares identity, not text: the second title must go into the label that is already there.
    EXPECT_EQ(rootScreen->navigationItem()->titleView, label);
    EXPECT_EQ(label->text(), "第二");
    EXPECT_EQ(rootScreen->title(), "第二");
}

TEST_F(KitNavigationTest, BackAndDismissClosuresDoNotKeepTheScreen) {
    Weak<VXCKBaseViewController> weak;
    // Declared outside the block so that the button and its closure outlive the screen. If the
    // closure held the screen strongly, the weak reference would not expire at the end of the
    // block.
    Ref<UIButton> button;
    {
        auto screen = make<VXCKBaseViewController>();
        weak = screen;
        UIViewController_VXCKNaviItem::VXCK_setNaviDismissWithTitle(screen, "关闭");
        button = leftButton(screen);
        ASSERT_NE(button, nullptr);
    }
    EXPECT_TRUE(weak.expired());
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);  // nothing to dismiss; nothing breaks
}

TEST_F(KitNavigationTest, ClearingTheImageCacheCallsBackOnTheMainQueue) {
    bool done = false;
    bool onMain = false;
    VEXO_Kit_iOS::clearCacheWithSuccess([&] {
        onMain = NSThread::isMainThread();
        done = true;
    });
    // Checked before the loop has run again: the closure must not be called from inside the
    // clearing call itself.
    EXPECT_FALSE(done);
    ASSERT_TRUE(runUntil([&] { return done; }));
    EXPECT_TRUE(onMain);
    VEXO_Kit_iOS::clearCacheWithSuccess();  // without a closure it only clears
}

namespace {
class DemoScreen : public VXCKDemoViewController {
public:
    int runs = 0;
    // One item has a closure and one has none, so both outcomes of a selection can be tested. The
    // closure uses the screen directly, which is fine only while the test holds it.
    void doAddItemsOperation() override {
        items().push_back(VXCKDemoItem::itemWithName("甲", "第一项", [this] { ++runs; }));
        items().push_back(VXCKDemoItem::itemWithName("乙", "没有动作", nullptr));
    }
};
}  // namespace

TEST_F(KitNavigationTest, DemoScreenListsItsItemsAndRunsTheirClosures) {
    auto demo = make<DemoScreen>();
    push(demo);
    auto table = demo->tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->style(), UITableViewStyleGrouped);
    EXPECT_EQ(table->rowHeight, 50);
    // The data source and selection methods are called directly, so the result does not depend on
    // which cells are laid out.
    auto cell = demo->tableView_cellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(cell->textLabel()->text(), "甲");
    EXPECT_EQ(cell->detailTextLabel()->text(), "第一项");
    demo->tableView_didSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    // The second item has no closure: selecting it must do nothing, and the run count stays at 1.
    demo->tableView_didSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(demo->runs, 1);
    // The string passed becomes the message, under a fixed title. The newest alert is the last in
    // the list.
    demo->showDemoResultString("完成");
    ASSERT_FALSE(UIAlertView::visibleAlerts().empty());
    EXPECT_EQ(UIAlertView::visibleAlerts().back()->title, "结果");
    EXPECT_EQ(UIAlertView::visibleAlerts().back()->message, "完成");
}
