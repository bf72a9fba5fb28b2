#include <gtest/gtest.h>

#include <filesystem>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "pay/sdk/cashier/VXPOrderCells.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/cashier/VXPVendorPayManager.h"
#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/models/VXPVendorPayModels.h"
#include "app/Base/AppNotifications.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/sdk/handover/AppHandOver.h"
#include "platform/sdk/unionpay/UPPayPlugin.h"
#include "platform/store/StoreService.h"
#include "platform/uikit/UIApplication.h"
#include "pay/sdk/alert/VXPAlertViewStack.h"
#include "pay/sdk/password/VXPPasswordView.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "sandbox/api/money/PayCashierRoutes.h"
#include "pay/sdk/screens/VXPErrorViewController.h"
#include "pay/sdk/table/VXPTableViewTitleHeaderFooterView.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "pay/sdk/testing/VendorReturnForwarder.h"
#include "platform/render/ScreenDump.h"
#include "platform/render/ViewRenderer.h"
#include "platform/sdk/alipay/AlipaySDK.h"
#include "platform/sdk/wechat/WXApi.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "pay/sdk/result/VXPPayFailViewController.h"
#include "platform/uikit/alerts/UIAlertView.h"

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
        pay.setOrders(orders);
        orderId = orders.add("tok-42", {{"status", "wait_for_pay"},
                                        {"course_name", "雅思口语7分计划"},
                                        {"pay_money", "4500"},
                                        {"user", {{"number", "883207"}, {"name", "吴嘉怡"}}}});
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
    // Taps a pay method's row by its name.
    void tapMethod(const Ref<VXPOrderViewController>& page, const std::string& name) {
        ASSERT_TRUE(tap(findViewByText(name, page->view())));
        runUntilIdle();
    }
    OrderRoutes orders{server, false};
    std::string orderId;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<PageDelivered> delivered;
};

TEST_F(PayPageTest, ThePayPageShowsTheOrderItsGroupsAndTheNotice) {
    registerUser("42", "tok-42");
    auto page = open(orderId);
    ASSERT_TRUE(page && page->payInfo);
    for (const std::string& text :
         {std::string("支付订单"), orderId, std::string("雅思口语7分计划"), std::string("￥4500"), std::string("第三方支付"),
          std::string("微信支付"), std::string("支付宝支付"), std::string("银联支付"), std::string("银行卡支付"),
          std::string("招商银行储蓄卡(6789)"), std::string("添加银行卡支付")})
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
    EXPECT_FALSE(open(orderId));
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, VXPErrorCodeRegistrationIncomplete}}));
    registerUser("42", "tok-42");
    auto page = open("P404");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->payInfo);
    EXPECT_TRUE(findViewByText("订单不存在"));
    EXPECT_FALSE(page->tableView()->superview());
}

