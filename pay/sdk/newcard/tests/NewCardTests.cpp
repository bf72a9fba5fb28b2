#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/card/VXPBankWrapper.h"
#include "pay/sdk/cashier/VXPOrderViewController.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "pay/sdk/newcard/VXPAddBankInfoViewController.h"
#include "pay/sdk/newcard/VXPBankListViewController.h"
#include "pay/sdk/newcard/VXPBankNumViewController.h"
#include "pay/sdk/table/VXPTableViewCell.h"
#include "pay/sdk/table/VXPTextFieldTableViewCell.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/render/ScreenDump.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/api/money/OrderRoutes.h"
#include "sandbox/api/money/PayCashierRoutes.h"

namespace {

// A form that passes every check, as a debit card of a known bank.
Ref<VXPCardInfoModel> goodCard(const char* type = "D") {
    auto card = make<VXPCardInfoModel>();
    card->idNum = "110101200801011234";
    card->name = "王小明";
    card->phone = "13800138000";
    card->cardNum = "6214830112346789";
    card->bankInfo = make<VXPBankInfoModel>();
    card->bankInfo->cardType = std::string(type);
    card->bankInfo->name = "招商银行";
    card->bankInfo->code = "CMB";
    card->cardCode = "123";
    card->periodDate = "0928";
    return card;
}

struct NewCardDelivered {
    long type;
    std::optional<std::string> action;
    bool operator==(const NewCardDelivered&) const = default;
};

class NewCardTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        pay.setOrders(orders);
        registerUser("42", "tok-42");
        orderId =
            orders.add("tok-42", {{"status", "wait_for_pay"}, {"course_name", "初二数学一对一提高"}, {"pay_money", "1800"}});
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        showWindow(navigation);
    }
    Ref<VXPOrderInfoModel> order() const {
        auto info = make<VXPOrderInfoModel>();
        info->orderId = orderId;
        info->productPrice = "1800";
        return info;
    }
    // The pay page as the host opens it (the success page skipped), then a tap on a method row.
    Ref<VXPOrderViewController> openPayPageAndTap(const std::string& row) {
        auto page = VOVevUze::payViewControllerWithOrderId(
            orderId, true, true, [this](long type, const Ref<VXPError>&, const std::optional<std::string>& action) {
                delivered.push_back({type, action});
            });
        navigation->pushViewController(page, false);
        EXPECT_TRUE(runUntil([&] { return page->payInfo != nullptr; }));
        runUntilIdle();
        advance(0.5);
        layout();
        EXPECT_TRUE(tap(findViewByText(row, page->view()))) << row;
        advance(0.5);
        layout();
        return page;
    }
    Ref<VXPTextFieldTableViewCell> formRow(const std::string& label) const {
        for (const auto& cell : findViewsOfClass<VXPTextFieldTableViewCell>())
            if (cell->leftLabel()->text() == label) return cell;
        return nullptr;
    }
    void typeInto(const Ref<UITextField>& field, const std::string& text) {
        ASSERT_TRUE(tap(field));
        for (char c : text) field->insertText(std::string(1, c));
        runUntilIdle();
    }
    OrderRoutes orders{server, false};
    std::string orderId;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    std::vector<NewCardDelivered> delivered;
};

