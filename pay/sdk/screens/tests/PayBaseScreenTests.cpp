#include <gtest/gtest.h>

#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/bars/UINavigationItem.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

struct ReloadingScreen : VXPBaseViewController {
    int reloads = 0;
    void refreshAction() override { ++reloads; }
};

class PayBaseScreenTest : public UIKitTest {};

TEST_F(PayBaseScreenTest, TitleLabelAndOneErrorScreenWithReloadOnlyForNetworkErrors) {
    auto screen = make<ReloadingScreen>();
    showWindow(make<UINavigationController>(screen));
    screen->setTitle("学币充值");
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "学币充值");
    screen->setTitle("支付");
    EXPECT_EQ(screen->navigationItem()->titleView, title);
    EXPECT_EQ(title->text(), "支付");

    screen->addErrorViewWithError(VXPError::errorWithCode(1003013000, "未知错误"));
    screen->addErrorViewWithError(VXPError::errorWithDomain(NSURLErrorDomain, 1003011009, "您的网络不流畅哦"));
    runUntilIdle();
    EXPECT_FALSE(findViewByText("未知错误"));
    ASSERT_TRUE(findViewByText("您的网络不流畅哦"));
    size_t errorViews = 0;
    for (const auto& v : screen->view()->subviews()) errorViews += v == screen->errorVC()->view();
    EXPECT_EQ(errorViews, 1u);
    EXPECT_TRUE(screen->errorVC()->iconImageView()->image());
    EXPECT_TRUE(tapText("重新加载"));
    EXPECT_EQ(screen->reloads, 1);

    screen->addErrorViewWithError(VXPError::errorWithCode(2003000005, "账户冻结"));
    runUntilIdle();
    EXPECT_FALSE(findViewByText("重新加载"));
    EXPECT_FALSE(screen->errorVC()->iconImageView()->image());
    screen->removeErrorView();
    runUntilIdle();
    EXPECT_FALSE(findViewByText("账户冻结"));
    screen->addErrorViewWithError(VXPError::errorWithCode(2003000005, "账户冻结"));
    runUntilIdle();
    EXPECT_TRUE(findViewByText("账户冻结"));
}

}  // namespace
