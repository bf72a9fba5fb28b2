/*
 * Checks how a phone number and extension become a tel: URL, and that a call opens at once or
 * waits for an alert, depending on whether a message is given.
 */
#include <gtest/gtest.h>

#include "foundation/kit/VXCallHelper.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class CallHelperTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        showWindow(make<UIViewController>());
    }
};

TEST_F(CallHelperTest, DialTextAndConfirmation) {
    // The extension follows a comma, hyphens stay and a blank is escaped as %20. An empty
    // extension counts as none and adds no comma.
    EXPECT_EQ(VXCallHelper::telURL("400-820-1234", std::string("8")), "tel:400-820-1234,8");
    EXPECT_EQ(VXCallHelper::telURL("400 820", std::nullopt), "tel:400%20820");
    EXPECT_EQ(VXCallHelper::telURL("4008201234", std::string("")), "tel:4008201234");

    auto app = UIApplication::sharedApplication();
    // An empty message skips the alert.
    VXCallHelper::shareInstance()->callTelNumber("4008201234", std::string("2"), "拨打客服电话", "");
    EXPECT_EQ(app->openedURLs().back(), "tel:4008201234,2");
    // The count taken here shows that the alert alone opens nothing; the URL follows when button 1
    // is pressed.
    size_t opened = app->openedURLs().size();
    VXCallHelper::shareInstance()->callTelNumber("4008201234", std::nullopt, "拨打客服电话", "工作日 9:00-18:00");
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 1u);
    auto alert = UIAlertView::visibleAlerts().front();
    EXPECT_EQ(alert->title, "拨打客服电话");
    EXPECT_EQ(app->openedURLs().size(), opened);
    pressAlertButton(1);
    EXPECT_EQ(app->openedURLs().back(), "tel:4008201234");
}

}  // namespace
