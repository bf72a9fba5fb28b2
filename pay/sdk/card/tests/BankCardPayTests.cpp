/*
 * Drives card payment through the user interface against a sandbox server, then checks the screen,
 * the requests the server received and the host's callback. Tests that start from the order page
 * open it with openPage, tap a card and take the confirmation panel from the top alert with
 * panel(). advance moves the time on, and runUntil waits for a condition such as a reply. The
 * alert stack and the account manager are shared singletons, so a panel still open has to be
 * dismissed before the next case or test.
 */
#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/alert/VXPAlertViewStack.h"
#include "pay/sdk/card/VXPBankPayViewController.h"
#include "pay/sdk/card/VXPSelectCardCell.h"
#include "pay/sdk/card/VXPSelectCardViewController.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "pay/sdk/result/VXPPayFailViewController.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/render/ScreenDump.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayCashierRoutes.h"

namespace {

// Card JSON in the form an order's bank_list carries. The number is built from the id, so id 2
// reads "**** 1002", a text the card choice test taps. With payFlag 1 the card pays by password;
// with 0 the types "C" and "D" pay by SMS code. A payEach of -1 means no limit.
Json bankCard(long id, const char* type, long payFlag, const char* title, long payEach = -1, bool rebind = false) {
    return Json{{"card_id", id},       {"card_no", "**** " + std::to_string(1000 + id)},
                {"card_type", type},   {"unique_id", "u-" + std::to_string(id)},
                {"pay_each", payEach}, {"pay_flag", payFlag},
                {"title", title},      {"rebind", rebind}};
}

// One call of the host's callback, flattened to plain values so that a whole sequence can be
// compared with ==. An absent error is stored as code -1, hence a success reads {0, -1,
// "toResultSuc"}.
struct CardDelivered {
    long type;
    long code;
    std::optional<std::string> action;
    bool operator==(const CardDelivered&) const = default;
};

class BankCardPayTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        // Gives the cashier the same order routes the tests query, so a payment made there shows
        // up in payStatus.
        pay.setOrders(orders);
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
        // The token has to match the one addOrder files its orders under, otherwise the user would
        // not find them.
        registerUser("42", "tok-42");
    }
    // Files an unpaid order of 600 and returns its id. With null cards the bank_list is left out
    // and the sandbox's own card appears, the one the tests tap as "招商银行储蓄卡(6789)".
    std::string addOrder(const Json& cards) {
        Json order{{"status", "wait_for_pay"}, {"course_name", "高二物理冲刺"}, {"pay_money", "600"}};
        if (!cards.is_null()) order["bank_list"] = cards;
        return orders.add("tok-42", order);
    }
    // The pay page of the order, as the host opens it (success page skipped).
    Ref<VXPOrderViewController> openPage(const std::string& order) {
        auto page = VOVevUze::payViewControllerWithOrderId(
            order, true, true, [this](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
                delivered.push_back({type, error ? long(error->code) : -1, action});
            });
        navigation->pushViewController(page, false);
        // payInfo is set once the order has loaded; the steps after it let the page settle and lay
        // out, so that taps find the rows in place.
        EXPECT_TRUE(runUntil([&] { return page->payInfo != nullptr; }));
        runUntilIdle();
        advance(0.5);
        layout();
        return page;
    }
    // Looks only into the topmost alert. While the card choice lies over the panel this returns
    // null, so a test that goes on using the panel keeps its own reference.
    Ref<VXPBankPayViewController> panel() const {
        auto stack = VXPAlertViewStack::sharedInstance()->alertViews;
        if (stack.empty()) return nullptr;
        for (const auto& child : stack.back()->childViewControllers())
            if (auto found = cast<VXPBankPayViewController>(child)) return found;
        return nullptr;
    }
    // Inserts one byte at a time, so the text has to be ASCII. Going digit by digit also lets the
    // password field act on its sixth digit as it would for a user.
    static void typeInto(const Ref<UITextField>& field, const std::string& text) {
        for (char c : text) field->insertText(std::string(1, c));
    }
    OrderRoutes orders{server, false};
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<CardDelivered> delivered;
};

