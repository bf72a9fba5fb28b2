// The alert with content of the caller's: its own window above the key window, the title over
// the content in a box sized by the content, the box resting at the centre (rounded down) moved
// by the orientation's offset, each show animation ending there, touches reaching the content.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/uikit/alerts/TitledContentAlertController.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class TitledContentAlertTest : public UIKitTest {
protected:
    // The alert checks compare its window with `keyWindow()`, so a plain controller is shown
    // first. The base set-up has to run before anything is shown.
    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(make<UIViewController>());
    }
};

TEST_F(TitledContentAlertTest, EveryAnimationEndsAtTheOffsetCentreInItsOwnWindow) {
    for (long type : {0L, 1L, 2L, 3L}) {
        auto content = make<UIView>(CGRectMake(0, 0, 270, 221));
        int pressed = 0;
        // The button spans x 10 to 260 and y 150 to 194, inside the 270 by 221 content, so a tap
        // at its middle falls within the bounds of every view above it.
        auto button = make<UIButton>(CGRectMake(10, 150, 250, 44));
        button->addBlock([&pressed](NSObject*) { ++pressed; }, UIControlEventTouchUpInside);
        content->addSubview(button);
        auto alert = make<TitledContentAlertController>("支付", content);
        // The two offsets differ, so a box placed by the wrong orientation's offset would miss the
        // centre expected below.
        alert->showWithAnimationType(type, {0, -200}, {0, 0});
        advance(1);
        runUntilIdle();
        ASSERT_TRUE(alert->isShown()) << type;
        auto window = alert->view()->window();
        ASSERT_TRUE(window) << type;
        EXPECT_GT(window->windowLevel, keyWindow()->windowLevel) << type;
        const CGSize wrapper = alert->wrapperView->bounds().size;
        // For a wrapper of 375 by 667 this gives (187, 133): 187.5 and 333.5 are rounded down
        // first, then 200 is taken from y.
        EXPECT_EQ(alert->alertView->center(), (CGPoint{std::floor(wrapper.width / 2), std::floor(wrapper.height / 2) - 200}))
            << type;
        EXPECT_EQ(alert->alertView->bounds().size.height, TitledContentAlertController::kTitleHeight + 221) << type;
        EXPECT_EQ(alert->alertView->alpha(), 1) << type;
        EXPECT_EQ(alert->titleLabel->text(), "支付");
        tap(button);
        EXPECT_EQ(pressed, 1) << "touches reach the content";
        // `window` was taken while the alert was up, so it can still be asked after the dismissal
        // whether it let go of its root controller.
        alert->dismiss();
        runUntilIdle();
        EXPECT_FALSE(alert->isShown());
        EXPECT_FALSE(window->rootViewController());
    }
}

TEST_F(TitledContentAlertTest, LandscapeRestsByItsOwnOffset) {
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationLandscapeLeft);
    ASSERT_TRUE(TitledContentAlertController::isLandscape());
    auto alert = make<TitledContentAlertController>("支付", make<UIView>(CGRectMake(0, 0, 270, 100)));
    alert->showWithAnimationType(3, {0, -200}, {0, 10});
    advance(1);
    runUntilIdle();
    const CGSize wrapper = alert->wrapperView->bounds().size;
    EXPECT_EQ(alert->alertView->center(), (CGPoint{std::floor(wrapper.width / 2), std::floor(wrapper.height / 2) + 10}));
    alert->dismiss();
    // The orientation belongs to the shared application and not to this test's objects, so it is
    // put back here.
    UIApplication::sharedApplication()->setStatusBarOrientation(UIInterfaceOrientationPortrait);
}

}  // namespace
