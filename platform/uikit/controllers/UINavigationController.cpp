/*
 * Keeps a stack of child controllers and shows the top one's view under the navigation bar. Push,
 * pop and setViewControllers follow one path: finish a running transition, change stack_ and the
 * parent flags, then let transition() swap the views, make the appearance calls and refresh the
 * bars. The second half of a transition is a stored closure, run at once or by a timer, and
 * finishRunningTransition() can run it early. Frames come from childFrame(), which reads the
 * hidden flags and the stack, so these must be up to date before it is called.
 */
#include "platform/uikit/controllers/UINavigationController.h"

#include <algorithm>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"

namespace {
// The pop gesture's own rule: only with something to pop and no transition running.
class PopGestureDelegate : public UIGestureRecognizerDelegate {
public:
    explicit PopGestureDelegate(Weak<UINavigationController> nav) : nav_(std::move(nav)) {}
    // Lets the pan begin every time; stack depth and running transitions are checked in
    // handlePopGesture, which cancels the gesture when it may not pop.
    bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) override { return true; }

private:
    Weak<UINavigationController> nav_;
};
}  // namespace

void UINavigationController::didInit() {
    UIViewController::didInit();
    if (initialRoot_) {
        // The constructor only stores the root. Sending it through setViewControllers gives the
        // first controller the same parent calls as later ones; with no view loaded yet, the
        // transition ends at once and touches no views.
        auto root = std::move(initialRoot_);
        initialRoot_.reset();
        setViewControllers({root}, false);
    }
}

void UINavigationController::loadView() {
    auto v = make<UIView>(UIScreen::mainScreen()->bounds());
    v->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setView(v);
}

void UINavigationController::viewDidLoad() {
    auto v = viewIfLoaded();
    auto bar = navigationBar();
    bar->setFrame(CGRectMake(0, 20, v->bounds().size.width, UINavigationBar::kHeight));
    bar->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    bar->setHidden(navigationBarHidden_);
    v->addSubview(bar);
    v->addGestureRecognizer(interactivePopGestureRecognizer());
    // A controller put on the stack before the view existed was skipped by the view part of
    // transition(), so its view is added here, below the bar.
    if (auto top = topViewController()) {
        auto cv = top->view();
        cv->setFrame(childFrame(top));
        cv->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        // The counter is raised around changes to the view tree so that adding or removing a view
        // makes no appearance calls of its own; transition() makes them explicitly. Each increment
        // needs its decrement, or the calls stay suppressed for later changes.
        suppressAutomaticAppearance++;
        v->insertSubviewBelow(cv, bar);
        suppressAutomaticAppearance--;
    }
    syncBar();
}

Ref<UINavigationBar> UINavigationController::navigationBar() {
    // Made on first use. Until then syncBar() does nothing and childFrame() takes the bar as
    // translucent.
    if (!navigationBar_)
        navigationBar_ =
            make<UINavigationBar>(CGRectMake(0, 20, UIScreen::mainScreen()->bounds().size.width, UINavigationBar::kHeight));
    return navigationBar_;
}

Ref<UIToolbar> UINavigationController::toolbar() {
    if (!toolbar_) {
        CGSize s = UIScreen::mainScreen()->bounds().size;
        toolbar_ = make<UIToolbar>(CGRectMake(0, s.height - UIToolbar::kHeight, s.width, UIToolbar::kHeight));
        toolbar_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
        // Matches toolbarHidden_, which starts true. Making the toolbar does not put it in the
        // view; setToolbarHidden does that.
        toolbar_->setHidden(true);
    }
    return toolbar_;
}

Ref<UIScreenEdgePanGestureRecognizer> UINavigationController::interactivePopGestureRecognizer() {
    if (!popGesture_) {
        auto me = self<UINavigationController>();
        popGesture_ = make<UIScreenEdgePanGestureRecognizer>(me, &UINavigationController::handlePopGesture);
        popGesture_->edges = UIRectEdgeLeft;
        // Held in a member so that it lives as long as the controller, whatever delegate the
        // gesture is given later.
        defaultPopDelegate_ = std::make_shared<PopGestureDelegate>(me);
        popGesture_->delegate = defaultPopDelegate_;
    }
    return popGesture_;
}

