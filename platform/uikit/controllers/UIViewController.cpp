/*
 * Drives a screen controller through view loading, appearance, containment and modal presentation.
 * Appearance is a four-state machine: each call* method checks and sets appearance_, runs the
 * overridable callback, then forwards to the children whose views lie inside this one's.
 * Presenting and dismissing do their link and view work first and pack the rest into a closure,
 * which runs at once, on a timer, or when an animator reports completion; finishPendingTransition
 * is the common exit for the last two. The shared counter suppressAutomaticAppearance is raised
 * around view moves whose callbacks are issued by hand, so window hooks do not issue them too.
 */
#include "platform/uikit/controllers/UIViewController.h"

#include <algorithm>
#include <cstdio>

#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "platform/uikit/bars/UITabBarItem.h"
#include "platform/uikit/UIWindow.h"

UIViewController::UIViewController() = default;
UIViewController::~UIViewController() {
    // The view can be held elsewhere and outlive its controller, so its delegate link is cut here.
    if (view_) view_->viewDelegate.reset();
}
void UIViewController::didInit() {}

// --- view

Ref<UIView> UIViewController::view() {
    // loadingView_ stops recursion: a loadView override that calls view() gets whatever view_
    // holds at that moment, possibly null, instead of entering loadView again.
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        if (!view_) {
            view_ = make<UIView>(UIScreen::mainScreen()->bounds());
            view_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        }
        // Set here as well as in setView, because the fallback view above is assigned straight to
        // view_. The loading flag drops before viewDidLoad, which may therefore call view() and
        // receive the finished view.
        view_->viewDelegate = weakSelf<UIViewController>();
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(const Ref<UIView>& view) {
    // The replaced view must stop reporting to this controller. Setting null is allowed: view_
    // becomes empty, and the next view() call loads again and runs viewDidLoad a second time.
    if (view_ && view_ != view) view_->viewDelegate.reset();
    view_ = view;
    if (view_) view_->viewDelegate = weakSelf<UIViewController>();
}

void UIViewController::loadView() {
    auto v = make<UIView>(UIScreen::mainScreen()->bounds());
    v->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setView(v);
}

void UIViewController::viewLayoutWillRun() { viewWillLayoutSubviews(); }
void UIViewController::viewLayoutDidRun() { viewDidLayoutSubviews(); }

// --- title and items

void UIViewController::setTitle(const std::string& title) {
    // Stored first because navigationItem() builds a missing item from title_. A tab bar item is
    // not created just for the title; tabBarItem() copies title_ when it makes one later.
    title_ = title;
    navigationItem()->setTitle(title);
    if (tabBarItem_) tabBarItem_->title = title;
}

Ref<UINavigationItem> UIViewController::navigationItem() {
    if (!navigationItem_) {
        navigationItem_ = make<UINavigationItem>(title_);
    }
    return navigationItem_;
}

Ref<UITabBarItem> UIViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = make<UITabBarItem>();
        tabBarItem_->title = title_;
    }
    return tabBarItem_;
}
void UIViewController::setTabBarItem(const Ref<UITabBarItem>& item) { tabBarItem_ = item; }

// The animated argument has no effect in the base; just the flag is stored.
void UIViewController::setEditing(bool editing, bool) { editing_ = editing; }

void UIViewController::setNeedsStatusBarAppearanceUpdate() {
    ++statusBarUpdates_;
    // With no application object the call is merely counted.
    if (Singletons::exists<UIApplication>()) {
        auto app = UIApplication::sharedApplication();
        if (auto w = app->keyWindow())
            if (auto top = w->topPresentedController()) {
                // The controller that decides is the top one (or the one it hands over to).
                Ref<UIViewController> decider = top;
                // A navigation controller on top hands the decision to its own top controller, one
                // level deep. An empty navigation controller answers for itself.
                if (auto nav = cast<UINavigationController>(decider); nav && nav->topViewController())
                    decider = nav->topViewController();
                app->setStatusBarStyle(decider->preferredStatusBarStyle());
                app->setStatusBarHidden(decider->prefersStatusBarHidden());
            }
    }
}

// --- relations

