// Withdrawal and the pay password: the wallet's 提现 through the app's registrations to the
// sandbox and back, the amount checks in their order, the phone check and the setting of a
// password on the way, a refused password, the unbinding of the card, the digit panel, the
// login-password mode's rules and the SMS countdown on the manual clock.
#include <gtest/gtest.h>

#include "account/codes/ResendCountdown.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/render/ViewRenderer.h"
#include "platform/render/driver/ScriptDriver.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/ScreenKeys.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/password/ValidatePhoneNumViewController.h"
#include "wallet/tests/WalletSandboxTest.h"
#include "wallet/withdraw/BindingCardViewController.h"
#include "wallet/withdraw/EncashmentSuccessViewController.h"
#include "wallet/withdraw/EncashmentViewController.h"

namespace {

constexpr const char* kSms = "246810";

class WithdrawalTest : public WalletSandboxTest {
protected:
    // The base set-up goes first, then the wallet screens are registered, then the sign-in, so
    // each test body starts signed in and can open wallet screens.
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
        signInWithMobile();
    }
    // Enters by the app's own URL rather than by pushing a screen, then waits until the account
    // reply has filled resultDic. It returns null when the wallet is not on top, so callers assert
    // the result before using it. A reply that never comes is only an EXPECT failure, and the
    // wallet is still returned.
    Ref<MyAccountViewController> openWallet() {
        VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_wallet");
        auto wallet = top<MyAccountViewController>();
        if (!wallet) return nullptr;
        EXPECT_TRUE(runUntil([&] { return !wallet->resultDic.empty(); }));
        settle();
        return wallet;
    }
    // The screen's own back button, touched as the tour's "back" does.
    void screenBack() {
        // The step's own error text is printed when "back" cannot be carried out.
        auto driver = make<ScriptDriver>(home() + "/shots");
        EXPECT_TRUE(driver->runLine("back")) << driver->error();
        runUntilIdle();
    }
};