// WeChat paid: the pay service settles the order, the hand-over ends once and the app hears it
// paid with the success page skipped; missing WeChat is said before any request; Alipay's 4000
// opens the failure page; a cancel in WeChat leaves the page as it was.
TEST_F(PayPageTest, VendorPaymentsEndOnceInTheSuccessRouteTheFailurePageOrNowhere) {
    registerUser("42", "tok-42");
    VXPCustomData::shareInstance()->weixinAppId = "wx-sandbox";
    // The vendor never pays this one, as its sample data says.
    const std::string unpaid = orders.add(
        "tok-42",
        {{"status", "wait_for_pay"}, {"course_name", "高考英语作文冲刺"}, {"pay_money", "960"}, {"vendor_settle", "unpaid"}});
    auto page = open(unpaid);
    ASSERT_TRUE(page && page->payInfo);

    WXApi::setAppState(WXAppAbsent);
    tapMethod(page, "微信支付");
    EXPECT_TRUE(findViewByText("未安装微信客户端"));
    EXPECT_TRUE(server.requests(path("pay/thirdPay")).empty());
    advance(3.5);

    WXApi::setAppState(WXAppInstalled);
    WXApi::registerApp("wx-sandbox", "");
    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Cancelled));
    tapMethod(page, "微信支付");
    ASSERT_TRUE(runUntil([&] { return !server.requests(path("pay/thirdPay")).empty(); }));
    ASSERT_TRUE(runUntil([&] { return !server.requests(path("order/getPurchase")).empty(); }));
    advance(1);
    runUntilIdle();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(navigation->topViewController(), page);
    const auto sent = server.requests(path("pay/thirdPay")).back();
    EXPECT_EQ(sent.field("pay_method"), "weixinpay");
    for (const auto& [name, value] : sent.fields) EXPECT_NE(name, "pay_password");

    AlipaySDK::setAppInstalled(false);  // the SDK's own page answers in the client
    AlipaySDK::defaultService()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Failed, 4000));
    tapMethod(page, "支付宝支付");
    ASSERT_TRUE(runUntil([&] { return cast<VXPPayFailViewController>(navigation->topViewController()) != nullptr; }));
    advance(1);
    EXPECT_TRUE(findViewByText("订单号：" + unpaid + "\n订单支付失败"));
    EXPECT_TRUE(delivered.empty());

    // Paid in WeChat: the pay service has it, and the app hears it paid once, its page skipped.
    navigation->popToRootViewControllerAnimated(false);
    page = open(orderId);
    ASSERT_TRUE(page && page->payInfo);
    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Paid));
    tapMethod(page, "微信支付");
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    advance(2);
    runUntilIdle();
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{0, -1}}));
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 1);
    EXPECT_TRUE(server.requests(path("pay/unionReturn")).empty());
}

// A payment by pay-action code: refused codes, a vendor paid or cancelled as the host's 0 and 2,
// and the return to the screen on top when it began.
TEST_F(PayPageTest, DirectPaymentsReportTheVendorsResultAndGoBackToWhereTheyBegan) {
    registerUser("42", "tok-42");
    VXPCustomData::shareInstance()->weixinAppId = "wx-sandbox";
    WXApi::setAppState(WXAppInstalled);
    WXApi::registerApp("wx-sandbox", "");
    auto pay = [&](long action, const Ref<UINavigationController>& navi) {
        VOVevUze::payWithOrderId(orderId, "4500", action, true, navi,
                                 [this](long type, const Ref<VXPError>& error, const std::optional<std::string>&) {
                                     delivered.push_back({type, error ? long(error->code) : -1});
                                 });
    };
    pay(7, nullptr);
    pay(-1, nullptr);
    EXPECT_TRUE(delivered.empty());
    pay(0, nullptr);
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, VXPErrorCodeUnsupportedPayType}}));
    EXPECT_TRUE(server.requests(path("pay/thirdPay")).empty());

    delivered.clear();
    auto above = make<UIViewController>();
    navigation->pushViewController(above, false);
    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Cancelled));
    pay(2, navigation);
    // Cancelled in WeChat: the pay service never settles it, so the activation's status query
    // finds it unpaid and the hand-over waits; paid in WeChat, the pay service has it paid.
    ASSERT_TRUE(runUntil([&] { return !server.requests(path("order/getPurchase")).empty(); }));
    advance(1);
    runUntilIdle();
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 0);
    advance(1);
    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Paid));
    pay(2, navigation);
    ASSERT_TRUE(runUntil([&] { return delivered.size() == 2; }));
    runUntilIdle();
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, -1}, {0, -1}})) << "the waiting cancel ends as replaced, failed";
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 1);
    // A second payment, begun on another screen, for the order already paid: the pay service
    // refuses it, reported as failed, and the stack is back at that screen.
    auto begun = make<UIViewController>();
    navigation->pushViewController(begun, false);
    delivered.clear();
    advance(1);  // the same request signed in the same second would be taken for a replay
    pay(2, navigation);
    navigation->pushViewController(make<UIViewController>(), false);
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{1, 2003000006}}));
    advance(1);
    EXPECT_EQ(navigation->topViewController(), begun);
}

