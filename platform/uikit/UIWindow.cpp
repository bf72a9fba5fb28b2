/*
 * Hosts a root controller's view, shows and hides itself, and routes touches to gesture
 * recognisers and views. Changes of root or visibility wrap the actual view change between the
 * controller's will and did callbacks, and showing or hiding is also reported to the application
 * and the notification centre. sendEvent picks a touch's view and recognisers when it begins and
 * stores them on the touch, so later phases follow it without a new hit test. Within a phase the
 * recognisers run first, since their state decides whether the view still gets the touch.
 */
#include "platform/uikit/UIWindow.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/events/UIGestureRecognizer.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/events/UITouch.h"
#include "platform/uikit/controllers/UIViewController.h"

// Calls the base version, since the window's own setHidden would involve the application and post
// a notification.
UIWindow::UIWindow() : UIView(UIScreen::mainScreen()->bounds()) { UIView::setHidden(true); }
UIWindow::UIWindow(CGRect frame) : UIView(frame) { UIView::setHidden(true); }
UIWindow::~UIWindow() = default;

void UIWindow::didInit() { UIView::didInit(); }

Ref<UIScreen> UIWindow::screen() const { return UIScreen::mainScreen(); }
Ref<UIWindow> UIWindow::window() const {
    return std::const_pointer_cast<UIWindow>(std::dynamic_pointer_cast<const UIWindow>(shared_from_this()));
}
Ref<UIResponder> UIWindow::nextResponder() const {
    if (auto c = rootViewController_) (void)c;
    return Singletons::exists<UIApplication>() ? UIApplication::sharedApplication() : nullptr;
}

void UIWindow::setRootViewController(const Ref<UIViewController>& controller) {
    if (controller == rootViewController_) return;
    bool visible = !isHidden();
    auto old = rootViewController_;
    // The window sends the appearance callbacks itself below, so automatic ones are held off while
    // views move. It is a count, so a nested root change undoes only its own step.
    UIViewController::suppressAutomaticAppearance++;
    if (old) {
        if (visible) old->callViewWillDisappear(false);
        // Checking isViewLoaded avoids building a view just to remove it, and the superview test
        // leaves alone a view that has since moved elsewhere.
        if (old->isViewLoaded() && old->viewIfLoaded()->superview().get() == this) old->viewIfLoaded()->removeFromSuperview();
        if (visible) old->callViewDidDisappear(false);
    }
    // Switched between the two halves: the old root is still reported during its disappear
    // callbacks, the new one by the time its own appear callbacks run.
    rootViewController_ = controller;
    if (controller) {
        auto v = controller->view();
        v->setFrame(bounds());
        v->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        if (visible) controller->callViewWillAppear(false);
        // Index 0 keeps the root's view beneath subviews added straight to the window.
        insertSubview(v, 0);
        if (visible) controller->callViewDidAppear(false);
    }
    UIViewController::suppressAutomaticAppearance--;
}

void UIWindow::setHidden(bool hidden) {
    if (hidden == isHidden()) return;
    auto me = self<UIWindow>();
    auto app = UIApplication::sharedApplication();
    // Held here so the same controller gets both callbacks of the pair, even if one of them
    // replaces the root.
    auto root = rootViewController_;
    if (hidden) {
        if (root) root->callViewWillDisappear(false);
        UIView::setHidden(true);
        app->windowDidHide(me);
        if (root) root->callViewDidDisappear(false);
        NSNotificationCenter::defaultCenter()->postNotificationName(UIWindowDidBecomeHiddenNotification, me);
    } else {
        if (root) root->callViewWillAppear(false);
        UIView::setHidden(false);
        app->windowDidShow(me);
        if (root) root->callViewDidAppear(false);
        NSNotificationCenter::defaultCenter()->postNotificationName(UIWindowDidBecomeVisibleNotification, me);
    }
}

void UIWindow::makeKeyWindow() { UIApplication::sharedApplication()->windowBecameKey(self<UIWindow>()); }
void UIWindow::makeKeyAndVisible() {
    setHidden(false);
    makeKeyWindow();
}
bool UIWindow::isKeyWindow() const {
    return Singletons::exists<UIApplication>() && UIApplication::sharedApplication()->keyWindow().get() == this;
}