// Which confirmation the panel asks for, by the card's pay flag and type and the pay password.
TEST_F(BankCardPayTest, ThePanelAsksForWhatTheCardNeeds) {
    // The expected payType is 1 for the password, 2 for SMS plus check code, 3 for SMS alone and 4
    // for a password still to be set. A missing password matters just for the one-key card: the
    // debit card without one still gets 3, and the unknown type gets 1.
    struct Case {
        const char* name;
        Json card;
        bool hasPassword;
        long payType;
        std::vector<std::string> texts;
    } cases[] = {
        {"one-key card",
         bankCard(1, "D", 1, "招商银行"),
         true,
         1,
         {"请输入平台支付密码", "该卡已开通一键支付，请输入平台密码确认"}},
        {"one-key card, no password",
         bankCard(1, "D", 1, "招商银行"),
         false,
         4,
         {"您未设置平台支付密码，请设置后支付", "立即设置"}},
        {"credit card by SMS", bankCard(2, "C", 0, "工商银行"), true, 2, {"确定支付"}},
        {"debit card by SMS", bankCard(3, "D", 0, "建设银行"), false, 3, {"获取验证码", "确定支付"}},
        {"unknown type", bankCard(4, "X", 0, "农业银行"), false, 1, {"请输入平台支付密码"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = make<VXPPayInfoModel>();
        info->bankInfoList.push_back(VXPPayCardModel::initWithDictionary(c.card));
        // Shared state that the panel's choice depends on, so it is set before the panel is
        // opened.
        VXPAccountManager::shareInstance()->hasPayPwd = c.hasPassword;
        ASSERT_TRUE(VXPViewControllerManager::toBankPayViewWithPay(info, c.card["card_id"].get<long>(), navigation));
        advance(0.5);
        auto shown = panel();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->payView()->payType, c.payType);
        for (const auto& text : c.texts) EXPECT_TRUE(findViewByText(text)) << text;
        // The frame has to follow the height the view computes for its own payType.
        EXPECT_EQ(shown->payView()->frame().size.height, shown->payView()->viewHeight());
        if (c.payType == 2) {
            // Two input rows of 35 points, the check code and the SMS code; the debit card below
            // has the SMS row alone and so 35.
            EXPECT_EQ(shown->payView()->inputBgView()->frame().size.height, 70);
            EXPECT_EQ(shown->payView()->cvsTextField()->placeholder, "请输入卡校验码（卡背面末三位）");
            EXPECT_TRUE(shown->payView()->cvsTextField()->superview());
        }
        if (c.payType == 2 || c.payType == 3) {
            EXPECT_EQ(shown->payView()->smsTextField()->placeholder, "请输入短信验证码");
            EXPECT_TRUE(shown->payView()->smsTextField()->window());
        }
        if (c.payType == 3) {
            EXPECT_EQ(shown->payView()->inputBgView()->frame().size.height, 35);
        }
        // Left open, this panel would stay in the shared stack under the next case's.
        VXPAlertViewController::dismissAll();
        runUntilIdle();
    }
}

// One order end to end from the pay page: the bound card, the six-digit password (paid at the
// sixth digit, without a button), the pay service has it paid, and the host hears "toResultSuc".
TEST_F(BankCardPayTest, ABoundCardPaysWithThePasswordEndToEnd) {
    const std::string id = addOrder(nullptr);
    // Set before the page opens, because the assertion on hasPayPwd below expects the app to know
    // of it once the order has loaded.
    pay.cashier().setPayPassword("tok-42", "314159");
    auto page = openPage(id);
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(VXPAccountManager::shareInstance()->hasPayPwd);
    ASSERT_TRUE(tapText("招商银行储蓄卡(6789)"));
    advance(0.5);
    ASSERT_TRUE(findViewByText("￥600"));
    auto shown = panel();
    ASSERT_TRUE(shown);
    EXPECT_NE(ScreenDump::dumpScreen().find("招商银行储蓄卡(6789) 6225 **** **** 6789"), std::string::npos);
    auto field = shown->payView()->passwordView()->textField;
    ASSERT_TRUE(field->isFirstResponder());
    typeInto(field, "314159");
    // The sixth digit submits and empties the field at once; the request checked below still
    // carries the full password.
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    advance(1);
    // Comparing the whole vector after another second also catches a second call to the host.
    EXPECT_EQ(delivered, (std::vector<CardDelivered>{{0, -1, std::string("toResultSuc")}}));
    EXPECT_EQ(orders.payStatus("tok-42", id), 1);
    const auto sent = server.requests(path("pay/keyPay")).back();
    EXPECT_EQ(sent.field("pay_password"), "314159");
    // 17 is the id of the sandbox's own card, and the money is the pay_money addOrder wrote.
    EXPECT_EQ(sent.field("card_id"), "17");
    EXPECT_EQ(sent.field("money"), "600");
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
}

// A wrong password closes the panel and shows the failure page with the server's reason; a card
// that must be bound again offers the rebind dialog instead.
TEST_F(BankCardPayTest, AWrongPasswordFailsAndACardToRebindSaysSo) {
    pay.cashier().setPayPassword("tok-42", "314159");
    // Both cards pay by password; they differ in the rebind flag of the second, which decides how
    // its attempt ends.
    const std::string id = addOrder(Json::array({bankCard(1, "D", 1, "招商银行"), bankCard(2, "D", 1, "中信银行", -1, true)}));
    auto page = openPage(id);
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(tapText("招商银行"));
    advance(0.5);
    typeInto(panel()->payView()->passwordView()->textField, "000000");
    ASSERT_TRUE(runUntil([&] { return cast<VXPPayFailViewController>(navigation->topViewController()) != nullptr; }));
    advance(1);
    EXPECT_TRUE(findViewByText("订单号：" + id + "\n支付密码错误", navigation->topViewController()->view()));
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    // A refused password is not a final result for the host: its callback stays silent, and the
    // user can go back to the order page.
    EXPECT_TRUE(delivered.empty());

    navigation->popToViewController(page, false);
    runUntilIdle();
    ASSERT_TRUE(tapText("中信银行"));
    advance(0.5);
    // This time the password is right, so the dialog must come from the card's rebind flag and not
    // from a refusal.
    typeInto(panel()->payView()->passwordView()->textField, "314159");
    // The dialog is an alert of its own kind, in its window above the app's.
    auto inAnyWindow = [&](const std::string& text) -> Ref<UIView> {
        for (const auto& w : windows())
            if (!w.window->isHidden())
                if (auto found = findViewByText(text, w.window)) return found;
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return inAnyWindow("重新绑定") != nullptr; }));
    advance(0.5);
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    // Being asked to bind again leaves the order unpaid.
    EXPECT_EQ(orders.payStatus("tok-42", id), 0);
    // Cancelling closes the dialog, so that its window does not stay up after the test.
    EXPECT_TRUE(tap(inAnyWindow("取消")));
    advance(1);
}