// No pay password yet: 提现 → amount → phone check → new password → the same withdrawal asks for it
// → submitted; back from the success page lands on the wallet, which shows the lower balance.
TEST_F(WithdrawalTest, AFirstWithdrawalSetsThePayPasswordOnTheWayAndEndsOnTheWallet) {
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    auto encash = tapThrough<EncashmentViewController>("提现");
    ASSERT_TRUE(encash) << "a bound card opens the withdrawal";
    EXPECT_TRUE(findViewByText("招商银行 尾号5678"));
    // The placeholder carries the whole balance, 326.50, from which this test later takes 100.
    EXPECT_EQ(encash->numberField->placeholder.value_or(""), "可提现326.50元");
    EXPECT_FALSE(encash->nextBtn->isEnabled());
    // The trailing dot is deliberate: the same "100." is expected later in the request and on the
    // success page, which shows that the text is passed along unformatted.
    typeEach(encash->numberField, "100.");
    EXPECT_TRUE(encash->nextBtn->isEnabled());

    auto check = tapThrough<ValidatePhoneNumViewController>("确定");
    ASSERT_TRUE(check) << "no pay password: the phone check first";
    EXPECT_TRUE(findViewByText("已绑定手机号:13800138000"));
    tap(check->codeBtn);
    // The running countdown is the sign that the code request was answered; the button has to stay
    // disabled while it runs.
    ASSERT_TRUE(runUntil([&] { return check->countdown->isRunning(); })) << "the code was sent";
    EXPECT_FALSE(check->codeBtn->isEnabled());
    typeEach(check->codeField, kSms);
    EXPECT_TRUE(tapText("验证"));
    // The wait ends as soon as the new screen is on top. Settling comes before the screen is
    // fetched and its focus checked, so that the transition is over by then.
    ASSERT_TRUE(runUntil([&] { return top<SetPasswordViewController>() != nullptr; }));
    settle();
    auto setting = top<SetPasswordViewController>();
    EXPECT_EQ(setting->action, 0);
    // The code typed on the phone check is handed to this screen and goes out again with setPayPwd
    // below, so one SMS covers both steps.
    EXPECT_EQ(setting->code, kSms);
    EXPECT_TRUE(setting->pwdField->isFirstResponder()) << "the number pad comes up at once";
    typeEach(setting->pwdField, "135790");
    tap(setting->doneBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("支付密码设置成功") != nullptr; }));
    EXPECT_EQ(server.requests("/account/setPayPwd").back().field("code"), kSms);
    // Two steps bracket the delay: after 2 s the old screen must still be on top, and after 2.5 s
    // the next one must have replaced it.
    advance(2);
    runUntilIdle();
    EXPECT_EQ(top<SetPasswordViewController>(), setting) << "the success toast is read first";
    advance(0.5);
    settle();
    auto enter = top<SetPasswordViewController>();
    // Both screens are of the same class, so finding the type on top proves nothing; only the
    // different pointer shows that the password entry has replaced the setting screen.
    ASSERT_TRUE(enter && enter != setting);
    EXPECT_EQ(enter->action, 1);
    EXPECT_TRUE(UserDefaultTool::shareInstance()->getIsHavePayPwd());
    EXPECT_TRUE(findViewByText("请输入支付密码以提现"));
    // Walks the whole stack, as a leftover setting screen below the top would otherwise go
    // unnoticed and be met again on the way back.
    for (const auto& vc : nav->viewControllers())
        EXPECT_TRUE(vc == enter || !std::dynamic_pointer_cast<SetPasswordViewController>(vc)) << "the mode-0 screen went";

    typeEach(enter->pwdField, "135790");
    tap(enter->doneBtn);
    ASSERT_TRUE(runUntilOnTheClock([&] { return top<EncashmentSuccessViewController>() != nullptr; }));
    // Taken once the success page is up, as the last recorded request, so the fields checked are
    // those of the withdrawal just accepted.
    const auto sent = server.requests("/account/createDrawCash").back();
    EXPECT_EQ(sent.field("money"), "100.") << "the amount goes as typed";
    EXPECT_EQ(sent.field("card_id"), "3301");
    advance(0.5);
    settle();
    auto done = top<EncashmentSuccessViewController>();
    ASSERT_TRUE(done);
    EXPECT_TRUE(findViewByText("提现申请已提交"));
    EXPECT_TRUE(findViewByText("￥100."));
    // The success screen removes the withdrawal, the phone check and the password entry as it
    // appears, which leaves one pop between it and the wallet.
    ASSERT_EQ(nav->viewControllers().size(), 3u) << "root, wallet, success: the path is gone";
    // "完成" drawn in its orange.
    Ref<UIButton> finish;
    // Buttons are told apart by their normal title. The title is optional, so it is compared with
    // an optional and an untitled button simply doesn't match.
    for (const auto& b : findViewsOfClass<UIButton>(done->view()))
        if (b->titleForState(UIControlStateNormal) == std::optional<std::string>("完成")) finish = b;
    ASSERT_TRUE(finish);
    auto image = ViewRenderer::renderView(done->view(), 1);
    ASSERT_TRUE(image);
    // At scale 1 a point is a pixel. The button starts at x = 10, so (20, top + 5) lies inside it,
    // left of the centred title; the mask drops the alpha byte and leaves RGB.
    EXPECT_EQ(image->pixelAt(20, static_cast<long>(finish->frame().origin.y) + 5) & 0xFFFFFF, 0xfd8c00u);

    tapText("完成");
    // The first account request came from opening the wallet, so a second one proves that
    // returning to it fetched the account again.
    ASSERT_TRUE(runUntil([&] { return server.requests("/account/student").size() >= 2; }));
    settle();
    EXPECT_EQ(top<MyAccountViewController>(), wallet);
    // The label may change only after the reply is handled, so it gets a wait of its own: 326.50 -
    // 100 = 226.50.
    EXPECT_TRUE(runUntil([&] { return wallet->balanceLabel->text() == "226.50"; }));
}

