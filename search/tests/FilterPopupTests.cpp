/*
 * Opens and closes the filter pop-up over a plain host view and checks its placement, its delegate
 * calls and the link from the content controller back to the pop-up. The delegate counts openings
 * and closings and can refuse a close. An accepted close cuts the link at once, while the views
 * stay in the host until the animation is over, so the tests check the two separately.
 */
#include <gtest/gtest.h>

#include "platform/uikit/testing/UIKitTest.h"
#include "search/filterbar/SearchFilterPopupController.h"

namespace {

using UIViewController_popupController::popupController;

class Watcher : public SearchFilterPopupControllerDelegate {
public:
    bool allow = true;
    int willPresent = 0, closed = 0;
    void popupController_willPresentinView(const Ref<SearchFilterPopupController>&, const Ref<UIView>&) override {
        ++willPresent;
    }
    bool popupControllerShouldDismissPopover(const Ref<SearchFilterPopupController>&) override { return allow; }
    void popupControllerDidDismissPopover(const Ref<SearchFilterPopupController>&) override { ++closed; }
};

class FilterPopupTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        host = make<UIView>(CGRectMake(0, 0, 375, 667));
        content = make<UIViewController>();
        popup = make<SearchFilterPopupController>(content);
        popup->popupContentSize = CGSizeMake(375, 300);
        popup->direction = SearchFilterPopupDirectionUp;
        popup->delegate = watcher;
    }
    bool onScreen() const { return popup->popupView->superview() == host && popup->maskView->superview() == host; }
    Ref<UIView> host;
    Ref<UIViewController> content;
    Ref<SearchFilterPopupController> popup;
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
};

// The pop-up opens upward, so its bottom edge is at 618 and its centre at 618 - 300 / 2 = 468. The
// given x of 0 is replaced by the middle of the host, 375 / 2 = 187.5.
TEST_F(FilterPopupTest, OpensUpwardFromTheBarAndLinksTheContent) {
    popup->presentInView(host, CGPointMake(0, 618), true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(watcher->willPresent, 1);
    EXPECT_EQ(popup->fromPoint.x, 187.5);
    EXPECT_EQ(popup->maskView->frame(), CGRectMake(0, 0, 375, 667));
    EXPECT_EQ(popup->popupView->center(), CGPointMake(187.5, 618 - 150));
    EXPECT_EQ(popupController(content), popup);
    popup->presentInView(host, CGPointMake(0, 100), true);  // already open
    EXPECT_EQ(watcher->willPresent, 1);

    watcher->allow = false;
    popup->dismissPopupAnimated(true);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popupController(content), popup);

    watcher->allow = true;
    popup->dismissPopupAnimated(false);
    EXPECT_EQ(watcher->closed, 1);  // before the call returns
    EXPECT_FALSE(onScreen());
    EXPECT_EQ(popupController(content), nullptr);
}

TEST_F(FilterPopupTest, AnimatedCloseAndAReopeningDuringIt) {
    popup->direction = SearchFilterPopupDirectionDown;
    popup->presentInView(host, CGPointMake(100, 64), true);
    // When opening downward the mask starts at the given y and covers the rest of the host: 667 -
    // 64 = 603.
    EXPECT_EQ(popup->maskView->frame(), CGRectMake(0, 64, 375, 603));
    popup->dismissPopupAnimated(true);
    EXPECT_EQ(popupController(content), nullptr);
    EXPECT_TRUE(onScreen());
    advance(0.3);
    EXPECT_EQ(watcher->closed, 1);
    EXPECT_FALSE(onScreen());

    popup->presentInView(host, CGPointMake(100, 64), true);
    popup->dismissPopupAnimated(true);
    // Reopens 0.1 seconds into the closing; the next 0.3 seconds run past the end of the old
    // animation, whose clean-up must not take away the reopened views.
    advance(0.1);
    popup->presentInView(host, CGPointMake(100, 64), true);
    advance(0.3);
    // The old closing ended, but the new opening keeps its views.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(content->view()->superview(), popup->popupView);

    popup->delegate.reset();
    popup->dismissPopupAnimated(false);  // no delegate: closes
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
