// The recharge by quick-pay card: from the wallet's 余额充值 through the amount to the saved
// card, its SMS check and the payment; another saved card from the card choice; a new card
// through the bank choice, its number and the holder form, which the next list shows; the
// input rules of the number and the form; the countdown on the manual clock; the notice pop-up.
#include <gtest/gtest.h>

#include "account/codes/ResendCountdown.h"
#include "platform/uikit/UIScreen.h"
#include "routing/VXSURLScheme.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/bank/SelectBankCardViewController.h"
#include "wallet/quickpay/AddBankCardNextViewController.h"
#include "wallet/quickpay/AddBankCardViewController.h"
#include "wallet/quickpay/PaySelectBankViewController.h"
#include "wallet/recharge/AddBalanceViewController.h"
#include "wallet/recharge/RechargeResultViewController.h"
#include "wallet/recharge/RechargeWayViewController.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

// Drives the card recharge as a user would, by taps and typing, and checks both the screens and
// the requests the sandbox server records. Most tests start with openQuickPay, which walks from
// the wallet to a loaded quick-pay screen; the two-tab test pushes the bank choice itself, and the
// last two call static helpers without the app. The SMS check has to come before the payment,
// since its reply brings the third type and token that the payment passes on. Waits on a server
// reply use runUntil with a visible sign of it, such as a running countdown, and screen changes
// are followed by settle.
constexpr const char* kBankSms = "246810";

class QuickPayTest : public WalletSandboxTest {
protected:
    // The screens are registered after the base set-up and before openQuickPay sends its link
    // through the router.
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
    }
    // The wallet from the router, 余额充值, the amount, 下一步: the quick-pay screen with its cards.
    Ref<RechargeWayViewController> openQuickPay(const std::string& amount) {
        // Any step that fails from here on returns null instead of failing the test, so callers
        // assert the result before using it.
        VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_wallet");
        auto wallet = top<MyAccountViewController>();
        // A filled resultDic is the sign that the wallet's own reply has arrived; the tap on the
        // recharge row waits for it.
        if (!wallet || !runUntil([&] { return !wallet->resultDic.empty(); })) return nullptr;
        settle();
        if (!tapText("余额充值")) return nullptr;
        settle();
        auto amountScreen = top<AddBalanceViewController>();
        if (!amountScreen) return nullptr;
        typeEach(amountScreen->money, amount);
        tap(amountScreen->nextButton);
        if (!runUntil([&] { return top<RechargeWayViewController>() != nullptr; })) return nullptr;
        auto quickPay = top<RechargeWayViewController>();
        // The card list's reply shows in one of two ways: the flag when there are saved cards, the
        // add button when there are none. Waiting for either keeps an empty list from looking like
        // a time-out.
        if (!runUntil([&] { return quickPay->isHaveBankCard || quickPay->addBankCardBtn; })) return nullptr;
        settle();
        return quickPay;
    }
    // The requests so far. Tests note this number before an action and wait for it to grow, which
    // tells a fresh load from one made earlier.
    size_t cardLists() const { return server.requests("/pay/getMotoCardList").size(); }
    // The notice pop-up on show, in its own window.
    Ref<BankNoticePopView> shownNotice() const {
        // The pop-up is not in the root's view tree, so each window is searched.
        for (const auto& info : windows())
            if (auto notice = findViewOfClass<BankNoticePopView>(info.window)) return notice;
        return nullptr;
    }
};