void UINavigationController::handlePopGesture(const Ref<UIScreenEdgePanGestureRecognizer>& g) {
    if (g->state() == UIGestureRecognizerStateBegan) {
        // Nothing to pop or a transition running: the gesture does nothing (the platform would
        // freeze the stack here).
        if (stack_.size() < 2 || transitionRunning_) g->setState(UIGestureRecognizerStateCancelled);
        return;
    }
    // The pop is decided only when the finger lifts; until then the stack and the views stay as
    // they are.
    if (g->state() != UIGestureRecognizerStateEnded || stack_.size() < 2 || transitionRunning_) return;
    auto v = viewIfLoaded();
    CGFloat width = v ? v->bounds().size.width : 320;
    CGPoint t = g->translationInView(v);
    CGPoint vel = g->velocityInView(v);
    // Either distance or speed is enough. In a view 320 points wide a third is about 106.7, so a
    // drag of 110 pops at any speed, while a drag of 60 pops only when faster than 500.
    if (t.x > width / 3 || vel.x > 500) popViewControllerAnimated(true);
}

Ref<UIViewController> UINavigationController::visibleViewController() const {
    auto top = topViewController();
    if (!top) return nullptr;
    Ref<UIViewController> v = top;
    while (auto p = v->presentedViewController()) {
        // Without this a controller that presents itself would keep the loop running forever.
        if (p == v) break;
        v = p;
    }
    return v;
}

std::vector<Ref<UIViewController>> UINavigationController::appearanceChildren() const {
    auto top = topViewController();
    if (!top) return {};
    return {top};
}

// Computes the top controller's frame from flags and the stack, not from the bars' current frames.
// With bounds 568 high, the navigation bar hidden and the toolbar shown, a child that does not
// extend to the bottom edge gets top 0, bottom 44 and height 524.
CGRect UINavigationController::childFrame(const Ref<UIViewController>& child) const {
    auto v = viewIfLoaded();
    CGRect b = v ? v->bounds() : UIScreen::mainScreen()->bounds();
    CGFloat top = 0, bottom = 0;
    bool barShown = !navigationBarHidden_;
    bool translucent = navigationBar_ ? navigationBar_->translucent : true;
    // Under a translucent bar the child's top edge flag decides whether it runs beneath; under an
    // opaque one only extendedLayoutIncludesOpaqueBars does.
    if (barShown && child &&
        (!translucent ? !child->extendedLayoutIncludesOpaqueBars : !(child->edgesForExtendedLayout & UIRectEdgeTop)))
        top = 20 + UINavigationBar::kHeight;
    if (!toolbarHidden_ && child && !(child->edgesForExtendedLayout & UIRectEdgeBottom)) bottom = UIToolbar::kHeight;
    // As the tab of a tab bar controller whose bar shows (nothing above the root hides it), a
    // child that does not extend under the bottom bar stops at the bar's top.
    if (auto tabs = tabBarController(); child && tabs && tabs->selectedViewController().get() == this) {
        bool barHidden = false;
        // The root at index 0 is left out, as in UITabBarController::updateTabBarVisibility.
        // Working it out from the stack matters because transition() sets the frame before
        // syncBar() updates the tab bar.
        for (size_t i = 1; i < stack_.size(); ++i) barHidden = barHidden || stack_[i]->hidesBottomBarWhenPushed;
        bool under = tabs->tabBar()->translucent ? (child->edgesForExtendedLayout & UIRectEdgeBottom) != 0
                                                 : child->extendedLayoutIncludesOpaqueBars;
        // The toolbar and the tab bar share the bottom edge, so the larger inset counts, not their
        // sum.
        if (!barHidden && !under) bottom = std::max(bottom, UITabBar::kHeight);
    }
    return CGRectMake(0, top, b.size.width, std::max(0.0, b.size.height - top - bottom));
}

void UINavigationController::layoutChildren() {
    // Neither this view nor the child's is loaded just to be laid out; viewDidLoad and
    // transition() set the frame when the views come in.
    if (!isViewLoaded()) return;
    if (auto top = topViewController())
        if (top->isViewLoaded()) top->viewIfLoaded()->setFrame(childFrame(top));
}

void UINavigationController::syncBar() {
    if (!navigationBar_) return;
    std::vector<Ref<UINavigationItem>> items;
    // The bar gets the items of the whole stack, root first, so this must run after stack_ has
    // changed.
    for (auto& c : stack_) items.push_back(c->navigationItem());
    navigationBar_->setItems(items, false);
    if (toolbar_ && !toolbarHidden_) {
        if (auto top = topViewController()) toolbar_->setItems(top->toolbarItems);
    }
    // The push or pop may have changed whether a controller above the root hides the tab bar.
    if (auto tab = tabBarController()) tab->updateTabBarVisibility();
}