Ref<UINavigationController> UIViewController::navigationController() const {
    // The search starts at the parent, so a navigation controller asked for its own
    // navigationController() does not return itself. The nearest enclosing one wins when several
    // are nested.
    for (auto p = parentViewController(); p; p = p->parentViewController())
        if (auto nav = cast<UINavigationController>(p)) return nav;
    return nullptr;
}
Ref<UITabBarController> UIViewController::tabBarController() const {
    for (auto p = parentViewController(); p; p = p->parentViewController())
        if (auto tab = cast<UITabBarController>(p)) return tab;
    return nullptr;
}
Ref<UIViewController> UIViewController::presentingViewController() const {
    if (auto p = presenting_.lock()) return p;
    // Presentation links sit on the controller that was actually presented, usually a container. A
    // screen inside a presented navigation controller has no link of its own and finds the
    // presenter through its parent.
    if (auto parent = parentViewController()) return parent->presentingViewController();
    return nullptr;
}
Ref<UIViewController> UIViewController::presentedViewController() const {
    if (presented_) return presented_;
    // Mirrors the climb in presentViewController: a child's request is normally carried out by its
    // root parent, so the strong link is found there and not on the child.
    if (auto parent = parentViewController()) return parent->presentedViewController();
    return nullptr;
}

Ref<UIResponder> UIViewController::nextResponder() const {
    // Reads view_ directly so that walking the responder chain never loads a view. The presenter
    // and then the parent are used just when the view is missing or has no superview.
    if (view_)
        if (auto s = view_->superview()) return s;
    if (auto p = presenting_.lock()) return p;
    if (auto parent = parentViewController()) return parent;
    return nullptr;
}

// --- appearance

std::vector<Ref<UIViewController>> UIViewController::appearanceChildren() const {
    std::vector<Ref<UIViewController>> out;
    if (!view_) return out;
    for (auto& c : children_)
        if (c->view_ && c->view_->isDescendantOfView(view_)) out.push_back(c);
    return out;
}

void UIViewController::callViewWillAppear(bool animated) {
    // A repeated call does nothing, but one arriving while Disappearing is accepted, which lets an
    // interrupted disappearance turn back into an appearance.
    if (appearance_ == Appearing || appearance_ == Appeared) return;
    // Callbacks may drop the last outside reference to this controller; the local one keeps it
    // alive until the children have been told.
    auto keep = self<UIViewController>();
    (void)view();
    // The view is loaded by now, so viewDidLoad comes before viewWillAppear. The state changes
    // ahead of the callback so that a nested call from inside it returns early. Children are
    // collected afterwards, which includes those added during viewWillAppear.
    appearance_ = Appearing;
    viewWillAppear(animated);
    if (shouldAutomaticallyForwardAppearanceMethods())
        for (auto& c : appearanceChildren()) c->callViewWillAppear(animated);
}
namespace {
std::vector<std::function<void(UIViewController&, bool)>>& viewDidAppearInterposers() {
    // A function-local static is built on first use, so registration works even from another
    // file's static initialiser.
    static std::vector<std::function<void(UIViewController&, bool)>> all;
    return all;
}
}  // namespace

void UIViewController::addViewDidAppearInterposer(std::function<void(UIViewController&, bool)> interposer) {
    viewDidAppearInterposers().push_back(std::move(interposer));
}

namespace {
UIViewController::BaseAppearanceHandler& baseWillAppear() {
    static UIViewController::BaseAppearanceHandler handler;
    return handler;
}
UIViewController::BaseAppearanceHandler& baseWillDisappear() {
    static UIViewController::BaseAppearanceHandler handler;
    return handler;
}
}  // namespace

void UIViewController::setBaseViewWillAppearHandler(BaseAppearanceHandler handler) { baseWillAppear() = std::move(handler); }
void UIViewController::setBaseViewWillDisappearHandler(BaseAppearanceHandler handler) {
    baseWillDisappear() = std::move(handler);
}
void UIViewController::viewWillAppear(bool animated) {
    // An empty std::function tests false, so with no handler set the base does nothing. Overrides
    // that do not call the base bypass the handler.
    if (auto& handler = baseWillAppear()) handler(*this, animated);
}
void UIViewController::viewWillDisappear(bool animated) {
    if (auto& handler = baseWillDisappear()) handler(*this, animated);
}