// The first saved card: the code row's rules, the verify and pay requests' fields, the result.
TEST_F(QuickPayTest, ASavedCardPaysTheRechargeAfterTheSmsCheck) {
    auto quickPay = openQuickPay("50");
    ASSERT_TRUE(quickPay);
    // A recharge asks for debit cards.
    EXPECT_EQ(server.requests("/pay/getMotoCardList").back().field("card_type"), "D");
    EXPECT_TRUE(findViewByText("招商银行尾号5678"));
    EXPECT_TRUE(findViewByText("单笔限额5万元，单日限额20万元"));
    EXPECT_FALSE(quickPay->addbalanceBtn->isEnabled());
    // The button follows the length of the code alone: three characters leave it off and the
    // fourth turns it on, before any SMS check has been made.
    typeEach(quickPay->messageCodeTextF, "246");
    EXPECT_FALSE(quickPay->addbalanceBtn->isEnabled()) << "three characters are not a code";
    typeEach(quickPay->messageCodeTextF, "8");
    EXPECT_TRUE(quickPay->addbalanceBtn->isEnabled());
    // Typed one at a time after 2468: the characters 1, 0, 9 and 9 fill the field to eight and the
    // last 9 is dropped.
    typeEach(quickPay->messageCodeTextF, "10999");
    EXPECT_EQ(quickPay->messageCodeTextF->text(), "24681099") << "eight characters at most";
    // Taking off the two nines leaves 246810, the same as kBankSms, which the payment is later
    // expected to send.
    for (int i = 0; i < 2; ++i) quickPay->messageCodeTextF->deleteBackward();
    runUntilIdle();

    tap(quickPay->getMessageCode);
    // The countdown starts once the check has been accepted, so a running timer also means that
    // the request is on record.
    ASSERT_TRUE(runUntil([&] { return quickPay->timer->isRunning(); }));
    settle();
    const auto verify = server.requests("/pay/cardVerify").back();
    // The amount follows the colon, so 50 typed two screens earlier arrives here as 11:50.
    EXPECT_EQ(verify.field("pay_type"), "11:50");
    EXPECT_EQ(verify.field("unique_id"), "Q7001");
    EXPECT_EQ(verify.field("card_type"), "D");
    // A saved debit card goes out with cash type 5; a card being added goes out with 2.
    EXPECT_EQ(verify.field("cash_type"), "5");
    EXPECT_EQ(verify.field("owner_mobile"), "13800138000");
    // These fields must be left out altogether, not sent empty. sentField tells the two apart,
    // which field() compared with an empty string would not.
    for (const char* absent : {"exp", "cvv", "owner_name", "owner_id"}) EXPECT_FALSE(sentField(verify, absent)) << absent;
    // The reply's result is kept on the screen, and the payment below takes its third type and
    // token from there.
    EXPECT_EQ(quickPay->thirdType.value("third_type", ""), "moto");

    tap(quickPay->addbalanceBtn);
    ASSERT_TRUE(runUntil([&] { return top<RechargeResultViewController>() != nullptr; }));
    const auto pay = server.requests("/recharge_pay/rechargeMotoPay").back();
    EXPECT_EQ(pay.field("trade_code"), kBankSms);
    // The sandbox builds the token from the purchase id of the check, so this ties the payment to
    // that very check and not to some other one.
    EXPECT_EQ(pay.field("token"), "tk-" + verify.field("purchase_id"));
    EXPECT_EQ(pay.field("third_type"), "moto");
    for (const char* absent : {"pay_type", "card_type", "owner_name", "owner_id"}) EXPECT_FALSE(sentField(pay, absent)) << absent;
    // Status 0 is a recharge that went through and 1 is one that failed.
    EXPECT_EQ(top<RechargeResultViewController>()->addBalanceStatus, 0u);
    settle();
    EXPECT_TRUE(findViewByText("充值成功!"));
}

