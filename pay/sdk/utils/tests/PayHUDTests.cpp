/*
 * Drives the HUD helpers on the view of a controller shown in a test window. The tests show a HUD,
 * move time on with advance and ask vxp_HUDForView whether the view still has one. Loading HUDs
 * stay until closed, while message HUDs end by themselves and run a callback.
 */
#include <gtest/gtest.h>

#include "pay/sdk/utils/HUDView+vxp.h"
#include "platform/uikit/testing/UIKitTest.h"

namespace {

class PayHUDTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        screen = make<UIViewController>();
        showWindow(screen);
    }
    Ref<UIViewController> screen;
};

TEST_F(PayHUDTest, LoadingStaysUntilClosedAndOneHUDAView) {
    EXPECT_FALSE(HUDView_vxp::vxp_showLoading("正在获取商品", nullptr));
    auto hud = HUDView_vxp::vxp_showLoading("正在获取商品", screen->view());
    ASSERT_TRUE(hud);
    // A second call on the same view returns the HUD already there and only changes its text.
    EXPECT_EQ(HUDView_vxp::vxp_showLoading("正在购买", screen->view()), hud);
    advance(10);
    EXPECT_EQ(HUDView_vxp::vxp_HUDForView(screen->view()), hud);
    EXPECT_EQ(hud->detailsLabelText, "正在购买");
    HUDView_vxp::vxp_closeLoadingView(screen->view());
    advance(1);
    EXPECT_FALSE(HUDView_vxp::vxp_HUDForView(screen->view()));
}

TEST_F(PayHUDTest, MessagesHideAfterTheirDelayAndThenCallBack) {
    struct Case {
        void (*show)(const std::string&, const Ref<UIView>&, double, HUDView_vxp::OnHide);
        double delay;
    } cases[] = {{HUDView_vxp::vxp_showMessageThenHide, 2},
                 {HUDView_vxp::vxp_showErrorThenHide, 3},
                 {HUDView_vxp::vxp_showSuccessThenHide, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        int called = 0;
        // A delay of 0 selects the helper's own default, which is the delay listed in the table.
        c.show("购买成功", screen->view(), 0, [&] { ++called; });
        runUntilIdle();
        EXPECT_TRUE(findViewByText("购买成功"));
        // For the 2 second case the callback is checked at 1.9 and again at 2.1 seconds, so it
        // must run once and not early.
        advance(c.delay - 0.1);
        EXPECT_EQ(called, 0);
        advance(0.2);
        EXPECT_EQ(called, 1);
        advance(1);
        EXPECT_FALSE(HUDView_vxp::vxp_HUDForView(screen->view()));
    }
    // An empty message hides at once and calls back at once.
    int called = 0;
    HUDView_vxp::vxp_showErrorThenHide("", screen->view(), 0, [&] { ++called; });
    EXPECT_EQ(called, 1);
}

}  // namespace