// SMS cards: paying before the code says so and stays; the code asked, the count-down runs and
// the second request waits for it; the right code pays. A credit card needs its check code too.
TEST_F(BankCardPayTest, SmsCardsAskForTheCodeFirst) {
    const std::string id = addOrder(Json::array({bankCard(3, "D", 0, "建设银行"), bankCard(2, "C", 0, "工商银行")}));
    auto page = openPage(id);
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(tapText("工商银行"));
    advance(0.5);
    auto shown = panel();
    ASSERT_TRUE(shown);
    // Neither a code nor a token exists yet, so the tap has to end in a message inside the panel,
    // with no pay request sent.
    ASSERT_TRUE(tap(shown->payView()->payBtn()));
    EXPECT_TRUE(findViewByText("请先获取手机验证码", shown->view()));
    EXPECT_TRUE(server.requests(path("pay/fastPay")).empty());
    ASSERT_TRUE(panel());
    advance(3);

    ASSERT_TRUE(tap(shown->payView()->sendSMSBtn()));
    // The token comes with the reply to the SMS request. Paying needs it besides the typed code: a
    // later test shows smsPayWithCardInfo refusing a card and order that come without one.
    ASSERT_TRUE(runUntil([&] { return shown->token.has_value(); }));
    runUntilIdle();
    EXPECT_FALSE(shown->payView()->sendSMSBtn()->isEnabled());
    EXPECT_EQ(server.requests(path("pay/fastPayVerify")).back().field("card_type"), "C");
    // The sandbox keeps the codes it sent; the last one belongs to the request just made.
    const std::string code = pay.cashier().smsCodes("tok-42").back();
    ASSERT_TRUE(tap(shown->payView()->smsTextField()));
    typeInto(shown->payView()->smsTextField(), code);
    // The SMS code is right but the check code is still empty, so the panel asks for it instead of
    // paying.
    ASSERT_TRUE(tap(shown->payView()->payBtn()));
    EXPECT_TRUE(findViewByText("请输入卡校验码", shown->view()));
    advance(3);
    ASSERT_TRUE(tap(shown->payView()->cvsTextField()));
    typeInto(shown->payView()->cvsTextField(), "123");
    ASSERT_TRUE(tap(shown->payView()->payBtn()));
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    advance(1);
    EXPECT_EQ(delivered, (std::vector<CardDelivered>{{0, -1, std::string("toResultSuc")}}));
    const auto sent = server.requests(path("pay/fastPay")).back();
    EXPECT_EQ(sent.field("card_type"), "C");
    EXPECT_EQ(sent.field("cvv"), "123");
    EXPECT_EQ(sent.field("sms_code"), code);
    EXPECT_EQ(orders.payStatus("tok-42", id), 1);
    // Moves the time on by more than a minute, to let the count-down started by the SMS request
    // run out inside this test.
    advance(61);
}

