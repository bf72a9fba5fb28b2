/*
 * Keeps the state of the one shared edit menu, posting a notification before and after each change
 * of visibility, and runs the chosen item's action.
 */
#include "platform/uikit/UIMenuController.h"

#include "platform/foundation/NSNotificationCenter.h"

Ref<UIMenuController> UIMenuController::sharedMenuController() { return Singletons::shared<UIMenuController>(); }

void UIMenuController::setTargetRect(CGRect rect, const Ref<UIView>& view) {
    targetRect_ = rect;
    targetView_ = view;
}

void UIMenuController::setMenuVisible(bool visible, bool animated) {
    (void)animated;
    if (visible == visible_) return;
    // Nothing to point at: the platform shows no menu.
    if (visible && !targetView_.lock()) return;
    auto center = NSNotificationCenter::defaultCenter();
    auto me = self<UIMenuController>();
    center->postNotificationName(visible ? UIMenuControllerWillShowMenuNotification : UIMenuControllerWillHideMenuNotification, me);
    // Changed between the two posts: "will" observers still read the old value.
    visible_ = visible;
    center->postNotificationName(visible ? UIMenuControllerDidShowMenuNotification : UIMenuControllerDidHideMenuNotification, me);
}

bool UIMenuController::userTapItem(const std::string& title) {
    if (!visible_) return false;
    for (const auto& item : menuItems) {
        if (item->title != title) continue;
        // Hidden first, so the action already finds the menu closed. With equal titles the first
        // item wins.
        setMenuVisible(false);
        if (item->perform) item->perform();
        return true;
    }
    return false;
}
