/*
 * Runs the shared edit menu: shows and hides it with notifications around the change, and carries
 * out a tap on a custom item or a standard edit action. A target view has to be set, and still be
 * alive, before the menu can show. Taps are refused while it is hidden, and an accepted tap closes
 * the menu before its action runs.
 */
#include "platform/uikit/editing/UIMenuController.h"

#include <algorithm>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/events/UIResponder.h"

Ref<UIMenuController> UIMenuController::sharedMenuController() { return Singletons::shared<UIMenuController>(); }

void UIMenuController::setTargetRect(CGRect rect, const Ref<UIView>& view) {
    targetRect_ = rect;
    targetView_ = view;
}

void UIMenuController::setMenuVisible(bool visible, bool animated) {
    (void)animated;
    // Asking for the state it is already in posts nothing.
    if (visible == visible_) return;
    // Nothing to point at: the platform shows no menu.
    if (visible && !targetView_.lock()) return;
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<UIMenuController>();
    center->postNotificationName(visible ? UIMenuControllerWillShowMenuNotification : UIMenuControllerWillHideMenuNotification,
                                 me);
    // Observers of the will- notification still see the old state, those of the did- one the new.
    visible_ = visible;
    center->postNotificationName(visible ? UIMenuControllerDidShowMenuNotification : UIMenuControllerDidHideMenuNotification, me);
}

bool UIMenuController::userTapItem(const std::string& title) {
    if (!visible_) return false;
    for (const auto& item : menuItems) {
        // With duplicate titles the first item wins.
        if (item->title != title) continue;
        setMenuVisible(false);
        // An item without a block still closes the menu and counts as tapped.
        if (item->perform) item->perform();
        return true;
    }
    return false;
}

const std::vector<std::string>& UIMenuController::standardEditActions() {
    static const std::vector<std::string> actions{"cut:", "copy:", "select:", "selectAll:", "paste:", "delete:"};
    return actions;
}

// Asks the first responder about each standard action, so the result keeps their fixed order and
// is empty when there is no first responder.
std::vector<std::string> UIMenuController::visibleEditActions() const {
    std::vector<std::string> shown;
    auto responder = UIResponder::currentFirstResponder();
    if (!responder) return shown;
    auto me = std::const_pointer_cast<NSObject>(shared_from_this());
    for (const auto& action : standardEditActions())
        if (responder->canPerformAction(action, me)) shown.push_back(action);
    return shown;
}

bool UIMenuController::userTapEditAction(const std::string& action) {
    if (!visible_) return false;
    auto shown = visibleEditActions();
    // The list is worked out again at the tap, so an action the responder no longer accepts is
    // refused and the menu stays up.
    if (std::find(shown.begin(), shown.end(), action) == shown.end()) return false;
    // Taken before hiding, so the action reaches this responder even if an observer of the hide
    // notifications moves the focus.
    auto responder = UIResponder::currentFirstResponder();
    setMenuVisible(false);
    responder->performEditAction(action, self<UIMenuController>());
    return true;
}
