/*
 * Runs stack changes one at a time on systems before 8. Each override wraps the platform's own
 * step in a closure and gives it to addTransitionBlock, which runs it at once when idle or appends
 * it to peddingBlocks_. transitionInProgress_ then stays true until setTransitionInProgress(false)
 * arrives, from the viewDidAppear hook or from a closure whose step brings no new screen, and that
 * call starts the oldest waiting closure.
 */
#include "ui/base/screens/APBaseNavigationController.h"

#include <algorithm>
#include <cstdlib>

#include "platform/uikit/UIDevice.h"

namespace {
// Every controller's viewDidAppear first tells a safe-transition navigation controller that
// its transition has ended. Installed once, when the first controller that queues is made; the
// others never start a queued transition, so every other screen's appearance skips the hook.
void installTransitionEndInterposer() {
    // One hook serves all controllers. A second would report each appearance twice, and the second
    // report would end the transition that the first had just started.
    static bool installed = false;
    if (installed) return;
    installed = true;
    UIViewController::addViewDidAppearInterposer([](UIViewController& controller, bool) {
        if (auto nav = std::dynamic_pointer_cast<APBaseNavigationController>(controller.navigationController()))
            nav->setTransitionInProgress(false);
    });
}
}  // namespace

APBaseNavigationController::APBaseNavigationController() = default;
APBaseNavigationController::APBaseNavigationController(Ref<UIViewController> root) : UINavigationController(std::move(root)) {}

void APBaseNavigationController::didInit() {
    peddingBlocks_.reserve(2);
    // strtod reads the leading number, so "7.1.2" gives 7.1 and queues, while "10.3" gives 10.3
    // and does not. Text without a number gives 0 and queues.
    systemVersion_ = std::strtod(UIDevice::currentDevice()->systemVersion().c_str(), nullptr);
    // Must follow the version read: systemVersion_ is 0 until then, and queues() would be true on
    // any system.
    if (queues()) installTransitionEndInterposer();
    UINavigationController::didInit();
}

void APBaseNavigationController::setTransitionInProgress(bool inProgress) {
    transitionInProgress_ = inProgress;
    if (!inProgress && !peddingBlocks_.empty()) {
        // The flag goes back up before the next closure runs, so a request made meanwhile waits
        // its turn. With B and C waiting behind A, A's end starts B, B's end starts C, and C's end
        // finds the queue empty and leaves the flag false.
        transitionInProgress_ = true;
        runNextTransition();
    }
}

void APBaseNavigationController::addTransitionBlock(Transition transition) {
    if (transitionInProgress_) {
        peddingBlocks_.push_back(std::move(transition));
        return;
    }
    // Set before the call, because a closure that changes nothing clears the flag from inside it;
    // setting it afterwards would block the queue.
    transitionInProgress_ = true;
    transition();
}

void APBaseNavigationController::runNextTransition() {
    if (peddingBlocks_.empty()) return;
    // Taken out of the queue before it runs, since the closure may come back here or append to the
    // vector. Taking from the front keeps the order of the requests.
    Transition next = std::move(peddingBlocks_.front());
    peddingBlocks_.erase(peddingBlocks_.begin());
    next();
}

void APBaseNavigationController::pushViewController(const Ref<UIViewController>& controller, bool animated) {
    if (!queues()) return UINavigationController::pushViewController(controller, animated);
    // The closure may sit in this controller's own queue, where a strong reference would keep the
    // controller alive through itself.
    Weak<APBaseNavigationController> weak = self<APBaseNavigationController>();
    addTransitionBlock([weak, controller, animated] {
        // The pushed screen's viewDidAppear ends the transition.
        if (auto me = weak.lock()) me->UINavigationController::pushViewController(controller, animated);
    });
}

Ref<UIViewController> APBaseNavigationController::popViewControllerAnimated(bool animated) {
    if (!queues()) return UINavigationController::popViewControllerAnimated(animated);
    Weak<APBaseNavigationController> weak = self<APBaseNavigationController>();
    addTransitionBlock([weak, animated] {
        auto me = weak.lock();
        if (!me) return;
        // A null result means nothing was popped, so no viewDidAppear will follow and the closure
        // must end the transition itself.
        if (!me->UINavigationController::popViewControllerAnimated(animated)) me->setTransitionInProgress(false);
    });
    // Null even when the pop ran at once, so callers cannot read it as "nothing to pop".
    return nullptr;
}

std::vector<Ref<UIViewController>> APBaseNavigationController::popToViewController(const Ref<UIViewController>& controller,
                                                                                   bool animated) {
    if (!queues()) return UINavigationController::popToViewController(controller, animated);
    Weak<APBaseNavigationController> weak = self<APBaseNavigationController>();
    addTransitionBlock([weak, controller, animated] {
        auto me = weak.lock();
        if (!me) return;
        const auto& stack = me->viewControllers();
        // Looked up when the closure runs, not when the pop is asked for: transitions queued
        // earlier may have taken the screen off the stack.
        if (std::find(stack.begin(), stack.end(), controller) == stack.end()) {
            me->setTransitionInProgress(false);
            return;
        }
        if (me->UINavigationController::popToViewController(controller, animated).empty()) me->setTransitionInProgress(false);
    });
    return {};
}

std::vector<Ref<UIViewController>> APBaseNavigationController::popToRootViewControllerAnimated(bool animated) {
    if (!queues()) return UINavigationController::popToRootViewControllerAnimated(animated);
    Weak<APBaseNavigationController> weak = self<APBaseNavigationController>();
    addTransitionBlock([weak, animated] {
        auto me = weak.lock();
        if (!me) return;
        // The platform's pop-to-root goes through the (queued) pop-to; call its step directly.
        const auto& stack = me->viewControllers();
        if (stack.empty() || me->UINavigationController::popToViewController(stack.front(), animated).empty())
            me->setTransitionInProgress(false);
    });
    return {};
}

void APBaseNavigationController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool animated) {
    if (!queues()) return UINavigationController::setViewControllers(controllers, animated);
    Weak<APBaseNavigationController> weak = self<APBaseNavigationController>();
    // The list is captured by value, as the closure may run long after the caller's vector is
    // gone.
    addTransitionBlock([weak, controllers, animated] {
        auto me = weak.lock();
        if (!me) return;
        auto oldTop = me->topViewController();
        me->UINavigationController::setViewControllers(controllers, animated);
        // Only an animated change of the top screen waits for viewDidAppear. Going from A, B to C,
        // B keeps B on top and ends here; going from A, B to A, C waits for C to appear.
        if (!animated || me->topViewController() == oldTop) me->setTransitionInProgress(false);
    });
}

UIInterfaceOrientation APBaseNavigationController::preferredInterfaceOrientationForPresentation() const {
    auto top = topViewController();
    return top ? top->preferredInterfaceOrientationForPresentation() : UIInterfaceOrientationPortrait;
}