void UIViewController::callViewDidAppear(bool animated) {
    if (appearance_ == Appeared) return;
    // Supplies the missing first half, so viewDidAppear is never delivered without viewWillAppear.
    // From Disappeared, a lone call here passes through Appearing and ends at Appeared.
    if (appearance_ != Appearing) callViewWillAppear(animated);
    auto keep = self<UIViewController>();
    appearance_ = Appeared;
    // Interposers run with the state already Appeared, ahead of the controller's own override and
    // ahead of its children.
    for (auto& interposer : viewDidAppearInterposers()) interposer(*this, animated);
    viewDidAppear(animated);
    if (shouldAutomaticallyForwardAppearanceMethods())
        for (auto& c : appearanceChildren()) c->callViewDidAppear(animated);
}
void UIViewController::callViewWillDisappear(bool animated) {
    if (appearance_ == Disappearing || appearance_ == Disappeared) return;
    auto keep = self<UIViewController>();
    appearance_ = Disappearing;
    viewWillDisappear(animated);
    if (shouldAutomaticallyForwardAppearanceMethods())
        for (auto& c : appearanceChildren()) c->callViewWillDisappear(animated);
}
void UIViewController::callViewDidDisappear(bool animated) {
    if (appearance_ == Disappeared) return;
    // The same pairing rule as for appearing: a controller that is still Appeared gets
    // viewWillDisappear first, then viewDidDisappear.
    if (appearance_ != Disappearing) callViewWillDisappear(animated);
    auto keep = self<UIViewController>();
    appearance_ = Disappeared;
    viewDidDisappear(animated);
    if (shouldAutomaticallyForwardAppearanceMethods())
        for (auto& c : appearanceChildren()) c->callViewDidDisappear(animated);
}

void UIViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) callViewWillAppear(animated);
    else callViewWillDisappear(animated);
}
void UIViewController::endAppearanceTransition() {
    // The current state tells which half is outstanding, so the caller need not repeat the
    // direction. A settled controller gets nothing, and the second half is always reported as not
    // animated.
    if (appearance_ == Appearing) callViewDidAppear(false);
    else if (appearance_ == Disappearing) callViewDidDisappear(false);
}

namespace {
// A plain child (not one a container or a presentation manages) follows its view into and
// out of the window, as the platform forwards appearance to children.
bool followsItsView(const UIViewController& c) {
    auto parent = c.parentViewController();
    if (!parent || !parent->shouldAutomaticallyForwardAppearanceMethods()) return false;
    // These two containers are excluded because their children's appearance is not tied to plain
    // window changes; following the view as well would add a second source of callbacks.
    if (cast<UINavigationController>(parent) || cast<UITabBarController>(parent)) return false;
    // Under a parent that is not showing, a child's view may enter the window without callbacks;
    // the parent forwards viewWillAppear to it later, when it appears itself.
    return parent->appearanceState() == UIViewController::Appeared || parent->appearanceState() == UIViewController::Appearing;
}
}  // namespace

void UIViewController::viewWindowWillChange(bool entering) {
    if (suppressAutomaticAppearance > 0 || !followsItsView(*this)) return;
    if (entering) callViewWillAppear(false);
    else callViewWillDisappear(false);
}
void UIViewController::viewWindowDidChange(bool entering) {
    if (suppressAutomaticAppearance > 0) return;
    // Entering checks the parent again, since it may have changed since the first half. Leaving
    // needs the Disappearing state alone, so a disappearance already begun is finished even if the
    // parent is gone by then.
    if (entering && appearance_ == Appearing && followsItsView(*this)) callViewDidAppear(false);
    if (!entering && appearance_ == Disappearing) callViewDidDisappear(false);
}

// --- containment

void UIViewController::addChildViewController(const Ref<UIViewController>& child) {
    if (!child || child.get() == this) return;
    auto me = self<UIViewController>();
    // Adding a child twice to the same parent changes nothing. A child of another parent is
    // detached from it first, so it is listed under one parent at a time.
    if (child->parentViewController() == me) return;
    if (child->parentViewController()) child->removeFromParentViewController();
    // Runs before the link is made: inside this callback parentViewController() is still null.
    // didMoveToParentViewController is not sent from here, and the child's view is not added
    // either.
    child->willMoveToParentViewController(me);
    children_.push_back(child);
    child->setParent(me);
}

void UIViewController::removeFromParentViewController() {
    auto parent = parentViewController();
    if (!parent) return;
    // The parent's list may hold the last strong reference, so erasing the entry could destroy
    // this controller in the middle of the method. The parent link is cleared before the callback,
    // which therefore sees no parent.
    auto keep = self<UIViewController>();
    auto& v = parent->children_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
    parent_.reset();
    didMoveToParentViewController(nullptr);
}

