/*
 * Holds a list of child controllers and keeps the view of one of them in place under the tab bar.
 * Taps, programmatic selection and a new list all end in show(), which moves selectedIndex_, swaps
 * the views and makes the appearance calls in one go, without a timer. Only taps consult the
 * delegate. The bar is made on first use and its visibility is worked out again after each switch,
 * and also by a navigation controller when its stack changes.
 */
#include "platform/uikit/controllers/UITabBarController.h"

#include <algorithm>

#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"

Ref<UITabBar> UITabBarController::tabBar() {
    if (!tabBar_) {
        CGSize s = UIScreen::mainScreen()->bounds().size;
        tabBar_ = make<UITabBar>(CGRectMake(0, s.height - UITabBar::kHeight, s.width, UITabBar::kHeight));
        tabBar_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin;
        // Taps on the bar come back to tabBar_didSelectItem through this.
        tabBar_->delegate = std::static_pointer_cast<UITabBarDelegate>(self<UITabBarController>());
    }
    return tabBar_;
}

void UITabBarController::loadView() {
    auto v = make<UIView>(UIScreen::mainScreen()->bounds());
    v->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    setView(v);
    auto bar = tabBar();
    bar->setFrame(CGRectMake(0, v->bounds().size.height - UITabBar::kHeight, v->bounds().size.width, UITabBar::kHeight));
    v->addSubview(bar);
    // A tab selected before the view existed only had its index set by show(), so its view is put
    // in here. The bar must already be a subview, as the child goes below it.
    if (auto sel = selectedViewController()) {
        auto cv = sel->view();
        cv->setFrame(childFrame());
        cv->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        suppressAutomaticAppearance++;
        v->insertSubviewBelow(cv, bar);
        suppressAutomaticAppearance--;
    }
    updateTabBarVisibility();
}

CGRect UITabBarController::childFrame() const {
    auto v = viewIfLoaded();
    CGRect b = v ? v->bounds() : UIScreen::mainScreen()->bounds();
    // The child gets the full bounds and runs beneath the bar; a navigation controller insets its
    // own child by the bar's height where needed.
    return b;
}

// Keeps the selected controller selected if it is in the new list, otherwise selects the first.
// With A, B and B selected, a new list of X, A, B gives index 2; a list of X, Y gives index 0.
void UITabBarController::setViewControllers(const std::vector<Ref<UIViewController>>& controllers, bool) {
    auto me = self<UITabBarController>();
    auto old = selectedViewController();
    for (auto& c : controllers_)
        if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) {
            c->willMoveToParentViewController(nullptr);
            if (c->isViewLoaded() && c->viewIfLoaded()->superview()) {
                if (c == old && (appearanceState() == Appeared)) c->callViewWillDisappear(false);
                suppressAutomaticAppearance++;
                c->viewIfLoaded()->removeFromSuperview();
                suppressAutomaticAppearance--;
                if (c == old) c->callViewDidDisappear(false);
            }
            c->removeFromParentViewController();
        }
    for (auto& c : controllers) {
        // Controllers that stay are not added again. New ones are settled immediately, as there is
        // no animation to wait for.
        if (c && c->parentViewController() != me) {
            addChildViewController(c);
            c->didMoveToParentViewController(me);
        }
    }
    controllers_.clear();
    for (auto& c : controllers)
        if (c) controllers_.push_back(c);
    std::vector<Ref<UITabBarItem>> items;
    for (auto& c : controllers_) items.push_back(c->tabBarItem());
    tabBar()->setItems(items);
    size_t index = 0;
    if (old) {
        auto it = std::find(controllers_.begin(), controllers_.end(), old);
        if (it != controllers_.end()) index = static_cast<size_t>(it - controllers_.begin());
    }
    // Makes show() run even when the new index equals the old number, as when A, B with index 0
    // becomes C, D. It also leaves show() without an old controller to take down. An empty list
    // stays at this value, so selectedViewController() returns null.
    selectedIndex_ = NSNotFoundIndex;
    if (!controllers_.empty()) show(index);
}