// The card choice's second card comes back as the chosen one and is the card both requests name;
// without a verify the payment sends no third type or token, and a refused payment fails.
TEST_F(QuickPayTest, TheCardChoiceSwitchesTheCard) {
    auto quickPay = openQuickPay("20");
    ASSERT_TRUE(quickPay);
    // Noted before leaving the screen, because coming back loads the list again and the wait below
    // needs to see that new request.
    const size_t before = cardLists();
    tap(quickPay->quickPayBtn);
    settle();
    auto choice = top<SelectBankCardViewController>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->operationType, "addBalance");
    EXPECT_EQ(choice->tableView->numberOfRowsInSection(0), 2);
    ASSERT_TRUE(tapText("工商银行尾号0921"));
    settle();
    // The choice pops back to the same screen object. A new one would have lost the amount and the
    // order made for it.
    ASSERT_EQ(top<RechargeWayViewController>(), quickPay);
    // Both conditions are needed: the picked card's id has to be in place after the reload, not
    // just before it, or the reply could still put the first card back.
    ASSERT_TRUE(runUntil([&] { return cardLists() > before && quickPay->bankModel->unique_id == "Q7002"; }))
        << "every appearance reloads, with the index picked";
    settle();
    // Counted from zero, so 1 is the second card.
    EXPECT_EQ(quickPay->index, 1);
    EXPECT_TRUE(findViewByText("工商银行尾号0921"));
    EXPECT_TRUE(findViewByText("单笔限额1万元，单日限额5万元"));
    EXPECT_FALSE(findViewByText("招商银行尾号5678"));

    typeEach(quickPay->messageCodeTextF, kBankSms);
    // The code's length is enough to enable the button, so the payment can be sent with no check
    // before it.
    tap(quickPay->addbalanceBtn);
    ASSERT_TRUE(runUntil([&] { return top<RechargeResultViewController>() != nullptr; }));
    const auto pay = server.requests("/recharge_pay/rechargeMotoPay").back();
    EXPECT_EQ(pay.field("unique_id"), "Q7002");
    EXPECT_FALSE(sentField(pay, "third_type"));
    EXPECT_FALSE(sentField(pay, "token"));
    EXPECT_EQ(top<RechargeResultViewController>()->addBalanceStatus, 1u) << "no SMS check: the server refuses";
    settle();
    EXPECT_TRUE(findViewByText("充值失败!"));
}