// The checks in their order, each a toast and nothing sent.
TEST_F(WithdrawalTest, TheAmountChecksComeInTheirOrder) {
    // One row is one call of refusal(): the account's balance and weekly count, the typed text,
    // and the expected message. An empty optional means the amount is accepted, as for "12.",
    // which reads as 12 and lies within 10 to 5000 and below 326.50.
    struct Case {
        const char* balance;
        long weekly;
        const char* amount;
        std::optional<std::string> refusal;
    } cases[] = {
        {"0", 3, "50", "账户余额不足提现"},
        {"326.50", 3, "6000", "账户余额不足提现"},  // above both: the balance wins
        {"9000", 3, "6000", "单笔提现金额在10-5000之间"},
        {"326.50", 3, "5", "单笔提现金额在10-5000之间"},
        {"326.50", 0, "5", "单笔提现金额在10-5000之间"},  // amount messages before the weekly one
        {"326.50", 0, "50", "本周已经无法提现了,已经达到最大提现次数！"},
        {"326.50", 3, "12.", std::nullopt},
        {"326.50", 3, "abc", "单笔提现金额在10-5000之间"},  // no number reads as 0
    };
    // A fresh screen per row keeps rows from affecting each other. None is pushed: refusal() is
    // called directly and needs only the account.
    for (const auto& c : cases) {
        auto encash = make<EncashmentViewController>();
        encash->account = AccountModel::initWithDic(Json{{"balance", c.balance},
                                                         {"min_money", "10"},
                                                         {"max_money", "5000"},
                                                         {"has_password", true},
                                                         {"available_withdraw_count", c.weekly}});
        // An account that could not be built ends the test here, before refusal() works with a
        // null one.
        ASSERT_TRUE(encash->account);
        EXPECT_EQ(encash->refusal(c.amount), c.refusal) << c.balance << " " << c.amount;
    }
    // On the screen: the toast, the keyboard down, nothing sent.
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    auto encash = tapThrough<EncashmentViewController>("提现");
    ASSERT_TRUE(encash);
    // 400 is above the sandbox balance of 326.50, so the balance message is the one due.
    typeEach(encash->numberField, "400");
    tapText("确定");
    runUntilIdle();
    EXPECT_TRUE(findViewByText("账户余额不足提现"));
    EXPECT_FALSE(encash->numberField->isFirstResponder());
    EXPECT_EQ(top<EncashmentViewController>(), encash);
    // Checked after the loop has gone idle, so a request still on its way would have been seen.
    EXPECT_TRUE(server.requests("/account/createDrawCash").empty());
}

// A wrong password empties the panel and shows the server's word; the failed report follows
// 0.4 s later and the withdrawal screen stays as it was.
TEST_F(WithdrawalTest, ARefusedPasswordClearsThePanelAndReportsFailureLater) {
    // Stands in for the withdrawal screen as delegate and counts the reports, so that a doubled
    // report would show as well as a missing one.
    struct Listener : NSObject, SetPasswordViewControllerDelegate {
        int failed = 0, succeeded = 0;
        void setPasswordFailedWithAction(int32_t, const Ref<SetPasswordViewController>&) override { ++failed; }
        void setPasswordSuccessWithAction(int32_t, const Ref<SetPasswordViewController>&) override { ++succeeded; }
    };
    auto listener = make<Listener>();
    auto screen = make<SetPasswordViewController>();
    // The fields the withdrawal would fill are set by hand before the push, so the password screen
    // runs alone and reports to the listener.
    screen->action = 1;
    screen->isEncash = true;
    screen->money = "50";
    screen->card_id = "3301";
    screen->delegate = std::static_pointer_cast<SetPasswordViewControllerDelegate>(listener);
    nav->pushViewController(screen, false);
    settle();
    EXPECT_TRUE(findViewByText("忘记支付密码"));
    // Seven digits pasted: six kept, six dots, done enabled.
    screen->pwdField->becomeFirstResponder();
    // All seven characters arrive in a single insertion, so the cap has to cut a longer text and
    // not just refuse a seventh keystroke.
    screen->pwdField->insertText("1234567");
    runUntilIdle();
    EXPECT_EQ(screen->pwdField->text(), "123456");
    for (const auto& dot : screen->digitImageViews) EXPECT_FALSE(dot->isHidden());
    EXPECT_TRUE(screen->doneBtn->isEnabled());
    screen->pwdField->deleteBackward();
    runUntilIdle();
    // Five digits are left, so the sixth dot (index 5) goes, the fifth (index 4) stays, and done
    // is disabled again.
    EXPECT_TRUE(screen->digitImageViews[5]->isHidden());
    EXPECT_FALSE(screen->digitImageViews[4]->isHidden());
    EXPECT_FALSE(screen->doneBtn->isEnabled());
    // The text is now 123459, six digits again, which enables done for the refused attempt.
    screen->pwdField->insertText("9");
    runUntilIdle();

    tap(screen->doneBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("支付密码错误，请重新输入") != nullptr; }));
    EXPECT_EQ(screen->pwdField->text(), "");
    EXPECT_TRUE(screen->pwdField->isFirstResponder());
    EXPECT_FALSE(screen->doneBtn->isEnabled());
    // The panel is already cleared at this point while the delegate has heard nothing; the 0.5 s
    // step below passes the 0.4 s mark and brings exactly one report.
    EXPECT_EQ(listener->failed, 0) << "not before 0.4 s";
    advance(0.5);
    runUntilIdle();
    EXPECT_EQ(listener->failed, 1);
    EXPECT_EQ(listener->succeeded, 0);
    EXPECT_EQ(top<SetPasswordViewController>(), screen);
}