void UIViewController::runTransition(bool animated, std::function<void()> finish) {
    if (!animated) {
        // Without animation the closure runs before this method returns and transitioning_ is
        // never raised, so callers must have their state complete before calling.
        finish();
        return;
    }
    transitioning_ = true;
    pendingTransition_ = std::move(finish);
    // Makes any earlier animator's context stale. If that one was issued 4 and this transition
    // takes 5, its late completion passes 4 and is ignored.
    ++transitionSerial_;
    Weak<UIViewController> weak = weakSelf<UIViewController>();
    auto timer = NSTimer::timerWithTimeInterval(kTransitionDuration, false, [weak](const Ref<NSTimer>&) {
        if (auto me = weak.lock()) me->finishPendingTransition();
    });
    // Common modes let the timer fire while the run loop is tracking touches, not just in the
    // default mode.
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
    // The transition holds the controller until it ends.
    auto keep = self<UIViewController>();
    timer = NSTimer::timerWithTimeInterval(kTransitionDuration, false, [keep](const Ref<NSTimer>&) {});
    NSRunLoop::mainRunLoop()->addTimer(timer, NSRunLoopCommonModes);
}

namespace {
// The context an animator works in; it keeps both controllers until the transition ends.
class TransitionContext : public NSObject, public UIViewControllerContextTransitioning {
public:
    TransitionContext(Ref<UIViewController> owner, Ref<UIViewController> from, Ref<UIViewController> to, Ref<UIView> container,
                      uint64_t serial)
        : owner(std::move(owner)),
          from(std::move(from)),
          to(std::move(to)),
          container(std::move(container)),
          serial(serial) {}
    Ref<UIView> containerView() const override { return container; }
    Ref<UIViewController> viewControllerForKey(const std::string& key) const override {
        if (key == UITransitionContextFromViewControllerKey) return from;
        if (key == UITransitionContextToViewControllerKey) return to;
        return nullptr;
    }
    CGRect finalFrameForViewController(const Ref<UIViewController>& controller) const override {
        // Only the incoming controller has a final frame, filling the container; the outgoing one
        // gets an empty rectangle, as does everything when there is no container.
        return controller == to && container ? container->bounds() : CGRectZero;
    }
    bool transitionWasCancelled() const override { return false; }
    void completeTransition(bool) override {
        // Moving the owner out makes completion one-shot: a second call finds it null and returns.
        // Dropping both controllers keeps a context that the animator still holds from prolonging
        // their lives, and the local reference protects the owner while the closure runs.
        auto keep = std::move(owner);
        if (!keep) return;
        from = nullptr, to = nullptr;
        keep->completeCustomTransition(serial);
    }
    Ref<UIViewController> owner, from, to;
    Ref<UIView> container;
    uint64_t serial;
};
}  // namespace

void UIViewController::runCustomTransition(const Ref<UIViewControllerAnimatedTransitioning>& animator,
                                           const Ref<UIViewController>& from, const Ref<UIViewController>& to,
                                           const Ref<UIView>& container, std::function<void()> finish) {
    // Flag and closure are in place before the animator starts, so it may complete synchronously.
    // There is no timer here: the transition stays open until the context completes or
    // finishPendingTransition is called directly.
    transitioning_ = true;
    pendingTransition_ = std::move(finish);
    animator->animateTransition(make<TransitionContext>(self<UIViewController>(), from, to, container, ++transitionSerial_));
}

void UIViewController::completeCustomTransition(uint64_t serial) {
    if (serial == transitionSerial_) finishPendingTransition();
}

void UIViewController::finishPendingTransition() {
    // Whichever trigger comes first runs the closure; later ones find it empty. It is moved out
    // and the flag lowered before the call, so the closure can start a new transition on this
    // controller without having it overwritten or refused.
    if (!pendingTransition_) return;
    auto fn = std::move(pendingTransition_);
    pendingTransition_ = nullptr;
    transitioning_ = false;
    fn();
}

