#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/pos/VXPPosPayViewController.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/api/money/OrderRoutes.h"

namespace {

class PosPayTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        pay.setOrders(orders);
        registerUser("42", "tok-42");
        orderId = orders.add(
            "tok-42", {{"status", "wait_for_pay"}, {"course_name", "少儿美术集体课"}, {"pay_money", "960"}, {"pos_pay", true}});
        navigation = make<UINavigationController>(make<UIViewController>());
        showWindow(navigation);
    }
    Ref<VXPPosPayViewController> openFromPayPage() {
        auto page = VOVevUze::payViewControllerWithOrderId(orderId, true, true, nullptr);
        navigation->pushViewController(page, false);
        EXPECT_TRUE(runUntil([&] { return page->payInfo != nullptr; }));
        runUntilIdle();
        layout();
        EXPECT_TRUE(tapText("POS刷卡支付"));
        advance(0.5);
        layout();
        return cast<VXPPosPayViewController>(navigation->topViewController());
    }
    OrderRoutes orders{server, false};
    std::string orderId;
    Ref<UINavigationController> navigation;
};

// From the pay page's POS row: the purchase id and its barcode at twice the view's whole points.
TEST_F(PosPayTest, ThePosPageShowsThePurchaseAndItsBarcode) {
    auto pos = openFromPayPage();
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->title(), "POS刷卡支付");
    ASSERT_TRUE(runUntil([&] { return pos->barcodeImgView()->image() != nullptr; }));
    EXPECT_TRUE(findViewByText("请使用pos机扫描条码并刷卡付费"));
    EXPECT_TRUE(findViewByText(orderId));
    EXPECT_TRUE(findViewByText("支持银联卡支付"));
    const CGSize size = pos->barcodeImgView()->frame().size;
    EXPECT_EQ(size.height, 124);
    const auto asked = server.requests(path("pay/posCode"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().field("purchase_id"), orderId);
    EXPECT_EQ(asked.back().field("w"), std::to_string(int(size.width) * 2));
    EXPECT_EQ(asked.back().field("h"), "248");
    EXPECT_EQ(pos->barcodeImgView()->image()->size().width * pos->barcodeImgView()->image()->scale(), int(size.width) * 2);
    EXPECT_FALSE(findViewByText("正在获取"));

    // A purchase id cannot add a field to the barcode's query; a half point is dropped.
    pos->posModel->purchaseId = "P&w=1 中";
    pos->barcodeImgView()->setFrame({{15, 10}, {345.5, 124}});
    EXPECT_EQ(pos->barcodeURL(), server.baseURL() + path("pay/posCode") + "?purchase_id=P%26w%3D1%20%E4%B8%AD&w=690&h=248");
}

TEST_F(PosPayTest, APosOrderWithoutPurchaseIdShowsWhyAndNoBarcode) {
    server.route("POST", path("pay/posPay"), [](const SandboxRequest&) {
        return SandboxReply::json(Json{{"code", 0}, {"data", {{"org_name", "启明画室"}}}}.dump());
    });
    auto pos = openFromPayPage();
    ASSERT_TRUE(pos);
    ASSERT_TRUE(runUntil([&] { return findViewByText("请求POS支付第三方订单失败") != nullptr; }));
    EXPECT_FALSE(pos->posModel);
    EXPECT_EQ(pos->orderIdLbl()->text(), "");
    EXPECT_TRUE(server.requests(path("pay/posCode")).empty());
}

}  // namespace
