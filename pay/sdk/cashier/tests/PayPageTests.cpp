#include <gtest/gtest.h>

#include <filesystem>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/cashier/VXPOrderCells.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/screens/VXPErrorViewController.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/UINavigationController.h"

namespace {

struct PageDelivered {
    long type;
    long code;
    bool operator==(const PageDelivered&) const = default;
};

class PayPageTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        pay.setOrders([](const std::string& appToken, const std::string& purchase) -> std::optional<nlohmann::json> {
            if (appToken != "tok-42" || purchase != "P100") return std::nullopt;
            return nlohmann::json{{"purchase_id", "P100"}, {"status", "wait_for_pay"}, {"course_name", "雅思口语7分计划"},
                                  {"pay_money", "4500"}, {"user", {{"name", "吴嘉怡"}}}};
        });
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
    }
    Ref<VXPOrderViewController> open(const std::string& order) {
        auto page = VOVevUze::payViewControllerWithOrderId(
            order, true, true, [this](long type, const Ref<VXPError>& error, const std::optional<std::string>&) {
                delivered.push_back({type, error ? long(error->code) : -1});
            });
        if (!page) return nullptr;
        navigation->pushViewController(page, false);
        EXPECT_TRUE(runUntil([&] { return page->payInfo || page->errorVC()->view()->superview(); }));
        runUntilIdle();
        advance(0.5);
        layout();
        return page;
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<PageDelivered> delivered;
};

TEST_F(PayPageTest, ThePayPageShowsTheOrderItsGroupsAndTheNotice) {
    registerUser("42", "tok-42");
    auto page = open("P100");
    ASSERT_TRUE(page && page->payInfo);
    for (const char* text : {"支付订单", "P100", "雅思口语7分计划", "￥4500", "第三方支付", "微信支付", "支付宝支付", "银联支付",
                             "银行卡支付", "招商银行储蓄卡(6789)", "添加银行卡支付"})
        EXPECT_TRUE(findViewByText(text)) << text;
    // The reply's account part reached the pay account.
    EXPECT_FALSE(VXPAccountManager::shareInstance()->hasPayPwd);
    auto table = page->tableView();
    ASSERT_TRUE(runUntil([&] { return page->tableHelper()->noticeModel() != nullptr; }));
    layout();
    EXPECT_GT(table->rectForHeaderInSection(0).size.height, 20);
    auto add = cast<VXPOrderPayMethodCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 2)));
    ASSERT_TRUE(add);
    EXPECT_EQ(add->accessoryType, UITableViewCellAccessoryNone);
    EXPECT_EQ(cast<VXPOrderPayMethodCell>(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1)))->accessoryType,
              UITableViewCellAccessoryDisclosureIndicator);

    auto image = ViewRenderer::renderScreen(2);
    ASSERT_TRUE(image);
    std::filesystem::create_directories(home() + "/shots");
    EXPECT_TRUE(ViewRenderer::writePNG(image, home() + "/shots/pay-page.png"));
    EXPECT_NE(ScreenDump::dumpScreen().find("支付有问题？拨打"), std::string::npos);

    // The cards' group explains itself; the vendors' group has no help.
    auto header = cast<VXPOrderSectionView>(table->headerViewForSection(1));
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->helpBtn->isHidden());
    auto cards = cast<VXPOrderSectionView>(table->headerViewForSection(2));
    ASSERT_TRUE(cards);
    tap(cards->helpBtn);
    runUntilIdle();
    EXPECT_TRUE(findViewByText("什么是一键支付"));
    EXPECT_TRUE(tapText("我知道了"));
    advance(1);

    // Closing the notice leaves a clear 1-point header.
    auto notice = cast<VXPTableViewTitleHeaderFooterView>(table->headerViewForSection(0));
    ASSERT_TRUE(notice);
    tap(notice->closeButton());
    layout();
    EXPECT_EQ(table->rectForHeaderInSection(0).size.height, 1);

    // An action the library does not know says so and sends nothing.
    size_t before = server.requests().size();
    page->didSelectedCellAtIndexPath(NSIndexPath::indexPathForRow(0, 1), make<VXPPayMethodBankModel>());
    EXPECT_TRUE(findViewByText("不支持的支付方式"));
    EXPECT_EQ(server.requests().size(), before);
    advance(3);

    // Back reports 1 and leaves the page to the host.
    tapBack();
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, -1}}));
    EXPECT_EQ(navigation->topViewController(), page);
}

TEST_F(PayPageTest, NoPageBeforeRegistrationAndAnUnknownOrderShowsTheServersReason) {
    EXPECT_FALSE(open("P100"));
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, VXPErrorCodeRegistrationIncomplete}}));
    registerUser("42", "tok-42");
    auto page = open("P404");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->payInfo);
    EXPECT_TRUE(findViewByText("订单不存在"));
    EXPECT_FALSE(page->tableView()->superview());
}

}  // namespace