// 添加银行卡 → the debit banks with their notice → the number → the holder form → the SMS check and
// the first payment; the new card is saved and the next list shows it.
TEST_F(QuickPayTest, ANewDebitCardPaysTheRechargeAndIsSaved) {
    auto quickPay = openQuickPay("30");
    ASSERT_TRUE(quickPay);
    tap(quickPay->quickPayBtn);
    settle();
    ASSERT_TRUE(tapText("添加银行卡"));
    settle();
    auto banks = top<PaySelectBankViewController>();
    ASSERT_TRUE(banks);
    EXPECT_EQ(banks->operationType, "addBalance");
    // The banks come from the server, so the list has to be filled before a bank's row can be
    // tapped.
    ASSERT_TRUE(runUntil([&] { return !banks->bankCardDataArray.empty(); }));
    settle();
    EXPECT_FALSE(banks->creditCardBtn) << "a recharge offers debit cards only";
    EXPECT_TRUE(findViewByText(BankCardView::kNotice));
    EXPECT_FALSE(findViewByText("中国银行")) << "the credit list's bank is not offered";
    ASSERT_TRUE(tapText("建设银行"));
    settle();
    auto number = top<AddBankCardViewController>();
    ASSERT_TRUE(number);
    EXPECT_TRUE(findViewByText("添加储蓄卡"));
    EXPECT_TRUE(number->textField->isFirstResponder());
    // The button needs at least sixteen digits: fifteen leave it off and the 0 typed next turns it
    // on.
    typeEach(number->textField, "621700123456789");
    EXPECT_FALSE(number->nextBtn->isEnabled()) << "fifteen digits";
    typeEach(number->textField, "0");
    // The field puts a space in front of each group of four, the first group included.
    EXPECT_EQ(number->textField->text(), " 6217 0012 3456 7890");
    EXPECT_TRUE(number->nextBtn->isEnabled());
    tap(number->nextBtn);
    settle();
    auto next = top<AddBankCardNextViewController>();
    ASSERT_TRUE(next);
    // The spaces are display only; the number is handed on as bare digits.
    EXPECT_EQ(next->cardNum, "6217001234567890");
    auto form = next->addBankCardDetailView;
    EXPECT_TRUE(findViewByText("建设银行（储蓄卡）"));
    // Here the space follows each full group, so sixteen digits end with one, unlike the text in
    // the number field.
    EXPECT_TRUE(findViewByText("6217 0012 3456 7890 "));
    EXPECT_TRUE(form->youView->isHidden());
    EXPECT_TRUE(form->kaYanView->isHidden());
    // The two hidden rows take 88 off the form: 176 here against 264 for a credit card, which is
    // 44 a row. The agree button moves up by the same 88, from 349 to 261.
    EXPECT_EQ(form->editBgView->frame().size.height, 176);
    EXPECT_EQ(form->agreeBtn->frame().origin.y, 261);

    form->nameTextField->becomeFirstResponder();
    form->nameTextField->insertText("王思远");
    typeEach(form->shenfenTextField, "110101200801011234");
    // Ten digits. Of the two typed next, the 0 completes the number and enables the code button,
    // and the 9 is refused as a twelfth.
    typeEach(form->mobileTextField, "1380013800");
    EXPECT_FALSE(form->getYanZhenBtn->isEnabled());
    typeEach(form->mobileTextField, "09");
    EXPECT_EQ(form->mobileTextField->text(), "13800138000") << "eleven digits at most";
    EXPECT_TRUE(form->getYanZhenBtn->isEnabled());
    // The SMS code is still missing, so the form cannot be sent yet.
    EXPECT_FALSE(form->agreeBtn->isEnabled());
    tap(form->getYanZhenBtn);
    ASSERT_TRUE(runUntil([&] { return form->timer->isRunning(); }));
    settle();
    const auto verify = server.requests("/pay/cardVerify").back();
    // A new card has no saved id, so its full number goes in that field.
    EXPECT_EQ(verify.field("unique_id"), "6217001234567890");
    EXPECT_EQ(verify.field("card_name"), "CCB");
    EXPECT_EQ(verify.field("card_type"), "D");
    EXPECT_EQ(verify.field("cash_type"), "2");
    EXPECT_EQ(verify.field("pay_type"), "11:30");
    // Unlike a saved card, a new debit card sends the expiry and the check code, but empty.
    EXPECT_TRUE(sentField(verify, "exp") && verify.field("exp").empty());
    EXPECT_TRUE(sentField(verify, "cvv") && verify.field("cvv").empty());
    // The code button needs a full phone number and no countdown in progress. Shortening the
    // number and completing it again runs the form's checks once more, and that must not free the
    // button while the countdown goes on.
    form->mobileTextField->deleteBackward();
    runUntilIdle();
    EXPECT_FALSE(form->getYanZhenBtn->isEnabled()) << "a phone short of a digit";
    typeEach(form->mobileTextField, "0");
    EXPECT_FALSE(form->getYanZhenBtn->isEnabled()) << "the countdown keeps it";
    typeEach(form->yanZhengTextField, kBankSms);
    EXPECT_TRUE(form->agreeBtn->isEnabled());

    // Noted before the payment, so the wait further down can be met only by a list asked for after
    // the card was saved.
    const size_t before = cardLists();
    tap(form->agreeBtn);
    ASSERT_TRUE(runUntil([&] { return top<RechargeResultViewController>() != nullptr; }));
    const auto pay = server.requests("/recharge_pay/rechargeMotoPay").back();
    EXPECT_EQ(pay.field("owner_name"), "王思远");
    EXPECT_EQ(pay.field("owner_id"), "110101200801011234");
    EXPECT_EQ(pay.field("cash_type"), "2");
    EXPECT_EQ(pay.field("token"), "tk-" + verify.field("purchase_id"));
    EXPECT_EQ(top<RechargeResultViewController>()->addBalanceStatus, 0u);
    settle();
    ASSERT_TRUE(tapText("返回钱包"));
    settle();
    ASSERT_TRUE(top<MyAccountViewController>());

    // The next recharge lists the new card third.
    ASSERT_TRUE(tapText("余额充值"));
    settle();
    auto amount = top<AddBalanceViewController>();
    ASSERT_TRUE(amount);
    typeEach(amount->money, "10");
    tap(amount->nextButton);
    ASSERT_TRUE(runUntil([&] { return cardLists() > before && top<RechargeWayViewController>(); }));
    auto again = top<RechargeWayViewController>();
    // The flag is set from the list's reply, so data() is read after it.
    ASSERT_TRUE(runUntil([&] { return again->isHaveBankCard; }));
    // The two cards of the sandbox account and the new one, which is last and shows the final four
    // digits of 6217001234567890.
    EXPECT_EQ(jsonArray(again->data(), "card_info").size(), 3u);
    EXPECT_EQ(jsonArray(again->data(), "card_info")[2].value("card_no", ""), "**7890");
}