// The form's checks in their order: each case breaks one field of a good form and expects the
// message of the first check it fails; a debit card needs no check code or expiry.
TEST_F(NewCardTest, TheCardFormIsCheckedInOrder) {
    struct Case {
        const char* name;
        std::function<void(VXPCardInfoModel&)> breakIt;
        const char* type;
        const char* message;  // none: passes
    } cases[] = {
        {"good debit", [](VXPCardInfoModel&) {}, "D", nullptr},
        {"debit without check code or expiry", [](VXPCardInfoModel& c) { c.cardCode.reset(), c.periodDate.reset(); }, "D",
         nullptr},
        {"good credit", [](VXPCardInfoModel&) {}, "C", nullptr},
        {"everything empty", [](VXPCardInfoModel& c) { c.idNum.reset(), c.name.reset(), c.phone.reset(), c.cardNum.reset(); },
         "D", "身份证号不能为空"},
        {"bad ID", [](VXPCardInfoModel& c) { c.idNum = "1101"; }, "D", "身份证号不合法"},
        {"no name", [](VXPCardInfoModel& c) { c.name = ""; }, "D", "姓名不能为空"},
        {"latin name", [](VXPCardInfoModel& c) { c.name = "Wang"; }, "D", "姓名不合法"},
        {"no phone", [](VXPCardInfoModel& c) { c.phone.reset(); }, "D", "手机号不能为空"},
        {"short phone", [](VXPCardInfoModel& c) { c.phone = "1380013800"; }, "D", "手机号不合法"},
        {"no card type", [](VXPCardInfoModel& c) { c.bankInfo->cardType = ""; }, "D", "请选择是信用卡还是储蓄卡"},
        {"no bank name", [](VXPCardInfoModel& c) { c.bankInfo->name.reset(); }, "D", "请选择银行卡名称"},
        {"no number", [](VXPCardInfoModel& c) { c.cardNum = ""; }, "D", "请输入银行卡号"},
        {"13 digits", [](VXPCardInfoModel& c) { c.cardNum = "6214830112346"; }, "D", "请输入合法的银行卡号"},
        {"eight equal digits", [](VXPCardInfoModel& c) { c.cardNum = "6214888888883456"; }, "D", "请输入合法的银行卡号"},
        {"credit without check code", [](VXPCardInfoModel& c) { c.cardCode.reset(); }, "C", "请输入信用卡校验码"},
        {"credit, check code of two", [](VXPCardInfoModel& c) { c.cardCode = "12"; }, "C", "请输入合法的信用卡校验码"},
        {"credit without expiry", [](VXPCardInfoModel& c) { c.periodDate = ""; }, "C", "请输入信用卡有效期"},
        {"credit, month 13", [](VXPCardInfoModel& c) { c.periodDate = "1328"; }, "C", "请输入合法的信用卡有效期"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = goodCard(c.type);
        auto bank = card->bankInfo;
        c.breakIt(*card);
        if (!card->bankInfo) card->bankInfo = bank;
        auto error = VXPPayWrapper::checkCardInfo(card);
        if (!c.message) {
            EXPECT_FALSE(error) << (error ? error->reason : "");
            continue;
        }
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, VXPErrorCodeParameter);
        EXPECT_EQ(error->reason, c.message);
    }
}

