/*
 * Checks when view controllers get their appearance callbacks, and what the stack, tab and
 * presentation state looks like at those moments. Probes write their names and callbacks into one
 * log owned by the fixture, and a test empties it after each step, so each comparison covers that
 * step alone. Animated changes are tested in two halves: the will-callbacks arrive with the call,
 * the did-callbacks after the clock has passed the transition. The last test works on the base
 * class instead, with handlers that replace its own appearance handling and have to be taken out
 * again.
 */
#include <gtest/gtest.h>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Records its appearance callbacks, and what it saw of its stack and presentation then.
class Probe : public UIViewController {
public:
    // The log is borrowed, not owned, so it has to outlive the calls made on the probe.
    Probe(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    void viewDidLoad() override { log_->push_back(name_ + ".viewDidLoad"); }
    void viewWillAppear(bool) override { log_->push_back(name_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { log_->push_back(name_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override {
        log_->push_back(name_ + ".viewWillDisappear");
        // Assumed absent until found in the stack. A probe without a navigation controller
        // therefore ends up false as well.
        onStackInWillDisappear = false;
        if (auto nav = navigationController())
            for (auto& c : nav->viewControllers())
                if (c.get() == this) onStackInWillDisappear = true;
        dismissedInWillDisappear = isBeingDismissed();
        movingFromParentInWillDisappear = isMovingFromParentViewController();
    }
    void viewDidDisappear(bool) override { log_->push_back(name_ + ".viewDidDisappear"); }
    // Starts true, so that a probe whose viewWillDisappear was not called cannot pass for one
    // already off the stack.
    bool onStackInWillDisappear = true;
    bool dismissedInWillDisappear = false;
    bool movingFromParentInWillDisappear = false;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class ControllerTest : public UIKitTest {
protected:
    Ref<Probe> probe(const std::string& name) { return make<Probe>(name, &log); }
    // Hands over the log and empties it, so the next call returns just what happened since. Called
    // for its effect alone, it discards the set-up's callbacks.
    std::vector<std::string> take() {
        auto out = log;
        log.clear();
        return out;
    }
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(ControllerTest, PushAndPopCallAppearanceInOrderAfterTheTransition) {
    auto a = probe("A");
    auto nav = make<UINavigationController>(a);
    showWindow(nav);
    EXPECT_EQ(take(), (Log{"A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"}));

    auto b = probe("B");
    nav->pushViewController(b, true);
    // The new view loads before the old screen is told to disappear, and both will-callbacks come
    // before the clock moves.
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear"}));
    EXPECT_TRUE(b->isMovingToParentViewController());
    // Stops 0.01 short of the end; the next 0.02 carries the clock 0.01 past it, so the
    // did-callbacks are pinned to the transition's end from both sides.
    advance(UIViewController::kTransitionDuration - 0.01);
    EXPECT_TRUE(take().empty()) << "did-callbacks before the transition ended";
    advance(0.02);
    EXPECT_EQ(take(), (Log{"A.viewDidDisappear", "B.viewDidAppear"}));
    EXPECT_FALSE(b->isMovingToParentViewController());
    EXPECT_EQ(b->navigationController(), nav);

    auto popped = nav->popViewControllerAnimated(true);
    EXPECT_EQ(popped, b);
    EXPECT_EQ(take(), (Log{"B.viewWillDisappear", "A.viewWillAppear"}));
    EXPECT_FALSE(b->onStackInWillDisappear) << "the stack changes before viewWillDisappear";
    EXPECT_TRUE(b->movingFromParentInWillDisappear);
    advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(take(), (Log{"B.viewDidDisappear", "A.viewDidAppear"}));
    // The parent link is gone once the transition is over; during viewWillDisappear the probe
    // still reported that it was moving from its parent.
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(nav->popViewControllerAnimated(true), nullptr) << "the root is never popped";
}

TEST_F(ControllerTest, PopToRootReturnsThePoppedAndOnlyTheTopDisappears) {
    auto a = probe("A"), b = probe("B"), c = probe("C");
    auto nav = make<UINavigationController>(a);
    showWindow(nav);
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    nav->pushViewController(c, false);  // already on the stack
    EXPECT_EQ(nav->viewControllers().size(), 3u);
    take();
    auto popped = nav->popToRootViewControllerAnimated(false);
    // Bottom to top, in stack order, not in the order they would be popped one by one.
    EXPECT_EQ(popped, (std::vector<Ref<UIViewController>>{b, c}));
    // B was covered by C and so had already disappeared; it gets no callbacks. Without animation
    // all four arrive inside the call, both will-callbacks before either did-callback.
    EXPECT_EQ(take(), (Log{"C.viewWillDisappear", "A.viewWillAppear", "C.viewDidDisappear", "A.viewDidAppear"}));
    EXPECT_TRUE(nav->popToRootViewControllerAnimated(false).empty());
}

TEST_F(ControllerTest, APushDuringAnAnimatedOneFinishesTheFirst) {
    auto a = probe("A"), b = probe("B"), c = probe("C");
    auto nav = make<UINavigationController>(a);
    showWindow(nav);
    nav->pushViewController(b, true);
    nav->pushViewController(c, true);
    advance(1);
    auto l = take();
    // B appeared and disappeared once each; C is shown.
    EXPECT_EQ(std::count(l.begin(), l.end(), "B.viewDidAppear"), 1);
    // Counted, since the total must be exactly one: zero would mean the cut-short push never
    // completed, two that it was finished twice.
    EXPECT_EQ(std::count(l.begin(), l.end(), "B.viewDidDisappear"), 1);
    EXPECT_EQ(l.back(), "C.viewDidAppear");
    EXPECT_EQ(visibleController(), c);
}

TEST_F(ControllerTest, PresentAndDismiss) {
    auto a = probe("A");
    showWindow(a);
    take();
    auto m = probe("M");
    bool presented = false, dismissed = false;
    // The completion runs with the did-callbacks, not when the call returns, so the flag is still
    // false right after it.
    a->presentViewController(m, true, [&] { presented = true; });
    EXPECT_EQ(take(), (Log{"M.viewDidLoad", "A.viewWillDisappear", "M.viewWillAppear"}));
    EXPECT_TRUE(m->isBeingPresented());
    EXPECT_FALSE(presented);
    advance(UIViewController::kTransitionDuration);
    // The arriving screen reports first here; in the push and the dismissal the leaving one does.
    EXPECT_EQ(take(), (Log{"M.viewDidAppear", "A.viewDidDisappear"}));
    EXPECT_TRUE(presented);
    EXPECT_FALSE(m->isBeingPresented());
    EXPECT_EQ(m->presentingViewController(), a);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(presentedControllers(), (std::vector<Ref<UIViewController>>{m}));

    // A second presentation from the same presenter is refused.
    a->presentViewController(probe("X"), false);
    EXPECT_EQ(a->presentedViewController(), m);
    // Drops whatever the refused attempt may have logged, so the dismissal is compared on its own.
    take();

    // Sent to the presented controller itself, which takes itself down; no call on the presenter
    // is needed.
    m->dismissViewControllerAnimated(true, [&] { dismissed = true; });
    EXPECT_EQ(take(), (Log{"M.viewWillDisappear", "A.viewWillAppear"}));
    EXPECT_TRUE(m->dismissedInWillDisappear);
    EXPECT_TRUE(m->isBeingDismissed());
    advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(take(), (Log{"M.viewDidDisappear", "A.viewDidAppear"}));
    EXPECT_TRUE(dismissed);
    EXPECT_FALSE(m->isBeingDismissed());
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(m->presentingViewController(), nullptr);
}

TEST_F(ControllerTest, PresentingFromAChildUsesTheRootOfItsParents) {
    auto a = probe("A");
    auto nav = make<UINavigationController>(a);
    showWindow(nav);
    auto m = probe("M");
    a->presentViewController(m, false);
    // The outermost parent becomes the presenter, yet the child that asked still finds the
    // presented controller through its own accessor, and can dismiss it too.
    EXPECT_EQ(m->presentingViewController(), nav);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(visibleController(), m);
    take();
    a->dismissViewControllerAnimated(false);
    // The navigation controller is the presenter, but its top child receives the appearance
    // callbacks.
    EXPECT_EQ(take(), (Log{"M.viewWillDisappear", "A.viewWillAppear", "M.viewDidDisappear", "A.viewDidAppear"}));
}

TEST_F(ControllerTest, TabSwitchAsksTheDelegateAndSwapsAppearance) {
    struct Delegate : UITabBarControllerDelegate {
        bool allow = true;
        std::vector<Ref<UIViewController>> selected;
        bool tabBarController_shouldSelectViewController(const Ref<UITabBarController>&, const Ref<UIViewController>&) override {
            return allow;
        }
        void tabBarController_didSelectViewController(const Ref<UITabBarController>&, const Ref<UIViewController>& c) override {
            selected.push_back(c);
        }
    };
    auto a = probe("A"), b = probe("B");
    auto tab = make<UITabBarController>();
    auto delegate = std::make_shared<Delegate>();
    tab->delegate = delegate;
    tab->setViewControllers({a, b});
    showWindow(tab);
    // B is not loaded yet: a tab's view is loaded when the tab is first selected.
    EXPECT_EQ(take(), (Log{"A.viewDidLoad", "A.viewWillAppear", "A.viewDidAppear"}));

    auto bar = tab->tabBar();
    delegate->allow = false;
    // tapAt takes window coordinates, so the middle of the second item is converted out of the
    // bar's own; a null view stands for the window.
    tapAt(bar->convertPointToView({CGRectGetMidX(bar->frameForItemAtIndex(1)), 20}, nullptr));
    EXPECT_EQ(tab->selectedIndex(), 0u);
    // The delegate is asked before anything happens, so a refusal leaves B unloaded and A without
    // a callback.
    EXPECT_TRUE(take().empty());

    delegate->allow = true;
    tapAt(bar->convertPointToView({CGRectGetMidX(bar->frameForItemAtIndex(1)), 20}, nullptr));
    EXPECT_EQ(tab->selectedIndex(), 1u);
    EXPECT_EQ(take(), (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear", "B.viewDidAppear"}));
    EXPECT_EQ(delegate->selected, (std::vector<Ref<UIViewController>>{b}));
    // Selecting in code tells no delegate.
    tab->setSelectedIndex(0);
    // Still the one entry from the tap.
    EXPECT_EQ(delegate->selected.size(), 1u);
}

TEST_F(ControllerTest, HidesBottomBarWhenPushed) {
    auto root = probe("R");
    auto nav = make<UINavigationController>(root);
    auto tab = make<UITabBarController>();
    tab->setViewControllers({nav});
    showWindow(tab);
    auto detail = probe("D");
    // Set before the push, as the bar is hidden by the push itself. The flag belongs to the pushed
    // controller, so popping it brings the bar back.
    detail->hidesBottomBarWhenPushed = true;
    nav->pushViewController(detail, false);
    EXPECT_TRUE(tab->tabBar()->isHidden());
    nav->popViewControllerAnimated(false);
    EXPECT_FALSE(tab->tabBar()->isHidden());
}

// A tab's screen that does not extend under the bottom bar ends at the tab bar's top; one that
// hides the bar, or extends under it, reaches the bottom of the screen.
TEST_F(ControllerTest, ATabsScreenEndsAtTheTabBarUnlessItExtendsUnderIt) {
    auto root = probe("R");
    root->edgesForExtendedLayout = UIRectEdgeNone;
    auto nav = make<UINavigationController>(root);
    // Takes the navigation bar out of the layout, so the tab bar is the one bar that matters here.
    nav->setNavigationBarHidden(true, false);
    auto tab = make<UITabBarController>();
    tab->setViewControllers({nav});
    showWindow(tab);
    const CGFloat height = tab->view()->bounds().size.height;
    EXPECT_EQ(CGRectGetMaxY(root->view()->frame()), height - UITabBar::kHeight);
    EXPECT_EQ(CGRectGetMinY(tab->tabBar()->frame()), height - UITabBar::kHeight);

    auto detail = probe("D");
    detail->edgesForExtendedLayout = UIRectEdgeNone;
    detail->hidesBottomBarWhenPushed = true;
    nav->pushViewController(detail, false);
    EXPECT_EQ(CGRectGetMaxY(detail->view()->frame()), height);
    auto under = probe("U");  // extends under every bar, the view controller's default
    // Takes D off first, so U is pushed with the tab bar showing: it reaches the bottom by lying
    // under the bar, not because the bar is hidden.
    nav->popViewControllerAnimated(false);
    nav->pushViewController(under, false);
    EXPECT_EQ(CGRectGetMaxY(under->view()->frame()), height);
}

TEST_F(ControllerTest, ChildContainmentFollowsTheChildView) {
    auto parent = probe("P");
    showWindow(parent);
    take();
    auto child = probe("C");
    parent->addChildViewController(child);
    // Asking for the child's view loads it, hence viewDidLoad first in the log. The parent is
    // already on screen, so the child appears without any call to its appearance methods here.
    parent->view()->addSubview(child->view());
    child->didMoveToParentViewController(parent);
    EXPECT_EQ(take(), (Log{"C.viewDidLoad", "C.viewWillAppear", "C.viewDidAppear"}));
    child->willMoveToParentViewController(nullptr);
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
    EXPECT_EQ(take(), (Log{"C.viewWillDisappear", "C.viewDidDisappear"}));
    EXPECT_TRUE(parent->childViewControllers().empty());
}

TEST_F(ControllerTest, SwipeBackPopsThroughTheEdgeGesture) {
    auto a = probe("A"), b = probe("B");
    auto nav = make<UINavigationController>(a);
    showWindow(nav);
    // With one controller on the stack the gesture must leave it alone; the same swipe pops once B
    // is there.
    swipeBack();
    EXPECT_EQ(nav->viewControllers().size(), 1u) << "nothing to pop at the root";
    nav->pushViewController(b, false);
    swipeBack();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(visibleController(), a);
}

}  // namespace

namespace {

// Forwards viewWillAppear and leaves viewWillDisappear alone, so both calls reach the base class.
class PassingOn : public UIViewController {
public:
    void viewWillAppear(bool animated) override { UIViewController::viewWillAppear(animated); }
};
// Overrides both without calling the base, so a handler installed there never hears of it.
class KeepingToItself : public UIViewController {
public:
    void viewWillAppear(bool) override {}
    void viewWillDisappear(bool) override {}
};

// An exchanged-in base handler sees the calls that reach the base, with their flag, and the
// base's own handling comes back when it is taken out.
TEST_F(ControllerTest, AnExchangedBaseAppearanceHandlerRunsWhereTheCallReachesTheBase) {
    std::vector<std::string> seen;
    // The handlers belong to the class, not to an instance: they see the navigation controller
    // too, which is why it heads the list.
    UIViewController::setBaseViewWillAppearHandler(
        [&](UIViewController& c, bool animated) { seen.push_back("appear " + c.className() + (animated ? " animated" : "")); });
    UIViewController::setBaseViewWillDisappearHandler(
        [&](UIViewController& c, bool) { seen.push_back("disappear " + c.className()); });
    auto root = make<PassingOn>();
    auto nav = make<UINavigationController>(root);
    showWindow(nav);
    nav->pushViewController(make<KeepingToItself>(), false);
    runUntilIdle();
    nav->popViewControllerAnimated(true);
    advance(1);
    runUntilIdle();
    // Null brings the base handling back. It has to happen before the test ends, because the
    // handlers hold a reference to the local vector.
    UIViewController::setBaseViewWillAppearHandler(nullptr);
    UIViewController::setBaseViewWillDisappearHandler(nullptr);
    nav->pushViewController(make<PassingOn>(), false);
    runUntilIdle();
    // The push adds the disappearance of PassingOn and nothing for KeepingToItself; the animated
    // pop adds just the return of PassingOn, with its flag. The last push comes after the handlers
    // are out and leaves no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"appear UINavigationController", "appear PassingOn", "disappear PassingOn",
                                              "appear PassingOn animated"}));
}

}  // namespace
