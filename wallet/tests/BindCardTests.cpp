// Binding a withdrawal card: from the withdrawal page's card row, unbinding the old card, then
// +添加银行卡 through the bank choice, the card number, the card form with its city picker and
// SMS code, to a withdrawal with the new card that ends on the wallet; the number's grouping and
// cursor, the form's kinds, focus rules and refusals, the city picker's sections.
#include <gtest/gtest.h>

#include "network/api/APIClient+Account.h"
#include "network/api/APIClient+Pay.h"
#include "platform/render/driver/ScriptDriver.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/hud/LoadFailedView.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/bank/BankNoticePopView.h"
#include "wallet/bindcard/BindingBankCardViewController.h"
#include "wallet/bindcard/SelectBankCityViewController.h"
#include "wallet/bindcard/SelectedAddBankCardViewController.h"
#include "wallet/bindcard/TheExtractionOfCashViewController.h"
#include "wallet/password/SetPasswordViewController.h"
#include "wallet/tests/WalletSandboxTest.h"
#include "wallet/withdraw/BindingCardViewController.h"
#include "wallet/withdraw/EncashmentSuccessViewController.h"
#include "wallet/withdraw/EncashmentViewController.h"

namespace {

constexpr const char* kSms = "246810";
constexpr const char* kPassword = "135790";

class BindCardTest : public WalletSandboxTest {
protected:
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
        signInWithMobile();
    }
    // The notice pop-up on show, in its own window: the confirm form, or the one of that text.
    Ref<BankNoticePopView> shownNotice(const std::string& text = "") const {
        for (const auto& info : windows())
            for (const auto& notice : findViewsOfClass<BankNoticePopView>(info.window))
                if (text.empty() ? notice->sureButton != nullptr : notice->textLabel->text() == text) return notice;
        return nullptr;
    }
    // Its one button once it is in place, and the closing animation run out.
    void closeNotice(const std::string& text) {
        auto notice = shownNotice(text);
        ASSERT_TRUE(notice) << text;
        settle();  // shown in full
        tap(notice->closeButton);
        settle();
        advance(2);
        runUntilIdle();
        EXPECT_FALSE(shownNotice(text)) << text;
    }
    // The student's pay password set and the sample's bound card unbound, as the sandbox does it.
    void unbindTheSampleCard() {
        int replies = 0;
        const auto counted = [&replies](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
            replies += r->code == ResponseCodeSuccess;
        };
        const auto failed = [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {};
        APIClient::networkSetPayPwdWithPwd(kPassword, kSms, counted, failed);
        ASSERT_TRUE(runUntil([&] { return replies == 1; }));
        APIClient::networkUnBindCardWithPwd(kPassword, counted, failed);
        ASSERT_TRUE(runUntil([&] { return replies == 2; }));
    }
    // A card form of the given kind, pushed as the card number screen pushes it.
    Ref<TheExtractionOfCashViewController> pushForm(int64_t type, bool passport, const std::string& bank = "CCB") {
        auto form = make<TheExtractionOfCashViewController>();
        form->type = type;
        form->isPasstPord = passport;
        form->studentName = type == 0 ? "" : "王思远";
        form->idNumber = type == 0 ? "" : (passport ? "E12345678" : "110101200801011234");
        form->bankName = "建设银行";
        form->bankCardNumber = "6217001234567890";
        form->code = bank;
        nav->pushViewController(form, false);
        settle();
        return form;
    }
    // The picker from the form's city row: 浙江 opened, 杭州 chosen.
    void chooseHangzhou(const Ref<TheExtractionOfCashViewController>& form) {
        tap(form->cityBtn);
        settle();
        auto picker = top<SelectBankCityViewController>();
        ASSERT_TRUE(picker);
        ASSERT_TRUE(runUntil([&] { return !picker->provinceList.empty(); }));
        settle();
        ASSERT_TRUE(tapText("浙江"));
        settle();
        ASSERT_TRUE(tapText("\t杭州"));
        settle();
        ASSERT_EQ(top<TheExtractionOfCashViewController>(), form);
    }
};

// The user's road: 提现 → the bound card → 解除绑定 by the pay password → +添加银行卡 → 建设银行 →
// the number → the form (verified, the bank checks by SMS) → 浙江 杭州 → phone and code → 绑定 →
// 确定 → a withdrawal with the new card, the binding steps gone; it is submitted and 完成 lands
// on the wallet, which now holds the new card.
TEST_F(BindCardTest, ACardBoundFromTheWithdrawalPageIsWithdrawnTo) {
    bool set = false;
    APIClient::networkSetPayPwdWithPwd(
        kPassword, kSms,
        [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) { set = r->code == ResponseCodeSuccess; },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
    ASSERT_TRUE(runUntil([&] { return set; }));
    UserDefaultTool::shareInstance()->setIsHavePayPwd(true);

    VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_wallet");
    auto wallet = top<MyAccountViewController>();
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(runUntil([&] { return !wallet->resultDic.empty(); }));
    settle();
    ASSERT_TRUE(tapThrough<EncashmentViewController>("提现"));
    auto cards = tapThrough<BindingCardViewController>("招商银行 尾号5678");
    ASSERT_TRUE(cards);
    auto enter = tapThrough<SetPasswordViewController>("解除绑定");
    ASSERT_TRUE(enter);
    typeEach(enter->pwdField, kPassword);
    tap(enter->doneBtn);
    ASSERT_TRUE(runUntilOnTheClock([&] { return top<BindingCardViewController>() == cards && !cards->isBound(); }));
    settle();

    auto banks = tapThrough<SelectedAddBankCardViewController>("+添加银行卡");
    ASSERT_TRUE(banks);
    ASSERT_TRUE(runUntil([&] { return !banks->bankCardListArray.empty(); }));
    settle();
    EXPECT_TRUE(findViewByText("为保护你的资金安全，提现、充值只支持储蓄卡"));
    EXPECT_TRUE(banks->is_pass_verify);
    EXPECT_EQ(banks->name, "王思远");
    auto number = tapThrough<BindingBankCardViewController>("建设银行");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->type, 1);
    EXPECT_TRUE(number->isPayFast);
    EXPECT_TRUE(findViewByText("王思远"));
    EXPECT_EQ(number->bankCardField->placeholder.value_or(""), "建设银行储蓄卡卡号");
    EXPECT_TRUE(number->bankCardField->isFirstResponder());
    typeEach(number->bankCardField, "6217001");
    EXPECT_FALSE(number->nextBtn->isEnabled()) << "seven digits";
    typeEach(number->bankCardField, "234567890");
    EXPECT_EQ(number->bankCardField->text(), "6217 0012 3456 7890");
    EXPECT_TRUE(number->nextBtn->isEnabled());

    auto form = tapThrough<TheExtractionOfCashViewController>("下一步");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->type, 1) << "verified, and the bank checks by SMS";
    EXPECT_EQ(form->bankCardNumber, "6217001234567890");
    EXPECT_TRUE(findViewByText("6217 0012 3456 7890"));
    EXPECT_TRUE(findViewByText("1101**********1234"));
    ASSERT_TRUE(form->phoneField);
    chooseHangzhou(form);
    EXPECT_EQ(form->cityField->text(), "浙江_杭州");
    EXPECT_EQ(form->cityRegion, "11_1101");
    EXPECT_FALSE(form->bindBtn->isEnabled());
    typeEach(form->phoneField, "13800138000");
    ASSERT_TRUE(form->codeBtn->isEnabled());
    tap(form->codeBtn);
    ASSERT_TRUE(runUntil([&] { return !form->orderId.empty(); }));
    EXPECT_TRUE(form->countdown->isRunning());
    typeEach(form->codeField, kSms);
    ASSERT_TRUE(form->bindBtn->isEnabled());
    tap(form->bindBtn);
    settle();
    auto confirm = shownNotice();
    ASSERT_TRUE(confirm && confirm->sureButton) << "the 0.01-yuan notice asks first";
    tap(confirm->sureButton);
    ASSERT_TRUE(runUntil([&] { return top<EncashmentViewController>() != nullptr; }));
    settle();
    const auto bind = server.requests("/account/addBank").back();
    const std::pair<const char*, std::string> sent[] = {{"owner_name", "王思远"},
                                                        {"mobile", "13800138000"},
                                                        {"id_number", "110101200801011234"},
                                                        {"card_num", "6217001234567890"},
                                                        {"bank_no", "CCB"},
                                                        {"region", "11_1101"},
                                                        {"sms_code", kSms},
                                                        {"id", form->orderId}};
    for (const auto& [field, value] : sent) EXPECT_EQ(bind.field(field), value) << field;
    auto encash = top<EncashmentViewController>();
    ASSERT_TRUE(encash->card);
    EXPECT_FALSE(encash->card->card_id.value_or("").empty());
    EXPECT_TRUE(findViewByText("建设银行 尾号7890"));
    const auto stack = navigationStackClassNames();
    for (const char* gone : {"BindingCardViewController", "BindingBankCardViewController", "TheExtractionOfCashViewController"})
        EXPECT_EQ(std::count(stack.begin(), stack.end(), gone), 0) << gone;