Ref<UIViewController> UITabBarController::selectedViewController() const {
    return selectedIndex_ < controllers_.size() ? controllers_[selectedIndex_] : nullptr;
}

void UITabBarController::setSelectedIndex(size_t index) {
    if (index >= controllers_.size()) return;
    show(index);
}

void UITabBarController::setSelectedViewController(const Ref<UIViewController>& controller) {
    auto it = std::find(controllers_.begin(), controllers_.end(), controller);
    // A controller that is not a tab, or null, is ignored, since the list holds no nulls.
    if (it != controllers_.end()) show(static_cast<size_t>(it - controllers_.begin()));
}

// The index must be below controllers_.size(); callers check this. Selecting the current tab again
// does nothing.
void UITabBarController::show(size_t index) {
    if (index == selectedIndex_) return;
    auto from = selectedViewController();
    auto to = controllers_[index];
    // Changed before any callback, so they already see the new selection.
    selectedIndex_ = index;
    tabBar()->setSelectedItem(to->tabBarItem());
    bool showing = appearanceState() == Appeared || appearanceState() == Appearing;
    if (isViewLoaded()) (void)to->view();
    if (from && showing) from->callViewWillDisappear(false);
    if (isViewLoaded()) {
        auto v = viewIfLoaded();
        auto cv = to->view();
        cv->setFrame(childFrame());
        cv->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
        suppressAutomaticAppearance++;
        v->insertSubviewBelow(cv, tabBar());
        suppressAutomaticAppearance--;
    }
    if (showing) to->callViewWillAppear(false);
    // The old view leaves only after the new one is in the tree, and before the two "did" calls.
    if (from && from->isViewLoaded()) {
        suppressAutomaticAppearance++;
        from->viewIfLoaded()->removeFromSuperview();
        suppressAutomaticAppearance--;
    }
    if (from && showing) from->callViewDidDisappear(false);
    if (showing) to->callViewDidAppear(false);
    updateTabBarVisibility();
}

void UITabBarController::tabBar_didSelectItem(const Ref<UITabBar>&, const Ref<UITabBarItem>& item) {
    auto me = self<UITabBarController>();
    for (size_t i = 0; i < controllers_.size(); ++i) {
        // Tabs are matched by item identity; an item that belongs to no tab changes nothing.
        if (controllers_[i]->tabBarItem() != item) continue;
        auto d = delegate.lock();
        // A refusal returns before show(), so the selected controller and its view stay.
        if (d && !d->tabBarController_shouldSelectViewController(me, controllers_[i])) return;
        show(i);
        // Also sent for a tap on the tab already selected, where show() returned early.
        if (d) d->tabBarController_didSelectViewController(me, controllers_[i]);
        return;
    }
}

std::vector<Ref<UIViewController>> UITabBarController::appearanceChildren() const {
    auto sel = selectedViewController();
    if (!sel) return {};
    return {sel};
}

void UITabBarController::updateTabBarVisibility() {
    // Does not make the bar just to hide it; loadView calls this again once the bar exists.
    if (!tabBar_) return;
    bool hide = false;
    if (auto nav = cast<UINavigationController>(selectedViewController())) {
        // Any controller above the root that asks for it hides the bar, as a push does.
        const auto& stack = nav->viewControllers();
        for (size_t i = 1; i < stack.size(); ++i)
            if (stack[i]->hidesBottomBarWhenPushed) hide = true;
    }
    // A selected tab that is not a navigation controller always leaves the bar visible.
    tabBar_->setHidden(hide);
}

UIStatusBarStyle UITabBarController::preferredStatusBarStyle() const {
    auto sel = selectedViewController();
    // This and the two methods below defer to the selected tab and use fixed defaults when there
    // is none.
    return sel ? sel->preferredStatusBarStyle() : UIStatusBarStyleDefault;
}
bool UITabBarController::shouldAutorotate() const {
    auto sel = selectedViewController();
    return sel ? sel->shouldAutorotate() : true;
}
UIInterfaceOrientationMask UITabBarController::supportedInterfaceOrientations() const {
    auto sel = selectedViewController();
    return sel ? sel->supportedInterfaceOrientations() : UIInterfaceOrientationMaskPortrait;
}