// Each vendor's answer as the library's result; the first report ends the hand-over.
TEST_F(PayPageTest, VendorAnswersMapToPaidCancelledOrFailedOnce) {
    struct Case {
        const char* name;
        std::function<void(VXPVendorPayManager&)> answer;
        long code;
        std::string reason;
    } cases[] = {
        {"alipay 9000",
         [](VXPVendorPayManager& m) {
             m.processAlipayCallback({{"resultStatus", "9000"}});
         },
         0, ""},
        {"alipay 6002",
         [](VXPVendorPayManager& m) {
             m.processAlipayCallback({{"resultStatus", "6002"}});
         },
         2, "网络连接错误"},
        {"alipay 4000",
         [](VXPVendorPayManager& m) {
             m.processAlipayCallback({{"resultStatus", "4000"}});
         },
         2, "订单支付失败"},
        {"wechat 0", [](VXPVendorPayManager& m) { m.onResp(make<BaseResp>()); }, 0, ""},
        {"wechat -2",
         [](VXPVendorPayManager& m) {
             auto r = make<BaseResp>();
             r->errCode = -2;
             m.onResp(r);
         },
         1, ""},
        {"wechat -1",
         [](VXPVendorPayManager& m) {
             auto r = make<BaseResp>();
             r->errCode = -1;
             r->errStr = "签名错误";
             m.onResp(r);
         },
         2, "签名错误"},
        {"wechat -3",
         [](VXPVendorPayManager& m) {
             auto r = make<BaseResp>();
             r->errCode = -3;
             m.onResp(r);
         },
         2, ""},
        {"unionpay success", [](VXPVendorPayManager& m) { m.UPPayPluginResult("success"); }, 0, ""},
        {"unionpay cancel", [](VXPVendorPayManager& m) { m.UPPayPluginResult("cancel"); }, 1, ""},
        {"unionpay other", [](VXPVendorPayManager& m) { m.UPPayPluginResult("later"); }, 2, ""},
    };
    auto manager = VXPVendorPayManager::shareInstance();
    AlipaySDK::setAppInstalled(false);  // the SDK's own page waits for an answer that never comes
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<long, std::string>> heard;
        manager->starVendorPay(make<VXPVendorPayAliModel>(), "P1", root, [&](long code, const Ref<VXPError>& error) {
            heard.push_back({code, error ? error->reason : ""});
        });
        c.answer(*manager);
        c.answer(*manager);
        EXPECT_EQ(heard, (std::vector<std::pair<long, std::string>>{{c.code, c.reason}}));
    }
    Ref<VXPError> error;
    EXPECT_TRUE(manager->checkVendorPayCanUse(1, error));
    EXPECT_FALSE(manager->checkVendorPayCanUse(4, error));
    EXPECT_EQ(error->reason, "不支持的支付方式");
    WXApi::setAppState(WXAppOld);
    EXPECT_FALSE(manager->checkVendorPayCanUse(2, error));
    EXPECT_EQ(error->reason, "您安装的微信客户端不支持此操作");
}