// The card screen: masked numbers, unbinding by the password, and back past the withdrawal.
TEST_F(WithdrawalTest, TheCardIsMaskedAndUnboundByThePayPassword) {
    // The rows cover whole groups only, a remainder after several groups, a remainder after a
    // single group, fewer than four digits, and no digits. Short numbers without a hidden group
    // come out in full, as 6225 and 62258801 do.
    const std::pair<const char*, const char*> masks[] = {
        {"6225880137715678", "6225 **** **** 5678"},
        {"6225880137715678123", "6225 **** **** **** 123"},
        {"622588", "**** 88"},
        {"622", "622"},
        {"6225", "6225"},
        {"62258801", "6225 8801"},
        {"", ""},
    };
    for (const auto& [number, shown] : masks) EXPECT_EQ(BindingCardViewController::maskedCardNumber(number), shown) << number;

    // A pay password set earlier in the sandbox, known to the account.
    server.route("POST", "/account/student", [](const SandboxRequest&) {
        // has_password is what sends "解除绑定" straight to the password entry; without it the phone
        // check would come first. Both routes are replaced before the wallet opens, so its first
        // fetch already gets this account.
        return SandboxReply::json(
            Json{{"code", 1},
                 {"result",
                  {{"account", {{"balance", "50"}, {"has_password", true}, {"available_withdraw_count", 1}}},
                   {"bank_card", {{"id", "3301"}, {"bank_name", "招商银行"}, {"card_num", "6225880137715678"}}}}}}
                .dump());
    });
    std::string stored;
    // The handler accepts any password and keeps what was posted, so the test can compare it with
    // the digits typed.
    server.route("POST", "/account/unbindBank", [&stored](const SandboxRequest& r) {
        stored = r.field("pay_password");
        return SandboxReply::json(Json{{"code", 1}, {"result", Json::object()}, {"message", "解绑成功"}}.dump());
    });
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    auto encash = tapThrough<EncashmentViewController>("提现");
    ASSERT_TRUE(encash);
    auto cards = tapThrough<BindingCardViewController>("招商银行 尾号5678");
    ASSERT_TRUE(cards);
    EXPECT_TRUE(findViewByText("招商银行 6225 **** **** 5678"));
    auto enter = tapThrough<SetPasswordViewController>("解除绑定");
    ASSERT_TRUE(enter);
    EXPECT_TRUE(enter->isUnBindCard);
    EXPECT_TRUE(findViewByText("请输入支付密码以解除绑定"));
    typeEach(enter->pwdField, "135790");
    tap(enter->doneBtn);
    // Compared by pointer: unbinding must pop back to the card screen already on the stack, not
    // open a new one.
    ASSERT_TRUE(runUntilOnTheClock([&] { return top<BindingCardViewController>() == cards; }));
    settle();
    EXPECT_EQ(stored, "135790");
    EXPECT_TRUE(findViewByText("解绑成功"));
    // The same instance has dropped its card, and with it the footer has changed from unbinding to
    // adding.
    EXPECT_FALSE(cards->isBound());
    EXPECT_TRUE(findViewByText("+添加银行卡"));
    // The stack is root, wallet, withdrawal, card screen. With no card left, back pops to index 1,
    // the wallet, where a plain pop would show the withdrawal.
    screenBack();
    settle();
    EXPECT_EQ(top<MyAccountViewController>(), wallet) << "back skips the withdrawal whose card is gone";
}