// The two requests of a new card: the verify request carries the form (the amount as a number,
// the bank's code as "card_name", a credit card's check code and expiry); the pay request
// refuses to start without the verify answer, and pays with it and the SMS code the phone got.
TEST_F(NewCardTest, ANewCardIsVerifiedBySmsThenPays) {
    // A form check or a missing order: answered at once, nothing sent.
    std::optional<std::string> third, token;
    Ref<VXPError> refused;
    VXPPayWrapper::getBankPayVerify(nullptr, goodCard(), [&](auto, auto, const Ref<VXPError>& e) { refused = e; });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, "订单不能为空");
    Ref<VXPPayResultModel> result;
    VXPPayWrapper::payWithCardInfo(goodCard(), order(), "246810", std::nullopt, std::nullopt,
                                   [&](const Ref<VXPPayResultModel>& r) { result = r; });
    ASSERT_TRUE(result && result->error());
    EXPECT_EQ(result->error()->reason, "参数错误");
    result = nullptr;
    VXPPayWrapper::payWithCardInfo(goodCard(), order(), "", std::string("bankpay"), std::string("t"),
                                   [&](const Ref<VXPPayResultModel>& r) { result = r; });
    ASSERT_TRUE(result && result->error());
    EXPECT_EQ(result->error()->reason, "请输入手机验证码");
    EXPECT_TRUE(server.requests(path("pay/bankPayVerify")).empty());
    EXPECT_TRUE(server.requests(path("pay/bankPay")).empty());

    struct Case {
        const char* type;
        bool sendsCreditFields;
    } cases[] = {{"D", false}, {"C", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        bool answered = false;
        Ref<VXPError> error;
        VXPPayWrapper::getBankPayVerify(order(), goodCard(c.type),
                                        [&](const std::optional<std::string>& t, const std::optional<std::string>& k,
                                            const Ref<VXPError>& e) { third = t, token = k, error = e, answered = true; });
        ASSERT_TRUE(runUntil([&] { return answered; }));
        ASSERT_FALSE(error) << error->reason;
        const auto sent = server.requests(path("pay/bankPayVerify")).back();
        EXPECT_EQ(sent.field("money"), "1800");
        EXPECT_EQ(sent.field("card_name"), "CMB");
        EXPECT_EQ(sent.field("owner_id"), "110101200801011234");
        EXPECT_EQ(sent.field("card_type"), c.type);
        bool hasCvv = false;
        for (const auto& [name, value] : sent.fields) hasCvv |= name == "cvv" || name == "exp";
        EXPECT_EQ(hasCvv, c.sendsCreditFields);
        EXPECT_EQ(third, "bankpay");
    }
    // The code the phone got pays the order; the new card pays in one step next time, so a user
    // without a pay password is offered to set one.
    const std::string code = pay.cashier().smsCodes("tok-42").back();
    VXPPayWrapper::payWithCardInfo(goodCard("C"), order(), code, third, token,
                                   [&](const Ref<VXPPayResultModel>& r) { result = r; });
    ASSERT_TRUE(runUntil([&] { return result && !result->error() && orders.payStatus("tok-42", orderId) == 1; }));
    EXPECT_TRUE(result->needPayPwd());
    EXPECT_EQ(server.requests(path("pay/bankPay")).back().field("sms_code"), code);
}

// The bank lists and a bound card's details, as the pay service sends them.
TEST_F(NewCardTest, BankListsTakeTheirListsCardTypeAndACardWithoutTypeIsDebit) {
    server.route("POST", path("pay/supportBankList"), [](const SandboxRequest&) {
        return SandboxReply::json(
            Json{{"code", 0}, {"data", {{"credit", {{{"code", "CMB"}, {"name", "招商银行"}, {"card_type", "D"}}}}}}}.dump());
    });
    bool answered = false;
    VXPBankWrapper::BankLists credit, deposit;
    VXPBankWrapper::getBankListWithResul(
        [&](const VXPBankWrapper::BankLists& c, const VXPBankWrapper::BankLists& d, const Ref<VXPError>& e) {
            EXPECT_FALSE(e);
            credit = c, deposit = d, answered = true;
        });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    ASSERT_TRUE(credit && credit->size() == 1u);
    EXPECT_EQ(credit->front()->cardType, "C");
    EXPECT_TRUE(credit->front()->isCredit());
    EXPECT_FALSE(deposit);

    Ref<VXPError> error;
    answered = false;
    VXPPayWrapper::getPayCardInfo(0, [&](const Ref<VXPCardInfoModel>&, const Ref<VXPError>& e) { error = e, answered = true; });
    ASSERT_TRUE(answered && error);
    EXPECT_EQ(error->reason, "银行卡id不能为空");
    EXPECT_TRUE(server.requests(path("pay/cardInfo")).empty());
    server.route("POST", path("pay/cardInfo"), [](const SandboxRequest&) {
        return SandboxReply::json(Json{{"code", 0},
                                       {"data",
                                        {{"bank_info", {{"code", "ICBC"}, {"name", "工商银行"}}},
                                         {"card_info", {{"card_no", "6222021234567890"}, {"card_phone", "13900139000"}}}}}}
                                      .dump());
    });
    Ref<VXPCardInfoModel> card;
    VXPPayWrapper::getPayCardInfo(17, [&](const Ref<VXPCardInfoModel>& c, const Ref<VXPError>&) { card = c; });
    ASSERT_TRUE(runUntil([&] { return card != nullptr; }));
    EXPECT_EQ(card->bankInfo->cardType, "D");
    EXPECT_EQ(card->bankInfo->cardTypeName(), "储蓄卡");
    EXPECT_EQ(card->phone, "13900139000");
    EXPECT_EQ(server.requests(path("pay/cardInfo")).back().field("card_id"), "17");
}