// A number the bank does not take: the notice pop-up with the server's message and 知道了, the code
// button free again.
TEST_F(QuickPayTest, ARefusedSmsCheckShowsTheNotice) {
    auto quickPay = openQuickPay("30");
    ASSERT_TRUE(quickPay);
    auto banks = make<PaySelectBankViewController>();
    // The order is taken from the open quick-pay screen and the operation type set by hand, as the
    // card choice would leave them, so the refusal can be reached without the taps in between.
    banks->data = quickPay->orderInfo;
    banks->operationType = "addBalance";
    nav->pushViewController(banks, false);
    ASSERT_TRUE(runUntil([&] { return !banks->bankCardDataArray.empty(); }));
    settle();
    ASSERT_TRUE(tapText("招商银行"));
    settle();
    auto number = top<AddBankCardViewController>();
    ASSERT_TRUE(number);
    // Twenty digits are the most the field takes and enough for its button, so the form lets the
    // number through and the refusal comes from the server.
    typeEach(number->textField, "62170012345678901234");  // twenty digits: no card
    tap(number->nextBtn);
    settle();
    auto form = top<AddBankCardNextViewController>()->addBankCardDetailView;
    form->nameTextField->becomeFirstResponder();
    form->nameTextField->insertText("王思远");
    typeEach(form->shenfenTextField, "110101200801011234");
    typeEach(form->mobileTextField, "13800138000");
    tap(form->getYanZhenBtn);
    ASSERT_TRUE(runUntil([&] { return shownNotice() != nullptr; }));
    settle();
    auto notice = shownNotice();
    EXPECT_EQ(notice->textLabel->text(), "银行卡信息有误，请核对后重试");
    EXPECT_EQ(notice->closeButton->titleForState(UIControlStateNormal).value_or(""), "知道了");
    EXPECT_TRUE(form->getYanZhenBtn->isEnabled());
    // A refused check must not start the countdown, or the holder would have to wait before trying
    // again.
    EXPECT_FALSE(form->timer->isRunning());
    tap(notice->closeButton);
    settle();
    advance(2);
    runUntilIdle();
    EXPECT_FALSE(shownNotice());
}

// The code button counts 60 down on the manual clock and comes back on the 61st tick.
TEST_F(QuickPayTest, TheCodeCountdownTakesSixtyOneTicks) {
    auto quickPay = openQuickPay("30");
    ASSERT_TRUE(quickPay);
    tap(quickPay->getMessageCode);
    ASSERT_TRUE(runUntil([&] { return quickPay->timer->isRunning(); }));
    EXPECT_EQ(quickPay->getMessageCode->titleForState(UIControlStateDisabled).value_or(""), "  60秒后\n重新获取");
    // One second at a time, with the queue run after each, so that each tick is handled and shown.
    // The title starts at 60, stands at 59 after the first tick and at 0 after the sixtieth, with
    // the button still off.
    for (int tick = 1; tick <= 60; ++tick) {
        advance(1);
        runUntilIdle();
    }
    EXPECT_FALSE(quickPay->getMessageCode->isEnabled());
    EXPECT_EQ(quickPay->getMessageCode->titleForState(UIControlStateDisabled).value_or(""), "  0秒后\n重新获取");
    advance(1);
    runUntilIdle();
    EXPECT_TRUE(quickPay->getMessageCode->isEnabled());
    // The countdown is written to the disabled title and the wording for another try to the normal
    // one, so the button's state decides which of them is seen.
    EXPECT_EQ(quickPay->getMessageCode->titleForState(UIControlStateNormal).value_or(""), "重新获取验证码");
}