// Callers must have finished the running transition and updated stack_ first. `from` is the old
// top and `to` the new one; either may be null, and when they are the same no appearance calls are
// made. `removed` lists the controllers to detach from their parent at the end.
void UINavigationController::transition(const Ref<UIViewController>& from, const Ref<UIViewController>& to, bool animated,
                                        std::vector<Ref<UIViewController>> removed, bool pushing) {
    auto me = self<UINavigationController>();
    // Read once and captured by the closure, so that each "will" call here is matched by its "did"
    // call even if the state changes in between.
    bool showing = appearanceState() == Appeared || appearanceState() == Appearing;
    bool loaded = isViewLoaded();
    // Loads the new view before the old controller hears that it will disappear.
    if (to && loaded) (void)to->view();
    if (from && from != to && showing) from->callViewWillDisappear(animated);
    if (to && loaded) {
        auto v = viewIfLoaded();
        auto cv = to->view();
        cv->setFrame(childFrame(to));
        cv->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        suppressAutomaticAppearance++;
        if (from && from->isViewLoaded() && from->viewIfLoaded()->superview() == v) {
            // A push covers the old view and a pop uncovers the one beneath. Both views stay in
            // the tree until the closure removes the old one.
            if (pushing) v->insertSubviewAbove(cv, from->viewIfLoaded());
            else v->insertSubviewBelow(cv, from->viewIfLoaded());
        } else if (navigationBar_ && navigationBar_->superview() == v) {
            v->insertSubviewBelow(cv, navigationBar_);
        } else {
            v->addSubview(cv);
        }
        suppressAutomaticAppearance--;
    }
    if (to && from != to && showing) to->callViewWillAppear(animated);
    syncBar();
    if (auto d = delegate.lock()) d->navigationController_willShowViewController_animated(me, to, animated);
    // Held by this controller while the transition runs, so it keeps only a weak hold on it: a
    // run loop torn down before the end must not leave the two holding each other.
    Weak<UINavigationController> weak = me;
    auto finish = [weak, from, to, animated, removed, showing] {
        auto me = weak.lock();
        if (!me) return;
        // Cleared before the callbacks below, so that they already see the transition as over.
        me->transitionRunning_ = false;
        if (from && from != to && from->isViewLoaded()) {
            suppressAutomaticAppearance++;
            from->viewIfLoaded()->removeFromSuperview();
            suppressAutomaticAppearance--;
            if (showing) from->callViewDidDisappear(animated);
        }
        if (to && from != to && showing) to->callViewDidAppear(animated);
        // Detached only now, so a popped controller still has its parent during its disappear
        // calls.
        for (auto& r : removed) {
            r->removeFromParentViewController();
            r->setMovingFromParent(false);
        }
        if (to) {
            // Set by a push or by setViewControllers for a new top. A controller uncovered by a
            // pop was settled earlier and gets no second call.
            if (to->isMovingToParentViewController()) {
                to->didMoveToParentViewController(me);
                to->setMovingToParent(false);
            }
        }
        if (auto d = me->delegate.lock()) d->navigationController_didShowViewController_animated(me, to, animated);
    };
    // While this controller is not showing, even an animated change ends before the call returns.
    if (animated && showing) {
        transitionRunning_ = true;
        finishTransition_ = finish;
        // The timer's block holds the controller strongly, so it is still alive when the timer
        // fires and the closure's weak hold can be locked.
        auto keep = me;
        auto timer = NSTimer::timerWithTimeInterval(kTransitionDuration, false,
                                                    [keep](const Ref<NSTimer>&) { keep->finishRunningTransition(); });
        NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
    } else {
        finish();
    }
}

void UINavigationController::pushViewController(const Ref<UIViewController>& controller, bool animated) {
    if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;
    if (cast<UINavigationController>(controller)) return;  // the platform refuses a nested navigation controller
    // Ends the old transition before `from` is read, so its late calls are made before the new
    // ones start.
    finishRunningTransition();
    auto from = topViewController();
    // Set before the child is added; the closure in transition() looks at this flag to send
    // didMoveToParentViewController and then clears it.
    controller->setMovingToParent(true);
    addChildViewController(controller);
    stack_.push_back(controller);
    transition(from, controller, animated, {}, true);
}

Ref<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) return nullptr;
    finishRunningTransition();
    auto popped = stack_.back();
    stack_.pop_back();
    popped->setMovingFromParent(true);
    // Told at once that it is leaving; the matching removal from the parent waits for the end of
    // the transition.
    popped->willMoveToParentViewController(nullptr);
    transition(popped, topViewController(), animated, {popped}, false);
    return popped;
}