// The study-coin table by the order's coin price and the user's balance: the button pays when the
// balance covers the price (a missing price is 0) and recharges otherwise; without the host's
// wish the same order shows the method list in yuan.
TEST_F(PayPageTest, TheStudyCoinTableFollowsTheBalanceAndTheHostsWish) {
    registerUser("42", "tok-42");
    struct Case {
        const char* name;
        Json coinMoney;
        double granted;
        const char* button;
        bool shortOfCoins;
    } cases[] = {
        {"exactly enough", "180", 180, "立即支付", false},
        {"free", "0", 0, "立即支付", false},
        {"no price", nullptr, 5, "立即支付", false},
        {"short", "180", 100, "立即充值", true},
    };
    double granted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json order{
            {"status", "wait_for_pay"}, {"course_name", "新概念英语学币课"}, {"pay_money", "18"}, {"is_xb_pay_course", true}};
        if (!c.coinMoney.is_null()) order["coin_money"] = c.coinMoney;
        const std::string id = orders.add("tok-42", order);
        pay.cashier().grantCoins("tok-42", c.granted - granted);
        granted = c.granted;
        auto page = open(id);
        ASSERT_TRUE(page && page->payInfo);
        EXPECT_TRUE(page->studyTableView()->superview());
        EXPECT_FALSE(page->tableView()->superview());
        EXPECT_TRUE(findViewByText(c.button));
        char balance[64];
        std::snprintf(balance, sizeof balance, "学币余额  %.2f学币", c.granted);
        EXPECT_TRUE(findViewByText(std::string(balance) + (c.shortOfCoins ? "    余额不足" : ""))) << balance;
        if (!c.coinMoney.is_null()) {
            EXPECT_TRUE(findViewByText(c.coinMoney.get<std::string>() + "学币"));
        }
        navigation->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
    auto page = VOVevUze::payViewControllerWithOrderId(
        orders.add("tok-42",
                   {{"status", "wait_for_pay"}, {"pay_money", "18"}, {"is_xb_pay_course", true}, {"coin_money", "180"}}),
        true, false, nullptr);
    navigation->pushViewController(page, false);
    ASSERT_TRUE(runUntil([&] { return page->payInfo != nullptr; }));
    runUntilIdle();
    EXPECT_TRUE(page->tableView()->superview());
    EXPECT_TRUE(findViewByText("￥18"));
    EXPECT_FALSE(findViewByText("180学币"));
}

// Paying with coins: without a pay password the set-password page opens and nothing is paid;
// with one the password entry asks for it, a wrong one is refused by the pay service (the entry
// goes), the right one pays the order and the host hears it paid.
TEST_F(PayPageTest, PayingWithCoinsAsksForThePayPassword) {
    registerUser("42", "tok-42");
    const std::string id = orders.add("tok-42", {{"status", "wait_for_pay"},
                                                 {"course_name", "新概念英语学币课"},
                                                 {"pay_money", "18"},
                                                 {"is_xb_pay_course", true},
                                                 {"coin_money", "180"}});
    pay.cashier().grantCoins("tok-42", 200);
    auto page = open(id);
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(tapText("立即支付"));
    advance(1);
    EXPECT_TRUE(cast<VXPPwdSettingViewController>(navigation->topViewController()));
    EXPECT_TRUE(server.requests(path("pay/thirdPay")).empty());
    navigation->popToViewController(page, false);
    runUntilIdle();

    pay.cashier().setPayPassword("tok-42", "314159");
    page->refreshAction();
    ASSERT_TRUE(runUntil([&] { return VXPAccountManager::shareInstance()->hasPayPwd; }));
    runUntilIdle();
    auto typePassword = [&](const std::string& password) {
        ASSERT_TRUE(tapText("立即支付"));
        advance(0.5);
        auto entry = findViewOfClass<VXPPasswordView>();
        ASSERT_TRUE(entry);
        for (char c : password) entry->textField->insertText(std::string(1, c));
        EXPECT_EQ(entry->textField->text(), "");
    };
    typePassword("000000");
    ASSERT_TRUE(runUntil([&] { return findViewByText("支付密码错误", page->view()) != nullptr; }));
    advance(0.5);
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    EXPECT_TRUE(delivered.empty());
    advance(3);

    typePassword("314159");
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    advance(1);
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{0, -1}}));
    EXPECT_EQ(orders.payStatus("tok-42", id), 1);
    EXPECT_DOUBLE_EQ(pay.cashier().coinBalance("tok-42", 0), 20);
    const auto sent = server.requests(path("pay/thirdPay")).back();
    EXPECT_EQ(sent.field("pay_method"), "coinpay");
    EXPECT_EQ(sent.field("pay_password"), "314159");
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
}