// For an order the credit banks come first; 储蓄卡 switches once however often it is tapped, and a
// credit bank opens 添加信用卡, whose form asks for the expiry and the check code too.
TEST_F(QuickPayTest, AnOrdersBankChoiceHasTwoTabs) {
    auto banks = make<PaySelectBankViewController>();
    // Empty by default, which means paying an order: both kinds of card are offered. "addBalance"
    // would leave the credit tab out.
    EXPECT_EQ(banks->operationType, "");
    banks->data = Json{{"purchase_id", addOrder()}, {"need_pay_money", "1800"}};
    nav->pushViewController(banks, false);
    ASSERT_TRUE(runUntil([&] { return !banks->creditCardDataArray.empty(); }));
    settle();
    EXPECT_TRUE(banks->creditCardBtn->isSelected());
    EXPECT_FALSE(banks->creditCardView->isHidden());
    EXPECT_TRUE(banks->bankCardView->isHidden());
    EXPECT_TRUE(findViewByText("中国银行"));
    EXPECT_FALSE(findViewByText(BankCardView::kNotice));
    // The second tap would bring the credit list back if the tab worked as a toggle.
    for (int i = 0; i < 2; ++i) tap(banks->bankCardBtn);
    EXPECT_TRUE(banks->bankCardBtn->isSelected());
    EXPECT_FALSE(banks->creditCardBtn->isSelected());
    EXPECT_TRUE(banks->creditCardView->isHidden());
    EXPECT_FALSE(banks->bankCardView->isHidden());
    EXPECT_TRUE(findViewByText("农业银行"));
    // The bank tapped next is in the credit list, which is hidden until this tab is chosen again.
    tap(banks->creditCardBtn);
    ASSERT_TRUE(tapText("中国银行"));
    settle();
    auto number = top<AddBankCardViewController>();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->type, "C");
    EXPECT_TRUE(findViewByText("添加信用卡"));
    typeEach(number->textField, "4367001234567890");
    tap(number->nextBtn);
    settle();
    auto form = top<AddBankCardNextViewController>()->addBankCardDetailView;
    EXPECT_FALSE(form->youView->isHidden());
    // All six rows are shown, 44 each, so the agree button is 88 lower than on the debit form.
    EXPECT_EQ(form->editBgView->frame().size.height, 264);
    EXPECT_EQ(form->agreeBtn->frame().origin.y, 349);
    // Month first, four digits at most: the fifth is dropped and 0216 stays. The check code stops
    // at three in the same way.
    typeEach(form->youXiaoTextField, "02168");
    typeEach(form->kaYanZhengTextField, "1234");
    EXPECT_EQ(form->youXiaoTextField->text(), "0216");
    EXPECT_EQ(form->kaYanZhengTextField->text(), "123");
    form->nameTextField->becomeFirstResponder();
    form->nameTextField->insertText("王思远");
    // Nineteen characters, so the X is refused for its place beyond the eighteenth.
    typeEach(form->shenfenTextField, "110101200801011234X");
    EXPECT_EQ(form->shenfenTextField->text(), "110101200801011234");
    typeEach(form->mobileTextField, "13800138000");
    typeEach(form->yanZhengTextField, kBankSms);
    EXPECT_TRUE(form->agreeBtn->isEnabled());
    form->kaYanZhengTextField->becomeFirstResponder();
    // The other fields stay filled, so the button goes off because of the check code alone.
    for (int i = 0; i < 3; ++i) form->kaYanZhengTextField->deleteBackward();
    runUntilIdle();
    EXPECT_FALSE(form->agreeBtn->isEnabled()) << "a credit card needs its check code";
}

// Counts the calls so that a test can tell one call from none. The test's own reference keeps it
// alive while the pop-up is open.
class NoticeListener : public NSObject, public BankNoticePopViewDelegate {
public:
    int sure = 0;
    void sureButtonAction(const Ref<BankNoticePopView>&) override { ++sure; }
};