// The card number is typed in groups of four, the cursor kept where the user typed.
TEST_F(NewCardTest, TheCardNumberGroupsByFourAndKeepsTheCursor) {
    auto page = make<VXPBankNumViewController>(order());
    navigation->pushViewController(page, false);
    runUntilIdle();
    layout();
    auto field = page->numTextField;
    ASSERT_TRUE(tap(field));
    EXPECT_EQ(findViewByText("付款金额 ￥1800", page->view()), page->moneyLabel);
    auto typed = [&](const std::string& text) {
        for (char c : text) field->insertText(std::string(1, c));
    };
    typed("62220");
    EXPECT_EQ(field->text(), "6222 0");
    EXPECT_EQ(field->selectedRange().location, 6u);
    // A backspace just after the space takes the space; the digits stay and the cursor stands before it.
    field->setSelectedRange({5, 0});
    field->deleteBackward();
    EXPECT_EQ(field->text(), "6222 0");
    EXPECT_EQ(field->selectedRange().location, 4u);
    field->setSelectedRange({6, 0});
    field->paste("21-03 4x5中6");
    EXPECT_EQ(field->text(), "6222 0210 3456");
    typed("7");
    EXPECT_FALSE(page->nextButton->isEnabled());  // 13 digits
    typed("8");
    EXPECT_TRUE(page->nextButton->isEnabled());
    typed("901234");
    EXPECT_EQ(field->text(), "6222 0210 3456 7890 1234");
    const NSRange before = field->selectedRange();
    typed("5");  // a 21st digit is refused
    EXPECT_EQ(field->text(), "6222 0210 3456 7890 1234");
    EXPECT_EQ(field->selectedRange().location, before.location);

    // Eight equal digits pass the length but not "下一步".
    field->setText("");
    typed("6222888888881234");
    EXPECT_TRUE(page->nextButton->isEnabled());
    ASSERT_TRUE(tap(page->nextButton));
    advance(0.2);
    EXPECT_TRUE(findViewByText("请输入正确卡号"));
    EXPECT_EQ(navigation->topViewController(), page);
}