void UIViewController::transitionFromViewController(const Ref<UIViewController>& from, const Ref<UIViewController>& to,
                                                    double duration, UIViewAnimationOptions options,
                                                    std::function<void()> animations, std::function<void(bool)> completion) {
    auto me = self<UIViewController>();
    if (!from || !to || from->parentViewController() != me || to->parentViewController() != me) return;
    auto fromView = from->view();
    auto parentView = fromView->superview();
    // The swap happens inside the superview of the outgoing view. Without one there is nowhere to
    // insert, and neither the animations nor the completion run.
    if (!parentView) return;
    bool showing = appearance_ == Appeared || appearance_ == Appearing;
    // The incoming controller is already Appearing when its view is inserted. Unsuppressed, the
    // window hook would deliver viewDidAppear at that point, before the animation. A counter is
    // used so that nested sections do not re-enable the hooks early.
    suppressAutomaticAppearance++;
    if (showing) {
        from->callViewWillDisappear(duration > 0);
        to->callViewWillAppear(duration > 0);
    }
    parentView->insertSubviewAbove(to->view(), fromView);
    suppressAutomaticAppearance--;
    // The captures hold both controllers until the animation ends. When this controller was not
    // showing at the start, the views are still swapped but no appearance callbacks are sent.
    UIView::animateWithDuration(duration, 0, options, animations, [from, to, showing, completion](bool finished) {
        UIViewController::suppressAutomaticAppearance++;
        from->view()->removeFromSuperview();
        UIViewController::suppressAutomaticAppearance--;
        if (showing) {
            from->callViewDidDisappear(true);
            to->callViewDidAppear(true);
        }
        if (completion) completion(finished);
    });
}

// --- presentation

namespace {
bool coversPresenter(UIModalPresentationStyle s) {
    // The four styles named here leave the presenter visible behind the new screen, so it keeps
    // its view and gets no disappearance callbacks. Page and form sheets count as covering.
    return s != UIModalPresentationOverFullScreen && s != UIModalPresentationOverCurrentContext &&
           s != UIModalPresentationCustom && s != UIModalPresentationPopover;
}
}  // namespace