// A short notice in 19 points, a long one in 16 and never under 150·s; only 确定 tells the
// confirm form's delegate, 取消 and the dimmed background close it silently.
TEST_F(QuickPayTest, TheNoticeSetsItsTextAndTellsOnlyOnSure) {
    // On a screen 375 wide the factor is 1.171875, which makes the least height of 150 about 175.8
    // points.
    const CGFloat s = BankNoticePopView::scale();
    EXPECT_DOUBLE_EQ(s, UIScreen::mainScreen()->bounds().size.width / 320) << "the 667-point 2x screen";
    // The second argument picks the form: a string gives a notice with one button of that title, a
    // delegate gives the confirm form with a second button.
    auto shortNotice = make<BankNoticePopView>("为保证你的账户资金安全，只能提现到本人的储蓄卡。", std::string("知道了"));
    EXPECT_EQ(shortNotice->textLabel->font()->pointSize(), 19);
    EXPECT_GE(shortNotice->contentView()->frame().size.height, 150 * s);
    std::string longText;
    for (int i = 0; i < 8; ++i) longText += "银行预留手机号是办理该银行卡时所填写的手机号码。";
    auto longNotice = make<BankNoticePopView>(longText, std::string("知道了"));
    EXPECT_EQ(longNotice->textLabel->font()->pointSize(), 16);
    EXPECT_GT(longNotice->contentView()->frame().size.height, 150 * s);

    for (const char* way : {"cancel", "background", "sure"}) {
        // A new listener and a new pop-up for each way of closing, so the count is 0 or 1 and
        // nothing carries over.
        auto listener = make<NoticeListener>();
        auto confirm = make<BankNoticePopView>("验证银行卡将扣除0.01元，验证后退回",
                                               std::static_pointer_cast<BankNoticePopViewDelegate>(listener));
        ASSERT_TRUE(confirm->sureButton) << "the confirm form has 确定";
        confirm->show();
        settle();
        // The background tap goes to the pop-up's own window, at a corner outside the box; the
        // root's window would not receive it.
        if (std::string(way) == "cancel") tap(confirm->closeButton);
        else if (std::string(way) == "sure") tap(confirm->sureButton);
        else tapAt({5, 5}, confirm->customPopViewWindow());
        settle();
        advance(2);
        runUntilIdle();
        EXPECT_EQ(listener->sure, std::string(way) == "sure" ? 1 : 0) << way;
        EXPECT_FALSE(shownNotice()) << way;
    }
}

TEST(QuickPayRules, TheCardNumberGroupsItsDigits) {
    // Ranges count characters of the shown text, spaces included. In " 6217 0" the range {6, 1} is
    // the 0, and deleting it leaves " 6217" with no space at the end. Twenty digits in five
    // groups, each with its space, make 25 characters, and that is the limit: the thirty digits of
    // the last row come back as a space and 24 digits, not accepted.
    const struct {
        const char* current;
        NSRange range;
        const char* replacement;
        const char* text;
        // When false the edit was over the limit, and the text is what fits: unchanged for one
        // more digit in a full field, cut short for a long insertion.
        bool accepted;
    } cases[] = {
        {"", {0, 0}, "6", " 6", true},
        {" 6217", {5, 0}, "0", " 6217 0", true},
        {" 6217 0", {6, 1}, "", " 6217", true},  // a group's first digit takes its space along
        {" 6", {1, 1}, "", "", true},
        {" 621", {3, 1}, "", " 62", true},
        {" 6217 0012 3456 7890 1234", {25, 0}, "5", " 6217 0012 3456 7890 1234", false},  // a 21st digit
        {"", {0, 0}, "621700123456789012345678901234", " 621700123456789012345678", false},
    };
    for (const auto& c : cases) {
        const auto edit = AddBankCardViewController::groupedEdit(c.current, c.range, c.replacement);
        EXPECT_EQ(edit.text, c.text) << c.current << " + " << c.replacement;
        EXPECT_EQ(edit.accepted, c.accepted) << c.current << " + " << c.replacement;
    }
}

TEST(QuickPayRules, TheFormsConversions) {
    // The form takes month then year and the request wants year then month, so 0216 becomes 16-02.
    // Anything short of four digits gives an empty string, not a half-made date.
    EXPECT_EQ(AddBankCardDetailView::expiryText("0216"), "16-02");
    EXPECT_EQ(AddBankCardDetailView::expiryText("021"), "");
    // Nineteen digits make four full groups and one of three; the short last group gets no space
    // after it.
    EXPECT_EQ(AddBankCardDetailView::groupedNumber("6217001234567890123"), "6217 0012 3456 7890 123");
    EXPECT_EQ(AddBankCardDetailView::groupedNumber("621"), "621");
}

}  // namespace