// The user's road: the pay page's "添加银行卡支付", the number, the form with the bank the pay
// service found for it, another bank from the list (a bank whose limit is below the amount is
// dimmed and cannot be chosen), the SMS code, the agreement, and the order paid.
TEST_F(NewCardTest, AddingACardWhilePayingPaysTheOrder) {
    openPayPageAndTap("添加银行卡支付");
    auto numberPage = cast<VXPBankNumViewController>(navigation->topViewController());
    ASSERT_TRUE(numberPage);
    typeInto(numberPage->numTextField, "6214830112346789");
    ASSERT_TRUE(tap(numberPage->nextButton));
    advance(0.5);
    auto form = cast<VXPAddBankInfoViewController>(navigation->topViewController());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->cardNum(), "6214830112346789");
    ASSERT_TRUE(runUntil([&] { return findViewByText("招商银行 储蓄卡 尾号6789") != nullptr; }));
    advance(0.5);
    layout();
    // The holder comes pre-filled from the pay account, the ID number masked.
    ASSERT_TRUE(formRow("持卡人") && formRow("身份证"));
    EXPECT_EQ(formRow("持卡人")->textField()->text(), "王小明");
    EXPECT_EQ(formRow("身份证")->textField()->text(), "110****1234");
    EXPECT_FALSE(formRow("有效期"));

    // Another bank: the credit tab of the list; 建设银行's limit (1000) is below 1800.
    ASSERT_TRUE(tap(findViewByText("招商银行 储蓄卡 尾号6789")));
    advance(0.5);
    auto list = cast<VXPBankListViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return !list->creditBankList.empty(); }));
    advance(0.5);
    layout();
    auto ccb = cast<VXPTableViewCell>(list->creditTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(ccb);
    EXPECT_EQ(ccb->vxpNameLabel()->text(), "建设银行");
    EXPECT_TRUE(ccb->vxpUnabled());
    tap(ccb);
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);
    auto icbc = list->creditTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(tap(icbc));
    advance(0.5);
    layout();
    EXPECT_EQ(navigation->topViewController(), form);
    ASSERT_TRUE(findViewByText("工商银行 信用卡 尾号6789"));
    ASSERT_TRUE(formRow("有效期") && formRow("校验码"));
    EXPECT_EQ(form->tableView()->rectForHeaderInSection(1).size.height, 65);

    typeInto(formRow("有效期")->textField(), "0928");
    typeInto(formRow("校验码")->textField(), "123");
    typeInto(formRow("手机号")->textField(), "13800138000");
    // Paying before the agreement sends nothing.
    ASSERT_TRUE(tap(form->footerView()->payButton));
    advance(0.2);
    EXPECT_TRUE(findViewByText("请先同意用户协议"));
    advance(2.5);
    ASSERT_TRUE(tap(form->footerView()->agressButton));
    EXPECT_TRUE(form->footerView()->agressButton->isSelected());
    // Paying before the code: the form says so and stays.
    ASSERT_TRUE(tap(form->footerView()->payButton));
    advance(0.2);
    EXPECT_TRUE(findViewByText("请输入手机验证码"));
    advance(2.5);
    EXPECT_TRUE(server.requests(path("pay/bankPay")).empty());

    ASSERT_TRUE(tap(form->timeButton()));
    advance(0.1);
    ASSERT_TRUE(runUntil([&] { return !form->timeButton()->isEnabled(); }, 3)) << ScreenDump::dumpScreen();
    EXPECT_TRUE(findViewByText("验证码已发送至13800138000， 5分钟内有效"));
    advance(1.5);
    typeInto(formRow("验证码")->textField(), pay.cashier().smsCodes("tok-42").back());
    ASSERT_TRUE(tap(form->footerView()->payButton));
    ASSERT_TRUE(runUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered, (std::vector<NewCardDelivered>{{0, std::string("toResultSuc")}}));
    EXPECT_EQ(orders.payStatus("tok-42", orderId), 1);
    const auto sent = server.requests(path("pay/bankPay")).back();
    EXPECT_EQ(sent.field("card_name"), "ICBC");
    EXPECT_EQ(sent.field("cvv"), "123");
    // The form showed the ID number masked and no log or dump carries the card's secrets.
    EXPECT_EQ(ScreenDump::dumpScreen().find("110101200801011234"), std::string::npos);
}

// Browsing the banks from the number page: nothing can be chosen, the short limit still dimmed.
TEST_F(NewCardTest, BrowsingTheBanksChoosesNothing) {
    auto page = make<VXPBankNumViewController>(order());
    navigation->pushViewController(page, false);
    runUntilIdle();
    layout();
    ASSERT_TRUE(tapText("查看支持银行卡"));
    advance(0.5);
    auto list = cast<VXPBankListViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return !list->cashBankList.empty(); }));
    advance(0.5);
    layout();
    ASSERT_TRUE(tapText("储蓄卡"));
    advance(0.5);
    EXPECT_EQ(list->pageView->tabIndex, 1);
    auto cell = cast<VXPTableViewCell>(list->cashTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->selectionStyle, UITableViewCellSelectionStyleNone);
    EXPECT_FALSE(cell->vxpUnabled());
    EXPECT_TRUE(
        cast<VXPTableViewCell>(list->cashTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)))->vxpUnabled());
    tap(cell);
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), list);
}

}  // namespace