CGPoint UIWindow::convertPointToWindow(CGPoint point, const Ref<UIWindow>& other) const {
    // Goes by way of screen coordinates, using the frame origins alone: (10, 10) in a window at
    // (0, 20) is (10, 30) on screen, and also (10, 30) in a window at the origin.
    CGPoint screen{point.x + frame().origin.x, point.y + frame().origin.y};
    if (!other) return screen;
    return {screen.x - other->frame().origin.x, screen.y - other->frame().origin.y};
}

Ref<UIViewController> UIWindow::topPresentedController() const {
    Ref<UIViewController> c = rootViewController_;
    while (c && c->presentedViewController() && c->presentedViewController() != c) c = c->presentedViewController();
    return c;
}

std::vector<Ref<UIViewController>> UIWindow::presentedChain() const {
    std::vector<Ref<UIViewController>> chain;
    // A controller seen before ends the walk, so a presentation cycle can't loop forever.
    for (auto c = rootViewController_; c && std::find(chain.begin(), chain.end(), c) == chain.end();
         c = c->presentedViewController())
        chain.push_back(c);
    return chain;
}

namespace {
bool isTerminal(UIGestureRecognizerState s) {
    return s == UIGestureRecognizerStateEnded || s == UIGestureRecognizerStateFailed || s == UIGestureRecognizerStateCancelled;
}
// Ended counts both here and in isTerminal: a recogniser that goes from possible straight to ended
// must still stop its rivals and take the touch.
bool recognising(UIGestureRecognizerState s) {
    return s == UIGestureRecognizerStateBegan || s == UIGestureRecognizerStateChanged || s == UIGestureRecognizerStateEnded;
}
// Either delegate's consent is enough; with neither delegate set, the two exclude each other.
bool mayRunTogether(const Ref<UIGestureRecognizer>& a, const Ref<UIGestureRecognizer>& b) {
    if (auto d = a->delegate.lock())
        if (d->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(a, b)) return true;
    if (auto d = b->delegate.lock())
        if (d->gestureRecognizer_shouldRecognizeSimultaneouslyWithGestureRecognizer(b, a)) return true;
    return false;
}
// The recognisers a touch on `view` goes to: those of the view and its ancestors, except
// single taps of an ancestor over an enabled control (the control's own action wins).
std::vector<Ref<UIGestureRecognizer>> recognizersFor(const Ref<UIView>& view, const Ref<UITouch>& touch) {
    std::vector<Ref<UIGestureRecognizer>> out;
    Ref<UIView> control;
    for (auto v = view; v; v = v->superview()) {
        // Finds the first enabled control going up from the touched view; recognisers met from
        // there on are filtered unless they sit on the control itself. With a button inside a
        // view, the view's single tap is left out while its double tap stays.
        if (!control)
            if (auto c = cast<UIControl>(v); c && c->isEnabled()) control = c;
        for (auto& g : v->gestureRecognizers()) {
            if (!g->enabled) continue;
            if (control && v != control) {
                auto tap = cast<UITapGestureRecognizer>(g);
                if (tap && tap->numberOfTapsRequired == 1 && tap->numberOfTouchesRequired == 1) continue;
            }
            if (auto d = g->delegate.lock())
                if (!d->gestureRecognizer_shouldReceiveTouch(g, touch)) continue;
            out.push_back(g);
        }
    }
    return out;
}
}  // namespace

