/*
 * Checks which editing actions the shared menu offers and where a chosen action ends up. The first
 * test makes a view the first responder, compares the offered actions, then shows the menu and
 * taps; the second sends an action straight to a child view and expects it at the parent. Both
 * read the result from the vector that the recording view fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/uikit/editing/UIMenuController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class EditMenuTest : public UIKitTest {};

// A view that offers copy: and delete: and records what the menu sends it.
class EditableView : public UIView {
public:
    using UIView::UIView;
    // The first test depends on this answer: becomeFirstResponder() must succeed before the menu
    // has a responder to ask.
    bool canBecomeFirstResponder() const override { return true; }
    bool canPerformAction(const std::string& action, const Ref<NSObject>&) const override {
        return action == "copy:" || action == "delete:";
    }
    void performEditAction(const std::string& action, const Ref<NSObject>&) override { performed.push_back(action); }
    std::vector<std::string> performed;
};

TEST_F(EditMenuTest, OffersTheFirstRespondersStandardActionsAndSendsTheTappedOne) {
    auto menu = UIMenuController::sharedMenuController();
    EXPECT_TRUE(menu->visibleEditActions().empty());  // no first responder

    auto view = make<EditableView>(CGRectMake(0, 0, 100, 40));
    auto window = make<UIWindow>(CGRectMake(0, 0, 320, 480));
    window->addSubview(view);
    ASSERT_TRUE(view->becomeFirstResponder());
    EXPECT_EQ(menu->visibleEditActions(), (std::vector<std::string>{"copy:", "delete:"}));

    EXPECT_FALSE(menu->userTapEditAction("copy:"));  // the menu is hidden
    // The target is set before the menu is shown; the rectangle is in the coordinates of the view
    // passed with it.
    menu->setTargetRect(view->bounds(), view);
    menu->setMenuVisible(true);
    EXPECT_FALSE(menu->userTapEditAction("paste:"));  // not offered
    EXPECT_TRUE(menu->isMenuVisible());
    // An accepted tap sends the action and also hides the menu, unlike the refused paste: above,
    // which leaves it open.
    EXPECT_TRUE(menu->userTapEditAction("delete:"));
    EXPECT_FALSE(menu->isMenuVisible());
    EXPECT_EQ(view->performed, (std::vector<std::string>{"delete:"}));
}

TEST_F(EditMenuTest, AnActionTheResponderDoesNotTakeGoesUpTheChain) {
    auto parent = make<EditableView>(CGRectMake(0, 0, 200, 200));
    // A plain view with no handler of its own, so the action has to travel to its superview.
    auto child = make<UIView>(CGRectMake(0, 0, 10, 10));
    parent->addSubview(child);
    child->performEditAction("copy:", nullptr);
    EXPECT_EQ(parent->performed, (std::vector<std::string>{"copy:"}));
}

}  // namespace