    advance(2);  // the success toast goes
    typeEach(encash->numberField, "100");
    tap(encash->nextBtn);
    settle();
    auto password = top<SetPasswordViewController>();
    ASSERT_TRUE(password);
    typeEach(password->pwdField, kPassword);
    tap(password->doneBtn);
    ASSERT_TRUE(runUntilOnTheClock([&] { return top<EncashmentSuccessViewController>() != nullptr; }));
    EXPECT_EQ(server.requests("/account/createDrawCash").back().field("card_id"), *encash->card->card_id);
    settle();
    ASSERT_TRUE(tapText("完成"));
    ASSERT_TRUE(runUntil([&] { return top<MyAccountViewController>() == wallet; }));
    ASSERT_TRUE(runUntil([&] { return wallet->card && wallet->card->bank_name.value_or("") == "建设银行"; }));
}

// The number keeps digits only, grouped in fours, the cursor where the student typed; a 21st
// digit is refused whole.
TEST_F(BindCardTest, TheCardNumberKeepsItsDigitsInGroupsAndTheCursor) {
    struct Case {
        const char* text;
        unsigned long cursor;
        const char* shown;
        unsigned long shownCursor;
        bool refused;
    } cases[] = {
        {"62170012", 8, "6217 0012", 9, false},
        {"6217-0012 a34", 13, "6217 0012 34", 12, false},
        {"6217 00129", 10, "6217 0012 9", 11, false},  // typed at the end of a group
        {"6217 0X012", 6, "6217 0012", 6, false},      // a letter typed before the cursor goes
        {"621 0012", 3, "6210 012", 3, false},         // a deleted digit regroups, cursor stays
        {"银行6217", 2, "6217", 0, false},
        {"62170012345678901234", 20, "6217 0012 3456 7890 1234", 24, false},
        {"621700123456789012345", 21, "", 0, true},
    };
    for (const auto& c : cases) {
        const auto g = BindingBankCardViewController::groupedCardNumber(c.text, c.cursor);
        EXPECT_EQ(g.refused, c.refused) << c.text;
        if (c.refused) continue;
        EXPECT_EQ(g.text, c.shown) << c.text;
        EXPECT_EQ(g.cursor, c.shownCursor) << c.text;
    }

    auto number = make<BindingBankCardViewController>();
    number->bankName = "工商银行";
    nav->pushViewController(number, false);
    settle();
    EXPECT_FALSE(findViewByText("姓名:")) << "no name row for an unverified student";
    tap(number->nextBtn);
    EXPECT_EQ(top<BindingBankCardViewController>(), number) << "disabled while empty";
    typeEach(number->bankCardField, "62170012345678901234");
    typeEach(number->bankCardField, "5");
    EXPECT_EQ(number->bankCardField->text(), "6217 0012 3456 7890 1234") << "the 21st digit is refused";
    for (int i = 0; i < 11; ++i) number->bankCardField->deleteBackward();
    runUntilIdle();
    EXPECT_EQ(number->bankCardField->text(), "6217 0012 3");
    EXPECT_TRUE(number->nextBtn->isEnabled());
    number->bankCardField->deleteBackward();
    number->bankCardField->deleteBackward();
    runUntilIdle();
    EXPECT_EQ(number->bankCardField->text(), "6217 001");
    EXPECT_FALSE(number->nextBtn->isEnabled()) << "seven digits again";
}

