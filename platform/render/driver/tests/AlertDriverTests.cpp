// A script answers the system's alerts as a finger does.
#include <gtest/gtest.h>

#include "platform/render/driver/ScriptDriver.h"
#include "platform/uikit/alerts/UIAlertView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

// Records the index of each button the alert reports as clicked, so the test can tell a scripted
// tap that reached the alert from one that landed on the label with the same text behind it.
struct ClickedButtons : UIAlertViewDelegate {
    std::vector<long> clicked;
    void alertView_clickedButtonAtIndex(const Ref<UIAlertView>&, long index) override { clicked.push_back(index); }
};

class AlertDriverTest : public UIKitTest {};

TEST_F(AlertDriverTest, TapReachesTheAlertsButtonOverTheSameTextOnTheScreen) {
    auto root = make<UIViewController>();
    showWindow(root);
    auto label = make<UILabel>(CGRectMake(0, 400, 200, 40));
    label->setText("去登录");
    root->view()->addSubview(label);
    auto delegate = std::make_shared<ClickedButtons>();
    // Indices count the cancel button first: "忽略" is 0, so "去登录", the first of the other buttons,
    // is the 1 expected below.
    auto alert = make<UIAlertView>("", "登录已过期", delegate, std::string("忽略"), std::vector<std::string>{"去登录"});
    alert->show();
    auto driver = make<ScriptDriver>(home() + "/shots");
    ASSERT_TRUE(driver->run("tap \"去登录\"\n")) << driver->error();
    EXPECT_EQ(delegate->clicked, std::vector<long>{1});
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

}  // namespace