void UIWindow::sendEvent(const Ref<UIEvent>& event) {
    if (!event || event->type != UIEventTypeTouches) return;
    auto me = self<UIWindow>();
    auto app = UIApplication::sharedApplication();
    if (app->isIgnoringInteractionEvents()) return;
    // Touches grouped by phase, each phase going to recognisers first, then to its view.
    for (auto phase : {UITouchPhaseBegan, UITouchPhaseMoved, UITouchPhaseEnded, UITouchPhaseCancelled}) {
        UITouchSet touches;
        for (auto& t : event->allTouches())
            if (t->phase == phase || (phase == UITouchPhaseMoved && t->phase == UITouchPhaseStationary)) touches.push_back(t);
        if (touches.empty()) continue;
        if (phase == UITouchPhaseBegan) {
            for (auto& t : touches) {
                t->window = me;
                auto hit = hitTest(convertPointFromView(t->windowLocation(), nullptr), event);
                // A miss leaves the view empty, so the touch gets no recognisers either and goes
                // nowhere.
                t->view = hit;
                t->gestureRecognizers.clear();
                if (hit)
                    for (auto& g : recognizersFor(hit, t)) t->gestureRecognizers.push_back(g);
            }
        }
        // Recognisers.
        std::vector<Ref<UIGestureRecognizer>> involved;
        // One recogniser may follow several touches; it is listed once here and later given all
        // its touches of this phase in one call.
        for (auto& t : touches)
            for (auto& w : t->gestureRecognizers)
                if (auto g = w.lock(); g && std::find(involved.begin(), involved.end(), g) == involved.end())
                    involved.push_back(g);
        for (auto& g : involved) {
            // This includes one failed by a rival earlier in this same loop, so it doesn't go on
            // to see the phase.
            if (g->state() == UIGestureRecognizerStateFailed || g->state() == UIGestureRecognizerStateCancelled) continue;
            UITouchSet mine;
            for (auto& t : touches)
                for (auto& w : t->gestureRecognizers)
                    if (w.lock() == g) mine.push_back(t);
            auto before = g->state();
            switch (phase) {
                case UITouchPhaseBegan: g->touchesBegan(mine, event); break;
                case UITouchPhaseMoved: g->touchesMoved(mine, event); break;
                case UITouchPhaseEnded: g->touchesEnded(mine, event); break;
                default: g->touchesCancelled(mine, event); break;
            }
            // One that starts recognising stops the others that may not run with it.
            if (before == UIGestureRecognizerStatePossible && recognising(g->state())) {
                for (auto& other : involved)
                    if (other != g && other->state() == UIGestureRecognizerStatePossible && !other->isWaitingForFailure() &&
                        !mayRunTogether(g, other)) {
                        // A recogniser that requires g to fail is left alone here; its failure
                        // requirement, not this rule, decides what becomes of it.
                        bool waitsOnG = false;
                        for (auto& req : other->failureRequirements())
                            if (req.lock() == g) waitsOnG = true;
                        if (!waitsOnG) other->setState(UIGestureRecognizerStateFailed);
                    }
            }
        }
        // The views, unless a recogniser took their touches.
        for (auto& t : touches) {
            auto view = t->view.lock();
            if (!view) continue;
            bool taken = false;
            // A recogniser still in the possible state takes nothing, so a view under a pending
            // tap does hear the touch begin.
            for (auto& w : t->gestureRecognizers)
                if (auto g = w.lock(); g && g->cancelsTouchesInView && recognising(g->state())) taken = true;
            UITouchSet one{t};
            if (taken) {
                // The view hears once that its touch was cancelled.
                if (phase != UITouchPhaseBegan) view->touchesCancelled(one, event);
                // Dropping the view makes later phases skip this touch, so the cancel can't
                // repeat; a touch taken as it begins gets no cancel, as the view never heard of
                // it.
                t->view.reset();
                continue;
            }
            switch (phase) {
                case UITouchPhaseBegan: view->touchesBegan(one, event); break;
                case UITouchPhaseMoved: view->touchesMoved(one, event); break;
                case UITouchPhaseEnded: view->touchesEnded(one, event); break;
                default: view->touchesCancelled(one, event); break;
            }
        }
        if (phase == UITouchPhaseEnded || phase == UITouchPhaseCancelled) {
            // Done after the views, because the taken test above reads the recognisers' states.
            // One waiting for another to fail keeps its state.
            for (auto& g : involved)
                if (isTerminal(g->state()) && !g->isWaitingForFailure()) g->reset();
        }
    }
}
