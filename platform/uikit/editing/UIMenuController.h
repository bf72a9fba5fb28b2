#pragma once
// The edit menu (copy, paste, custom items) shown over a rectangle of a view. Showing and
// hiding post the platform's notifications; a tap on an item (the harness's) runs it. Before
// the custom items it offers the standard edit actions the first responder can perform.

#include <functional>
#include <string>
#include <vector>

#include "platform/uikit/views/UIView.h"

inline constexpr const char* UIMenuControllerWillShowMenuNotification = "UIMenuControllerWillShowMenuNotification";
inline constexpr const char* UIMenuControllerDidShowMenuNotification = "UIMenuControllerDidShowMenuNotification";
inline constexpr const char* UIMenuControllerWillHideMenuNotification = "UIMenuControllerWillHideMenuNotification";
inline constexpr const char* UIMenuControllerDidHideMenuNotification = "UIMenuControllerDidHideMenuNotification";

class UIMenuItem : public NSObject {
public:
    UIMenuItem(std::string title, std::string action, std::function<void()> perform = {})
        : title(std::move(title)),
          action(std::move(action)),
          perform(std::move(perform)) {}
    std::string title;
    std::string action;             // the selector's name, for canPerformAction
    std::function<void()> perform;  // what a tap on it runs
};

class UIMenuController : public NSObject {
public:
    static Ref<UIMenuController> sharedMenuController();

    std::vector<Ref<UIMenuItem>> menuItems;
    bool isMenuVisible() const { return visible_; }
    void setMenuVisible(bool visible) { setMenuVisible(visible, false); }
    void setMenuVisible(bool visible, bool animated);
    void setTargetRect(CGRect rect, const Ref<UIView>& view);
    CGRect targetRect() const { return targetRect_; }
    Ref<UIView> targetView() const { return targetView_.lock(); }
    void update() {}

    // A tap on the item with that title: hides the menu and runs the item.
    bool userTapItem(const std::string& title);

    // The standard edit actions in the order the menu shows them.
    static const std::vector<std::string>& standardEditActions();
    // Those the first responder can perform now (none without a first responder).
    std::vector<std::string> visibleEditActions() const;
    // A tap on a standard item ("copy:"): hides the menu and sends the action to the first
    // responder. False when the menu is hidden or does not offer it.
    bool userTapEditAction(const std::string& action);

private:
    bool visible_ = false;
    CGRect targetRect_ = CGRectZero;
    Weak<UIView> targetView_;
};
