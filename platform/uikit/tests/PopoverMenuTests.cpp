/*
 * Checks how the popover menu closes and reports a choice. A real window is shown, the menu is
 * opened in its root view, and touches are sent through the window by visible text or by point. A
 * touch on an item closes the menu and reports its index; a touch elsewhere closes it without a
 * report.
 */
#include <gtest/gtest.h>

#include "platform/uikit/alerts/PopoverMenuView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {
class PopoverMenuTest : public UIKitTest {};

TEST_F(PopoverMenuTest, ATouchedItemClosesTheMenuAndReportsItsIndexATouchOutsideOnlyCloses) {
    auto root = make<UIViewController>();
    auto window = showWindow(root);
    std::vector<long> chosen;
    auto open = [&] {
        auto menu = make<PopoverMenuView>(CGRectMake(200, 54, 100, 132), std::vector<std::string>{"收藏", "举报", "删除"});
        menu->didSelectItem = [&chosen](const Ref<PopoverMenuView>&, long index) { chosen.push_back(index); };
        menu->showInView(root->view());
        return menu;
    };
    auto menu = open();
    ASSERT_TRUE(menu->isShown());
    ASSERT_EQ(menu->itemButtons().size(), 3u);
    window->layoutIfNeeded();
    // Three items share the height of 132, 44 apiece, so the second starts at y = 44 within the
    // menu.
    EXPECT_EQ(menu->itemButtons()[1]->frame(), CGRectMake(0, 44, 100, 44));
    tap(findViewByText("举报"));
    EXPECT_FALSE(menu->isShown());
    EXPECT_EQ(chosen, std::vector<long>{1});

    menu = open();
    window->layoutIfNeeded();
    // Well outside the menu, which covers x from 200 to 300 and y from 54 to 186.
    tapAt({20, 400});
    EXPECT_FALSE(menu->isShown());
    // Still the single index from the first menu, so closing from outside reported nothing.
    EXPECT_EQ(chosen, std::vector<long>{1});
    EXPECT_EQ(findViewByText("收藏"), nullptr);
}
}  // namespace