// An account that needs no pay password for coins: the page only asks "你确定支付吗"; 取消 sends
// nothing, 立即支付 pays without a password field.
TEST_F(PayPageTest, CoinsWithoutAPasswordAskOnlyForConfirmation) {
    registerUser("42", "tok-42");
    pay.cashier().setNeedsNoPayPassword("tok-42");
    const std::string id = orders.add("tok-42", {{"status", "wait_for_pay"},
                                                 {"course_name", "新概念英语学币课"},
                                                 {"pay_money", "18"},
                                                 {"is_xb_pay_course", true},
                                                 {"coin_money", "180"}});
    pay.cashier().grantCoins("tok-42", 200);
    auto page = open(id);
    ASSERT_TRUE(page && page->payInfo);
    EXPECT_FALSE(VXPAccountManager::shareInstance()->needPayPwd);
    for (const char* button : {"取消", "立即支付"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(tapText("立即支付"));
        advance(0.5);
        ASSERT_EQ(shownAlerts().size(), 1u);
        EXPECT_EQ(shownAlerts().front()->message, "你确定支付吗");
        EXPECT_FALSE(findViewOfClass<VXPPasswordView>());
        ASSERT_TRUE(
            tap(alertButton(std::static_pointer_cast<UIView>(shownAlerts().front()), std::string(button) == "取消" ? 0 : 1)));
        advance(0.5);
    }
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{0, -1}}));
    ASSERT_EQ(server.requests(path("pay/thirdPay")).size(), 1u);
    EXPECT_EQ(server.requests(path("pay/thirdPay")).back().field("pay_password"), "");
    EXPECT_EQ(orders.payStatus("tok-42", id), 1);
}

// The pay service settles by the vendor's word, never by handing out its parameters: a cancel in
// WeChat and a failure in UnionPay's plug-in leave an order the data would have paid waiting, so
// the page can still load it, and Alipay's payment then pays it.
TEST_F(PayPageTest, OnlyTheVendorsPaidSettlesTheOrderOnTheServer) {
    registerUser("42", "tok-42");
    UIApplication::sharedApplication()->adoptDelegate(make<VendorReturnForwarder>());
    VXPCustomData::shareInstance()->weixinAppId = "wx-sandbox";
    WXApi::setAppState(WXAppInstalled);
    WXApi::registerApp("wx-sandbox", "");
    auto page = open(orderId);
    ASSERT_TRUE(page && page->payInfo);

    WXApi::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Cancelled));
    tapMethod(page, "微信支付");
    ASSERT_TRUE(runUntil([&] { return !server.requests("/vendor/wechat/answer").empty() && !AppHandOver::shared()->isAway(); }));
    advance(1);
    runUntilIdle();
    advance(1);
    EXPECT_EQ(navigation->topViewController(), page);
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 0);

    advance(1);
    UPPayPlugin::shared()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Failed));
    tapMethod(page, "银联支付");
    // The plug-in goes with its animation on the clock before it answers.
    ASSERT_TRUE(runUntil([&] {
        advance(0.05);
        return cast<VXPPayFailViewController>(navigation->topViewController()) != nullptr;
    }));
    advance(1);
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 0);
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(server.requests(path("pay/unionReturn")).empty());

    // Back on the page, the order is still there to pay; Alipay pays it.
    navigation->popToViewController(page, false);
    page->refreshAction();
    ASSERT_TRUE(runUntil([&] { return !findViewByText("获取订单信息"); }));
    EXPECT_TRUE(findViewByText("支付宝支付"));
    advance(1);
    AlipaySDK::setAppInstalled(false);
    AlipaySDK::defaultService()->deliverOutcome(VendorPayOutcome(VendorPayOutcome::Paid));
    tapMethod(page, "支付宝支付");
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    runUntilIdle();
    EXPECT_EQ(delivered, (std::vector<PageDelivered>{{0, -1}}));
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 1);
}