// The bank choice reads the verification: an unverified student gets type 0 whatever the bank;
// a verified one type 1 for a quick-pay bank and 2 for another.
TEST_F(BindCardTest, TheFormsKindFollowsTheVerificationAndTheBank) {
    struct Case {
        bool verified;
        const char* bank;
        int64_t type;
    } cases[] = {{true, "工商银行", 1}, {true, "农业银行", 2}, {true, "中国银行", 2}, {false, "工商银行", 0}};
    for (const auto& c : cases) {
        server.route("POST", "/account/bankList", [&c](const SandboxRequest&) {
            return SandboxReply::json(
                Json{{"code", 1},
                     {"result",
                      {{"account_bank_list",
                        {{{"name", "工商银行"}, {"code", "ICBC"}, {"pay_fast", "1"}},
                         {{"name", "农业银行"}, {"code", "ABC"}, {"pay_fast", "0"}},
                         {{"name", "中国银行"}, {"code", "BOC"}}}},
                       {"account_bank_additional",
                        {{"name", "王思远"}, {"is_pass_verify", c.verified}, {"id_number", "110101200801011234"}}}}}}
                    .dump());
        });
        auto banks = make<SelectedAddBankCardViewController>();
        nav->pushViewController(banks, false);
        ASSERT_TRUE(runUntil([&] { return banks->bankCardListArray.size() == 3; }));
        settle();
        auto number = tapThrough<BindingBankCardViewController>(c.bank);
        ASSERT_TRUE(number) << c.bank;
        typeEach(number->bankCardField, "6217001234567890");
        auto form = tapThrough<TheExtractionOfCashViewController>("下一步");
        ASSERT_TRUE(form) << c.bank;
        EXPECT_EQ(form->type, c.type) << c.bank << " verified " << c.verified;
        EXPECT_EQ(form->phoneField != nullptr, c.type != 2) << c.bank;
        nav->popToRootViewControllerAnimated(false);
        settle();
    }
}