// Mode 2: the done rule and the caps, the SMS countdown (60 → 0, usable on the 61st tick), the
// history record without the password; mode 0's back asks first.
TEST_F(WithdrawalTest, TheLoginPasswordModeAndTheBackAlertOfMode0) {
    // A record with an old password is stored first, so the comparison after the change can show
    // that the password key is gone and the other two are kept.
    UserDefaultTool::shareInstance()->saveHistoryAccounts(
        Json{{"account", "13800138000"}, {"countryValue", "+86"}, {"password", "old"}});
    // Built through the registration with the mode and phone number as arguments, the way other
    // screens reach it, hence the cast and the check for null.
    auto screen =
        std::dynamic_pointer_cast<SetPasswordViewController>(kSetPasswordViewController.make(2, std::string("13800138000")));
    ASSERT_TRUE(screen);
    nav->pushViewController(screen, false);
    settle();
    EXPECT_TRUE(findViewByText("修改登录密码"));
    EXPECT_TRUE(findViewByText("已绑定手机号:13800138000"));
    typeEach(screen->codeField, "12");
    typeEach(screen->pwdField, "abcdef");
    EXPECT_FALSE(screen->doneBtn->isEnabled()) << "a 2-character code";
    // typeEach adds to what is there, so the code becomes "123"; with a six-character password,
    // three characters are enough for done.
    typeEach(screen->codeField, "3");
    EXPECT_TRUE(screen->doneBtn->isEnabled());
    // Emptied first because typing appends; "abcde" would otherwise follow "abcdef".
    screen->pwdField->setText("");
    typeEach(screen->pwdField, "abcde");
    EXPECT_FALSE(screen->doneBtn->isEnabled()) << "a 5-character password";
    // Typing on from five characters would give 35, and the cap holds it at 21; the code below
    // would reach 3 + 20 = 23 and stops at 11. Lengths are counted in UTF-16 units.
    typeEach(screen->pwdField, std::string(30, 'x'));
    EXPECT_EQ(TextUTF16::length(screen->pwdField->text()), 21u);
    typeEach(screen->codeField, std::string(20, '1'));
    EXPECT_EQ(TextUTF16::length(screen->codeField->text()), 11u);

    tap(screen->codeBtn);
    ASSERT_TRUE(runUntil([&] { return screen->countdown->isRunning(); }));
    EXPECT_FALSE(screen->codeBtn->isEnabled());
    // The clock moves a second at a time, so the countdown gets its ticks one by one. After 60 of
    // them the title reads 0 and the button is still disabled.
    for (int tick = 1; tick <= 60; ++tick) advance(1);
    runUntilIdle();
    // The count is read from the disabled-state title, which is what shows while the button is
    // off; the normal title is checked after the next tick.
    EXPECT_EQ(screen->codeBtn->titleForState(UIControlStateDisabled).value_or(""), "  0秒后\n重新获取");
    EXPECT_FALSE(screen->codeBtn->isEnabled());
    advance(1);
    runUntilIdle();
    EXPECT_TRUE(screen->codeBtn->isEnabled());
    EXPECT_EQ(screen->codeBtn->titleForState(UIControlStateNormal).value_or(""), "获取验证码");

    screen->codeField->setText(kSms);
    screen->pwdField->setText("newpass1");
    // In UIKit, text set from code sends no editing-changed event, so the handler is called by
    // hand to bring the done button up to date with the new texts.
    screen->textChanged(screen->pwdField);
    tap(screen->doneBtn);
    ASSERT_TRUE(runUntil([&] { return findViewByText("登录密码修改成功") != nullptr; }));
    EXPECT_EQ(server.requests("/user/setPassword").back().field("verify_code"), kSms);
    EXPECT_EQ(UserDefaultTool::shareInstance()->getHistoryAccounts(),
              (Json{{"account", "13800138000"}, {"countryValue", "+86"}}));

    // Mode 0's back: "不要离开" stays, "确定离开" pops.
    auto setting = make<SetPasswordViewController>();
    // No mode is given here, so the test rests on action being 0 by default.
    nav->pushViewController(setting, false);
    settle();
    screenBack();
    runUntilIdle();
    // Back must raise exactly one alert and leave the screen where it is until a button is chosen.
    ASSERT_EQ(shownAlerts().size(), 1u);
    EXPECT_EQ(shownAlerts().front()->title, "确定离开“设置支付密码”?");
    ASSERT_TRUE(pressAlertButton("不要离开"));
    settle();
    EXPECT_EQ(top<SetPasswordViewController>(), setting);
    // The first alert was dismissed by staying, so back has to ask again before the screen can be
    // left.
    screenBack();
    runUntilIdle();
    ASSERT_TRUE(pressAlertButton("确定离开"));
    settle();
    EXPECT_NE(top<SetPasswordViewController>(), setting);
}

}  // namespace