// A one-key card without a pay password leads to setting one, the alert closed first.
TEST_F(BankCardPayTest, WithoutAPayPasswordTheCardLeadsToSettingOne) {
    // No pay password is set in this test, which makes the sandbox's one-key card offer "立即设置"
    // instead of the password field.
    auto page = openPage(addOrder(nullptr));
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(tapText("招商银行储蓄卡(6789)"));
    advance(0.5);
    ASSERT_TRUE(tapText("立即设置"));
    advance(1);
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    EXPECT_TRUE(cast<VXPPwdSettingViewController>(navigation->topViewController()));
}

// Direct pay by card: a bound card pays with the first card of the list, no card or code 5 goes
// to adding a card, and a failed order load reports 1.
TEST_F(BankCardPayTest, DirectPayByCardUsesTheFirstBoundCard) {
    const std::string two = addOrder(Json::array({bankCard(5, "D", 1, "浦发银行"), bankCard(6, "C", 0, "光大银行")}));
    pay.cashier().setPayPassword("tok-42", "314159");
    // Starts a payment without the order page and waits until its own orderInfo request is on
    // record. Comparing with the count before the call is needed because earlier calls left theirs
    // in the log. It does not wait for the outcome, so each use does that itself; a failed ASSERT
    // in here leaves just the lambda, not the test.
    auto direct = [&](const std::string& order, long action) {
        const size_t before = server.requests(path("order/orderInfo")).size();
        VOVevUze::payWithOrderId(order, "600", action, true, navigation,
                                 [this](long type, const Ref<VXPError>& error, const std::optional<std::string>& action) {
                                     delivered.push_back({type, error ? long(error->code) : -1, action});
                                 });
        ASSERT_TRUE(runUntil([&] { return server.requests(path("order/orderInfo")).size() > before; }));
    };
    // Action 4 pays with a bound card, and the panel must take card 5, the first in the list, not
    // 6.
    direct(two, 4);
    ASSERT_TRUE(runUntil([&] { return panel() != nullptr; }));
    EXPECT_EQ(panel()->currCardId, 5);
    VXPAlertViewController::dismissAll();
    runUntilIdle();
    // The same order with action 5: although it has bound cards, no panel may appear.
    direct(two, 5);
    advance(0.5);
    runUntilIdle();
    EXPECT_FALSE(panel());
    // The sandbox has no such order, so loading fails and the host gets type 1 with the error's
    // code.
    direct("P-none", 4);
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered.back().type, 1);
    EXPECT_EQ(delivered.back().code, 2003000005);
}