// Type 2: no phone box, the verified notice, a city alone enables 绑定, and the binding goes
// without mobile, sms_code and id. A passport's number shows its first and last character.
TEST_F(BindCardTest, AVerifiedCardWithoutSmsBindsByTheCityAlone) {
    EXPECT_EQ(TheExtractionOfCashViewController::maskedIdNumber("110101200801011234", false), "1101**********1234");
    EXPECT_EQ(TheExtractionOfCashViewController::maskedIdNumber("E12345678", true), "E*******8");
    EXPECT_EQ(TheExtractionOfCashViewController::maskedIdNumber("12345678", false), "12345678");
    EXPECT_EQ(TheExtractionOfCashViewController::maskedIdNumber("AB", true), "AB");

    auto passport = pushForm(1, true);
    EXPECT_FALSE(passport->phoneField) << "a passport has no SMS step";
    EXPECT_TRUE(findViewByText("护照"));
    EXPECT_TRUE(findViewByText("E*******8"));
    nav->popToRootViewControllerAnimated(false);
    settle();

    unbindTheSampleCard();
    auto form = pushForm(2, false, "ABC");
    EXPECT_FALSE(form->phoneField);
    EXPECT_TRUE(findViewByText("您已通过实名认证，请确认与当前银行卡户主姓名一致"));
    EXPECT_FALSE(form->bindBtn->isEnabled());
    chooseHangzhou(form);
    ASSERT_TRUE(form->bindBtn->isEnabled());
    tap(form->bindBtn);
    settle();
    auto confirm = shownNotice();
    ASSERT_TRUE(confirm);
    tap(confirm->sureButton);
    ASSERT_TRUE(runUntil([&] { return top<EncashmentViewController>() != nullptr; }));
    const auto bind = server.requests("/account/addBank").back();
    for (const char* absent : {"mobile", "sms_code", "id"}) EXPECT_FALSE(sentField(bind, absent)) << absent;
    EXPECT_EQ(bind.field("owner_name"), "王思远");
}