void UIViewController::presentViewController(const Ref<UIViewController>& controller, bool animated,
                                             std::function<void()> completion) {
    if (!controller) return;
    // The presentation belongs to the root of this controller's parents.
    Ref<UIViewController> presenter = self<UIViewController>();
    // A screen in a navigation controller in a tab bar controller thus presents from the tab bar
    // controller. The climb stops earlier at a controller that defines a presentation context, but
    // just for the two current-context styles.
    while (auto p = presenter->parentViewController()) {
        if (presenter->definesPresentationContext &&
            (controller->modalPresentationStyle == UIModalPresentationCurrentContext ||
             controller->modalPresentationStyle == UIModalPresentationOverCurrentContext))
            break;
        presenter = p;
    }
    // A presenter whose view was never loaded has no window; checking first avoids loading it
    // merely to refuse.
    auto window = presenter->isViewLoaded() ? presenter->view_->window() : nullptr;
    if (presenter->presented_ || presenter->transitioning_ || presenter->beingPresented_ || presenter->beingDismissed_ ||
        !window || controller->presenting_.lock() || controller->parentViewController()) {
        std::fprintf(stderr, "Warning: Attempt to present %s on %s refused (%s)\n", controller->className().c_str(),
                     presenter->className().c_str(),
                     !window ? "its view is not in the window hierarchy" : "it is already presenting or in transition");
        return;
    }
    // Ownership runs one way, from presenter to presented; the link back is weak, so the pair does
    // not keep itself alive.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;
    bool covers = coversPresenter(controller->modalPresentationStyle);
    // The interface turns first when the new screen does not take the current orientation, so
    // it is laid out turned from the start.
    UIApplication::sharedApplication()->topControllerDidChange(window);
    auto view = controller->view();
    view->setFrame(window->bounds());
    if (covers) presenter->callViewWillDisappear(animated);
    suppressAutomaticAppearance++;
    window->addSubview(view);
    suppressAutomaticAppearance--;
    // The view is already in the window when viewWillAppear runs, and a covered presenter has had
    // its viewWillDisappear by then.
    controller->callViewWillAppear(animated);
    Weak<UIViewController> weakPresenter = presenter;
    // The delegate is asked only for animated presentations. A missing delegate or a null animator
    // falls back to the timed transition. The source passed is the controller that received the
    // call, which can differ from the presenter.
    auto transitioning = animated ? controller->transitioningDelegate.lock() : nullptr;
    auto animator = transitioning
                        ? transitioning->animationControllerForPresentedController_presentingController_sourceController(
                              controller, presenter, self<UIViewController>())
                        : nullptr;
    // The presenter stores this closure while the transition runs, so it is captured weakly to
    // avoid a cycle. The new controller's viewDidAppear comes first, with isBeingPresented() still
    // true, then the presenter's viewDidDisappear.
    auto finishPresentation = [controller, weakPresenter, covers, animated, completion] {
        auto presenter = weakPresenter.lock();
        controller->callViewDidAppear(animated);
        controller->beingPresented_ = false;
        if (presenter && covers) {
            presenter->callViewDidDisappear(animated);
            // A full-screen presentation takes the presenter's view out of the window.
            if (presenter->view_ && presenter->view_->superview()) {
                suppressAutomaticAppearance++;
                presenter->view_->removeFromSuperview();
                suppressAutomaticAppearance--;
                // Remembered so that dismissal puts back only a view that a presentation removed.
                presenter->presenterViewRemoved_ = true;
            }
        }
        if (completion) completion();
    };
    if (animator) presenter->runCustomTransition(animator, presenter, controller, window, std::move(finishPresentation));
    else presenter->runTransition(animated, std::move(finishPresentation));
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    Ref<UIViewController> presenter;
    // Both ends can dismiss. If A presents B, A finds B and takes its presenter, A; B presents
    // nothing and finds A directly. If B also presents C, calling this on B removes C and leaves
    // B.
    if (auto p = presentedViewController()) {
        presenter = p->presenting_.lock();
    } else if (auto p = presentingViewController()) {
        presenter = p;
    }
    if (!presenter || !presenter->presented_) {
        // Nothing to dismiss: the platform still runs nothing.
        return;
    }
    // Dismissing during a presentation ends it at once, so its callbacks and completion are
    // delivered before the first dismissal callback.
    if (presenter->transitioning_) presenter->finishPendingTransition();
    auto presented = presenter->presented_;
    // Finishing a pending transition may itself have taken the presented controller away.
    if (!presented || presented->beingDismissed_) return;
    // Controllers presented above the one dismissed go with it, without callbacks of their own.
    std::vector<Ref<UIViewController>> above;
    // If A presents B and B presents C, dismissing from A gives presented = B, above = [C] and top
    // = C. With nothing stacked, top is B itself.
    for (auto p = presented->presented_; p; p = p->presented_) above.push_back(p);
    Ref<UIViewController> top = above.empty() ? presented : above.back();
    bool covers = coversPresenter(presented->modalPresentationStyle);
    auto window = presented->view_ ? presented->view_->window() : nullptr;
    presented->beingDismissed_ = true;
    top->callViewWillDisappear(animated);
    if (presenter->presenterViewRemoved_ && window && presenter->view_) {
        // The presenter's view goes back beneath the outgoing one before the transition starts, so
        // it is there to be revealed. Its frame is taken from the window again because it was
        // outside the hierarchy in the meantime.
        suppressAutomaticAppearance++;
        presenter->view_->setFrame(window->bounds());
        window->insertSubviewBelow(presenter->view_, presented->view_);
        suppressAutomaticAppearance--;
        presenter->presenterViewRemoved_ = false;
    }
    if (covers) presenter->callViewWillAppear(animated);
    auto transitioning = animated ? presented->transitioningDelegate.lock() : nullptr;
    auto animator = transitioning ? transitioning->animationControllerForDismissedController(presented) : nullptr;
    // Strong captures are needed: clearing the links below releases the presenter's hold on the
    // whole stack, which must survive until its last callback. The cycle through the presenter's
    // stored closure ends when finishPendingTransition moves it out.
    auto finishDismissal = [presenter, presented, above, top, covers, animated, completion] {
        suppressAutomaticAppearance++;
        for (auto& a : above) {
            if (a->view_) a->view_->removeFromSuperview();
            a->presenting_.reset();
            a->presented_.reset();
        }
        if (presented->view_) presented->view_->removeFromSuperview();
        suppressAutomaticAppearance--;
        top->callViewDidDisappear(animated);
        // A lower controller that its successor had covered is already Disappeared and ignores
        // this. One left visible under a see-through style receives both halves here.
        if (top != presented) presented->callViewDidDisappear(animated);
        presented->beingDismissed_ = false;
        presented->presented_.reset();
        presented->presenting_.reset();
        // The link is cleared before the application is told that the top controller changed and
        // before viewDidAppear, so the presenter can present something new from that callback.
        presenter->presented_.reset();
        if (auto w = presenter->view_ ? presenter->view_->window() : nullptr)
            UIApplication::sharedApplication()->topControllerDidChange(w);
        if (covers) presenter->callViewDidAppear(animated);
        if (completion) completion();
    };
    // The roles are reversed from presenting: the dismissed controller is the one left and the
    // presenter the one arrived at. The animator also needs a window as its container; otherwise
    // the standard path is taken.
    if (animator && window) presenter->runCustomTransition(animator, presented, presenter, window, std::move(finishDismissal));
    else presenter->runTransition(animated, std::move(finishDismissal));
}

Ref<UIView> UIViewController::containerViewForPresentation() { return view_ ? view_->window() : nullptr; }