std::vector<Ref<UIViewController>> UINavigationController::popToViewController(const Ref<UIViewController>& controller,
                                                                               bool animated) {
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    finishRunningTransition();
    // With a stack of A, B, C, D and B as the target, C and D are popped. Only D takes part in the
    // transition as `from`; C just gets the parent calls.
    std::vector<Ref<UIViewController>> popped(it + 1, stack_.end());
    auto from = stack_.back();
    stack_.erase(it + 1, stack_.end());
    for (auto& p : popped) {
        p->setMovingFromParent(true);
        p->willMoveToParentViewController(nullptr);
    }
    transition(from, controller, animated, popped, false);
    return popped;
}

std::vector<Ref<UIViewController>> UINavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.empty()) return {};
    // With only the root on the stack this returns an empty list and makes no callbacks.
    return popToViewController(stack_.front(), animated);
}

// Replaces the stack while keeping controllers present in both lists. Going from A, B to A, C, D
// leaves A alone, settles C at once, brings in D with the transition and detaches B at its end.
void UINavigationController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated) {
    finishRunningTransition();
    std::vector<Ref<UIViewController>> list;
    // Nulls are dropped and a repeated controller keeps its first place, so the stack holds each
    // one once.
    for (auto& c : controllers)
        if (c && std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
    auto from = topViewController();
    std::vector<Ref<UIViewController>> removed;
    for (auto& old : stack_)
        if (std::find(list.begin(), list.end(), old) == list.end()) {
            old->setMovingFromParent(true);
            old->willMoveToParentViewController(nullptr);
            removed.push_back(old);
        }
    for (auto& c : list)
        if (c->parentViewController().get() != this) {
            c->setMovingToParent(true);
            addChildViewController(c);
        }
    stack_ = list;
    auto to = topViewController();
    // Controllers added below the top are settled at once.
    for (auto& c : stack_)
        if (c != to && c->isMovingToParentViewController()) {
            c->didMoveToParentViewController(self<UIViewController>());
            c->setMovingToParent(false);
        }
    // An old top that is no longer on the stack leaves with the transition; the others now.
    std::vector<Ref<UIViewController>> leaveLater;
    for (auto& r : removed) {
        // The old top's view is still needed for the transition, so its removal from the parent
        // goes through the closure.
        if (r == from) leaveLater.push_back(r);
        else {
            r->removeFromParentViewController();
            r->setMovingFromParent(false);
        }
    }
    // Passing true places the new top's view above the old one, even when the new stack is
    // shorter.
    transition(from, to, animated, leaveLater, true);
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    // The flag is set first because childFrame() reads it, not the bar, when the child is laid out
    // below.
    navigationBarHidden_ = hidden;
    if (navigationBar_) {
        if (animated) {
            UIView::animateWithDuration(UINavigationController::kTransitionDuration, [&] { navigationBar_->setHidden(hidden); });
        } else {
            navigationBar_->setHidden(hidden);
        }
    }
    layoutChildren();
}

void UINavigationController::setToolbarHidden(bool hidden, bool) {
    toolbarHidden_ = hidden;
    // Makes the toolbar even when hiding it.
    auto tb = toolbar();
    tb->setHidden(hidden);
    if (!hidden && isViewLoaded() && tb->superview() != viewIfLoaded()) viewIfLoaded()->addSubview(tb);
    // syncBar() skips a hidden toolbar, so the top's items have to be fetched when it appears.
    if (!hidden)
        if (auto top = topViewController()) tb->setItems(top->toolbarItems);
    layoutChildren();
}

UIStatusBarStyle UINavigationController::preferredStatusBarStyle() const {
    // The style follows the bar, not the top controller: a black bar needs light status text.
    if (navigationBar_ && navigationBar_->barStyle == UIBarStyleBlack) return UIStatusBarStyleLightContent;
    return UIStatusBarStyleDefault;
}
bool UINavigationController::prefersStatusBarHidden() const {
    auto top = topViewController();
    return top ? top->prefersStatusBarHidden() : false;
}
bool UINavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : true;
}
UIInterfaceOrientationMask UINavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : UIInterfaceOrientationMaskPortrait;
}

void UINavigationController::finishRunningTransition() {
    if (!finishTransition_) return;
    auto fn = std::move(finishTransition_);
    // The member is emptied before the closure runs, so a callback that starts another change
    // cannot run the same closure twice. The explicit null is needed because a moved-from
    // std::function may still hold something.
    finishTransition_ = nullptr;
    fn();
}