// Type 0: the focus refusals in their order, the caps (a seventh code digit cut and the keyboard
// down), a code before any SMS leaves 绑定 off, a refused SMS shows the server's message and
// frees the button, a refused binding keeps the form.
TEST_F(BindCardTest, AnUnverifiedFormChecksItsFieldsInOrder) {
    unbindTheSampleCard();
    auto form = pushForm(0, false);
    ASSERT_TRUE(form->nameField && form->idField && form->phoneField);
    EXPECT_TRUE(findViewByText("请填写银行预留信息"));
    const auto refused = [&](const Ref<UITextField>& field, const std::string& toast) {
        field->becomeFirstResponder();
        runUntilIdle();
        EXPECT_FALSE(field->isFirstResponder()) << toast;
        EXPECT_TRUE(findViewByText(toast)) << toast;
        advance(3);
        runUntilIdle();
    };
    refused(form->idField, "姓名不能为空！");
    form->nameField->becomeFirstResponder();
    form->nameField->insertText("王思远");
    runUntilIdle();
    refused(form->phoneField, "身份证号码不能为空！");
    typeEach(form->idField, "1101012008010112345678");
    EXPECT_EQ(form->idField->text(), "110101200801011234") << "eighteen characters";
    refused(form->phoneField, "开户行地区不能为空！");
    chooseHangzhou(form);
    refused(form->codeField, "电话号码不能为空！");
    typeEach(form->phoneField, "13800138000");
    typeEach(form->codeField, "1234567");
    EXPECT_EQ(form->codeField->text(), "123456");
    EXPECT_FALSE(form->codeField->isFirstResponder()) << "the cut ends the editing";
    EXPECT_FALSE(form->bindBtn->isEnabled()) << "no SMS sent yet";

    form->bankCardNumber = "6217";
    tap(form->codeBtn);
    ASSERT_TRUE(runUntil([&] { return shownNotice("银行卡号有误，请核对后重试") != nullptr; }));
    auto notice = shownNotice("银行卡号有误，请核对后重试");
    EXPECT_TRUE(form->codeBtn->isEnabled());
    closeNotice("银行卡号有误，请核对后重试");

    form->bankCardNumber = "6217001234567890";
    tap(form->codeBtn);
    ASSERT_TRUE(runUntil([&] { return !form->orderId.empty(); }));
    // The countdown: 60 down to 1, the button back after 60 seconds.
    EXPECT_EQ(form->codeBtn->titleForState(UIControlStateDisabled).value_or(""), "  60秒后\n重新获取");
    for (int tick = 0; tick < 59; ++tick) advance(1);
    runUntilIdle();
    EXPECT_FALSE(form->codeBtn->isEnabled());
    EXPECT_EQ(form->codeBtn->titleForState(UIControlStateDisabled).value_or(""), "  1秒后\n重新获取");
    advance(1);
    runUntilIdle();
    EXPECT_TRUE(form->codeBtn->isEnabled());
    form->codeField->setText("");
    typeEach(form->codeField, "111111");
    ASSERT_TRUE(form->bindBtn->isEnabled());
    tap(form->bindBtn);
    settle();
    ASSERT_TRUE(shownNotice());
    tap(shownNotice()->sureButton);
    ASSERT_TRUE(runUntil([&] { return shownNotice("短信验证码错误") != nullptr; })) << "the server's message";
    closeNotice("短信验证码错误");
    EXPECT_EQ(top<TheExtractionOfCashViewController>(), form);
    EXPECT_EQ(form->nameField->text(), "王思远");
}

// The picker: a province opens and closes on its header, a city is reported once and closes the
// picker once; a failed list shows the failed view.
TEST_F(BindCardTest, TheCityPickerOpensProvincesAndReportsOnce) {
    struct Listener : NSObject, SelectBankCityDelegate {
        int told = 0;
        std::string province;
        long index = -1;
        void selectedCityName(const Ref<ProvinceModel>& p, long i) override {
            ++told;
            province = p->name.value_or("");
            index = i;
        }
    };
    auto listener = make<Listener>();
    auto picker = make<SelectBankCityViewController>();
    picker->setDelegate(listener);
    nav->pushViewController(picker, false);
    ASSERT_TRUE(runUntil([&] { return !picker->provinceList.empty(); }));
    settle();
    const long zhejiang = 2;
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(zhejiang), 0);
    ASSERT_TRUE(tapText("浙江"));
    settle();
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(zhejiang), 3);
    ASSERT_TRUE(tapText("浙江"));
    settle();
    EXPECT_EQ(picker->tableView->numberOfRowsInSection(zhejiang), 0) << "a second tap collapses it";
    ASSERT_TRUE(tapText("浙江"));
    settle();
    ASSERT_TRUE(tapText("\t宁波"));
    settle();
    EXPECT_EQ(listener->told, 1);
    EXPECT_EQ(listener->province, "浙江");
    EXPECT_EQ(listener->index, 1);
    EXPECT_EQ(nav->topViewController(), root);

    server.route("POST", "/area/getProvinceList", [](const SandboxRequest&) {
        return SandboxReply{500, "text/plain", "down", {}};
    });
    auto failing = make<SelectBankCityViewController>();
    nav->pushViewController(failing, false);
    ASSERT_TRUE(runUntil([&] { return findViewOfClass<LoadFailedView>(failing->view()) != nullptr; }));
}

}  // namespace