// The card pay requests refuse missing inputs in their order, without a request; a card's limit
// covers the amount or is none.
TEST_F(BankCardPayTest, CardRequestsRefuseMissingInputsInOrder) {
    auto card = VXPPayCardModel::initWithDictionary(bankCard(1, "D", 0, "招商银行"));
    auto order = make<VXPOrderInfoModel>();
    order->orderId = "P1";
    order->productPrice = "600";
    std::vector<std::string> reasons;
    // A result without an error is noted as an empty string, so a request accepted against
    // expectation shows up in the comparison too.
    auto heard = [&](const Ref<VXPPayResultModel>& r) { reasons.push_back(r->error() ? r->error()->reason : ""); };
    // Order and card are both missing here and the order is the one named, which shows that it is
    // checked first.
    VXPPayWrapper::verifyPaySmsWithCardInfo(nullptr, nullptr, false,
                                            [&](auto, auto, const Ref<VXPError>& e) { reasons.push_back(e->reason); });
    VXPPayWrapper::smsPayWithCardInfo(card, nullptr, "t", "k", "1", heard);
    VXPPayWrapper::smsPayWithCardInfo(nullptr, order, "t", "k", "1", heard);
    // From here on the inputs before the missing one are filled in: card and order without a
    // token, then without an SMS code, then without a check code. Each reason therefore proves
    // that the earlier checks passed.
    VXPPayWrapper::smsPayWithCardInfo(card, order, std::nullopt, "k", "1", heard);
    VXPPayWrapper::smsPayWithCardInfo(card, order, "t", "k", "", heard);
    VXPPayWrapper::cvsAndSmsPayWithCardInfo(card, order, "t", "k", "1", "", heard);
    VXPPayWrapper::passwordPayWithOrderInfo(order, card, "", [&](auto, const Ref<VXPError>& e) { reasons.push_back(e->reason); });
    VXPPayWrapper::passwordPayWithOrderInfo(order, nullptr, "1",
                                            [&](auto, const Ref<VXPError>& e) { reasons.push_back(e->reason); });
    // Compared before the loop runs, so the refusals have to arrive during the calls themselves.
    EXPECT_EQ(reasons, (std::vector<std::string>{"订单不能为空", "订单不能为空", "银行卡不能为空", "请先获取手机验证码",
                                                 "请填写手机验证码", "请输入卡校验码", "支付密码不能为空", "银行卡不能为空"}));
    // Gives a stray request the chance to reach the server before the log is checked to be empty.
    runUntilIdle();
    EXPECT_TRUE(server.requests().empty());
    struct Limit {
        double each, amount;
        bool covers;
    } limits[] = {{-1, 1e9, true}, {500, 500.5, false}, {500, 500, true}};
    // -1 is no limit, so even 1e9 is covered; a limit of 500 covers exactly 500 but not 500.5.
    for (const auto& l : limits)
        EXPECT_EQ(VXPPayUtils::canSupportPayWithEachPay(l.each, l.amount), l.covers) << l.each << " " << l.amount;
}

// The card row opens the card choice over the panel: a card whose limit is below the price is
// dimmed and cannot be chosen; choosing a credit card brings the panel back for it, the typed SMS
// code kept and the check-code row added.
TEST_F(BankCardPayTest, TheCardChoiceSwitchesTheCardAndKeepsTheTypedCode) {
    // The middle card's limit of 300 lies below the order's 600, so it is the one to be dimmed;
    // the other two have no limit.
    const std::string id = addOrder(
        Json::array({bankCard(3, "D", 0, "建设银行"), bankCard(7, "D", 0, "交通银行", 300), bankCard(2, "C", 0, "工商银行")}));
    auto page = openPage(id);
    ASSERT_TRUE(page && page->payInfo);
    ASSERT_TRUE(tapText("建设银行"));
    advance(0.5);
    auto shown = panel();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(tap(shown->payView()->smsTextField()));
    // Not a real code, just a text to find again after the card has been switched.
    typeInto(shown->payView()->smsTextField(), "1357");
    ASSERT_TRUE(tap(shown->payView()->cardBtnView()));
    advance(0.5);
    ASSERT_TRUE(findViewByText("选择银行卡"));
    auto picker = findViewOfClass<VXPSelectCardCell>();
    ASSERT_TRUE(picker);
    auto choice =
        cast<VXPSelectCardViewController>(VXPAlertViewStack::sharedInstance()->alertViews.back()->childViewControllers().front());
    ASSERT_TRUE(choice);
    // Three cards and the add-card row: 4 * 35 + 30 = 170.
    EXPECT_EQ(choice->viewHeight(), 170);
    // Row 1 is the card limited to 300, as the rows follow the order of bank_list.
    auto limited = cast<VXPSelectCardCell>(choice->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(limited);
    EXPECT_TRUE(limited->vxpUnabled());
    EXPECT_TRUE(findViewByText("添加银行卡"));
    ASSERT_TRUE(tap(limited));
    advance(0.5);
    // Both alerts are still up, the panel and the choice over it, so the tap on the dimmed row was
    // ignored.
    EXPECT_EQ(VXPAlertViewStack::sharedInstance()->alertViews.size(), 2u);
    ASSERT_TRUE(tapText("工商银行 **** 1002"));
    advance(0.5);
    ASSERT_EQ(VXPAlertViewStack::sharedInstance()->alertViews.size(), 1u);
    // shown is still the panel from before the choice: it was switched to card 2 in place, not
    // replaced by a new one.
    EXPECT_EQ(shown->currCardId, 2);
    EXPECT_EQ(shown->payView()->payType, 2);
    EXPECT_EQ(shown->payView()->smsTextField()->text(), "1357");
    // Being in a window shows that the check-code field is really on screen and does not merely
    // exist.
    EXPECT_TRUE(shown->payView()->cvsTextField()->window());
    VXPAlertViewController::dismissAll();
    runUntilIdle();
}

}  // namespace