// Coins bought from the study-coin table show on the same page at once: the page loads the
// order's pay information again, and the button turns from 立即充值 to 立即支付.
TEST_F(PayPageTest, CoinsBoughtFromThePayPageShowOnItAtOnce) {
    registerUser("42", "tok-42");
    const std::string id = orders.add("tok-42", {{"status", "wait_for_pay"},
                                                 {"course_name", "新概念英语学币课"},
                                                 {"pay_money", "18"},
                                                 {"is_xb_pay_course", true},
                                                 {"coin_money", "180"}});
    auto page = open(id);
    ASSERT_TRUE(page && page->payInfo);
    EXPECT_TRUE(findViewByText("学币余额  0.00学币    余额不足"));
    ASSERT_TRUE(tapText("立即充值"));
    ASSERT_TRUE(runUntil([&] {
        auto recharge = cast<VXPRechargeStudyCoinViewController>(navigation->topViewController());
        return recharge && !recharge->explain.empty();
    }));
    runUntilIdle();
    advance(1);
    StoreService::shared()->deliverOutcome(StoreOutcome::Purchased);
    ASSERT_TRUE(tapText("立即支付"));
    ASSERT_TRUE(runUntil([&] { return findViewByText("购买成功") != nullptr; }));
    advance(1.1);
    ASSERT_TRUE(runUntil([&] { return navigation->topViewController() == page && findViewByText("学币余额  1280.00学币"); }));
    EXPECT_FALSE(findViewByText("立即充值"));
    EXPECT_TRUE(findViewByText("立即支付"));
    EXPECT_DOUBLE_EQ(pay.coins("tok-42"), 1280);
}

// Each payment keeps its own result closure: results of the screens above a pay page go to the
// closure that page was made with, even after a second page or a direct payment began.
TEST_F(PayPageTest, TwoPagesResultsGoToTheirOwnClosures) {
    registerUser("42", "tok-42");
    std::vector<std::string> heard;
    auto pageFor = [&](const std::string& name, const Ref<UINavigationController>& stack) {
        auto page = VOVevUze::payViewControllerWithOrderId(
            orderId, true, false, [&heard, name](long type, const Ref<VXPError>&, const std::optional<std::string>& action) {
                heard.push_back(name + " " + std::to_string(type) + " " + action.value_or(""));
            });
        stack->pushViewController(page, false);
        return page;
    };
    auto first = pageFor("first", navigation);
    auto other = make<UINavigationController>(make<UIViewController>());
    auto second = pageFor("second", other);
    ASSERT_TRUE(first && second);
    VOVevUze::payWithOrderId(orderId, "4500", 0, true, nullptr,
                             [&heard](long type, const Ref<VXPError>&, const std::optional<std::string>&) {
                                 heard.push_back("direct " + std::to_string(type));
                             });
    navigation->pushViewController(make<UIViewController>(), false);
    VXPViewControllerManager::toPaySucViewWithResulModel(VXPPayResultModel::payResultWithVXPError(nullptr), navigation);
    VXPViewControllerManager::cancelPayWithNavi(other);
    EXPECT_EQ(heard, (std::vector<std::string>{"direct 1", "first 0 toResultSuc", "second 1 "}));
}

// A hand-over still waiting when another starts reports 2 (failed) to its own caller, and one
// whose model starts no vendor reports 2 at once: no caller waits for ever.
TEST_F(PayPageTest, AReplacedHandOverReportsTwoToTheFirstCaller) {
    auto manager = VXPVendorPayManager::shareInstance();
    AlipaySDK::setAppInstalled(false);
    std::vector<std::string> heard;
    auto caller = [&heard](const std::string& name) {
        return [&heard, name](long code, const Ref<VXPError>& error) {
            heard.push_back(name + " " + std::to_string(code) + (error ? " " + error->reason : ""));
        };
    };
    manager->starVendorPay(make<VXPVendorPayAliModel>(), "P1", root, caller("first"));
    EXPECT_TRUE(heard.empty());
    manager->starVendorPay(make<VXPVendorPayAliModel>(), "P2", root, caller("second"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2"}));
    manager->processAlipayCallback({{"resultStatus", "9000"}});
    manager->starVendorPay(make<VXPVendorPayPosModel>(), "P3", root, caller("third"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "second 0", "third 2 不支持的支付方式"}));
    EXPECT_FALSE(manager->payResult);
}

}  // namespace
