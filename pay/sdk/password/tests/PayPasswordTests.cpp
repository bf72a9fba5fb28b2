#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/alert/VXPAlertViewController.h"
#include "pay/sdk/alert/VXPAlertViewStack.h"
#include "pay/sdk/flow/VXPViewControllerManager.h"
#include "pay/sdk/password/VXPPasswordView.h"
#include "pay/sdk/password/VXPPasswordWrapper.h"
#include "pay/sdk/password/VXPPayPswInputView.h"
#include "pay/sdk/password/VXPPwdInputCodeViewController.h"
#include "pay/sdk/password/VXPPwdSettingViewController.h"
#include "pay/sdk/password/VXPPwdVerifyViewController.h"
#include "pay/sdk/testing/PayServiceTest.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "sandbox/api/money/PayCashierRoutes.h"

namespace {

class PayPasswordTest : public PayServiceTest {
protected:
    void SetUp() override {
        PayServiceTest::SetUp();
        root = make<UIViewController>();
        navigation = make<UINavigationController>(root);
        mainWindow = showWindow(navigation);
    }
    // Types into whatever field has the focus, one character at a time, as the keyboard does.
    static void typeInto(const Ref<UITextField>& field, const std::string& text) {
        for (char c : text) field->insertText(std::string(1, c));
    }
    static long dots(const Ref<VXPPasswordView>& view) {
        long filled = 0;
        for (const auto& cell : view->passwordIndicatorArrary)
            if (auto dot = cell->viewWithTag(1000); dot && dot->backgroundColor()) {
                CGFloat r = 0, g = 0, b = 0, a = 0;
                if (dot->backgroundColor()->getRed(&r, &g, &b, &a) && a > 0) ++filled;
            }
        return filled;
    }
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    Ref<UIWindow> mainWindow;
};

// The six-dot field hands the password over each time it reaches six digits, and no more digits.
TEST_F(PayPasswordTest, TheSixDotFieldReportsAtExactlySixDigitsEachTime) {
    auto view = make<VXPPasswordView>(CGRect{{0, 0}, {300, 35}});
    root->view()->addSubview(view);
    std::vector<std::string> reported;
    view->setCompleteHandle([&](const std::string& password) { reported.push_back(password); });
    ASSERT_TRUE(view->becomeFirstResponder());
    struct Step {
        const char* act;
        const char* text;
        long dots;
        size_t reports;
    } steps[] = {
        {"type", "12345", 5, 0}, {"type", "6", 6, 1}, {"type", "7", 6, 1}, {"delete", "", 5, 1}, {"type", "9", 6, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.act) + " " + step.text);
        if (std::string(step.act) == "type") typeInto(view->textField, step.text);
        else view->textField->deleteBackward();
        EXPECT_EQ(long(view->textField->text().size()), step.dots);
        EXPECT_EQ(dots(view), step.dots);
        EXPECT_EQ(reported.size(), step.reports);
    }
    EXPECT_EQ(reported, (std::vector<std::string>{"123456", "123459"}));
}

// The six boxes show each digit where it was typed; the full entry is reported while the hidden
// field keeps five, and a string longer than the boxes shows nothing.
TEST_F(PayPasswordTest, TheBoxRowReportsTheFullEntryAndKeepsOneLess) {
    auto input = make<VXPPayPswInputView>(CGRect{{0, 0}, {300, 44}});
    root->view()->addSubview(input);
    std::vector<std::string> changes, finished;
    input->setChangeBlock([&](const std::string& text) { changes.push_back(text); });
    input->setFinishBlock([&](const std::string& text) { finished.push_back(text); });
    input->setInputNum(6);
    ASSERT_EQ(input->textFieldArray.size(), 6u);
    ASSERT_TRUE(input->passcodeTextField->isFirstResponder());
    typeInto(input->passcodeTextField, "135792");
    EXPECT_EQ(finished, (std::vector<std::string>{"135792"}));
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(input->passcodeTextField->text(), "13579");
    EXPECT_EQ(input->textFieldArray[5]->text(), "2");
    EXPECT_EQ(input->textFieldArray[0]->text(), "1");
    input->resetInput();
    for (const auto& box : input->textFieldArray) EXPECT_EQ(box->text(), "");
    input->setString("1234567");
    runUntilIdle();
    for (const auto& box : input->textFieldArray) EXPECT_EQ(box->text(), "");
    input->setString("42");
    runUntilIdle();
    EXPECT_EQ(input->textFieldArray[1]->text(), "2");
}

// Empty codes and passwords never leave the client; the code is checked first.
TEST_F(PayPasswordTest, EmptyCodesAndPasswordsAreRefusedWithoutARequest) {
    registerUser("42", "tok-42");
    struct Case {
        const char* name;
        std::function<void(VXPPasswordWrapper::Result)> call;
        const char* reason;
    } cases[] = {
        {"check, no code", [](auto r) { VXPPasswordWrapper::verifyMobileCode("", r); }, "验证码不能为空"},
        {"save, nothing", [](auto r) { VXPPasswordWrapper::setPayPwd("", "", r); }, "验证码不能为空"},
        {"save, no password", [](auto r) { VXPPasswordWrapper::setPayPwd("", "246810", r); }, "密码不能为空"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<VXPError> heard;
        bool called = false;
        c.call([&](const Ref<VXPError>& error) { called = true, heard = error; });
        ASSERT_TRUE(called);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->code, VXPErrorCodeParameter);
        EXPECT_EQ(heard->reason, c.reason);
    }
    runUntilIdle();
    EXPECT_TRUE(server.requests(path("auth/mobileVerify")).empty());
    EXPECT_TRUE(server.requests(path("pay/setPayPassword")).empty());
}

// The whole set-password flow on the pay service: the code sent and checked, "下一步" from four
// characters, two different entries start over, two equal ones save the password and the pages go.
TEST_F(PayPasswordTest, SettingThePayPasswordProvesThePhoneAndSavesTwoEqualEntries) {
    registerUser("42", "tok-42");
    auto below = make<UIViewController>();
    navigation->pushViewController(below, false);
    ASSERT_TRUE(VXPViewControllerManager::toPwdSettingViewWithNavi(navigation));
    advance(1);
    auto page = cast<VXPPwdSettingViewController>(navigation->topViewController());
    ASSERT_TRUE(page);
    // The pay login's mobile, masked.
    ASSERT_TRUE(runUntil([&] { return page->phoneLabel()->text() == "138****000"; }));
    EXPECT_TRUE(findViewByText("为了您的资金安全，需要先验证手机号"));

    ASSERT_TRUE(tap(page->timeButton()));
    ASSERT_TRUE(runUntil([&] { return !pay.cashier().smsCodes("tok-42").empty(); }));
    // The count-down starts on the reply, which a loaded machine brings after the run loop idles.
    ASSERT_TRUE(runUntil([&] { return !page->timeButton()->isEnabled(); }));
    runUntilIdle();
    const std::string code = pay.cashier().smsCodes("tok-42").back();

    auto field = page->codeCell()->textField();
    ASSERT_TRUE(tap(field));
    auto next = page->footerView()->button;
    for (size_t typed = 1; typed <= code.size(); ++typed) {
        field->insertText(code.substr(typed - 1, 1));
        EXPECT_EQ(next->isEnabled(), typed >= 4) << typed;
    }
    field->deleteBackward();
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_FALSE(next->isEnabled());
    typeInto(field, code.substr(3));
    ASSERT_TRUE(next->isEnabled());
    ASSERT_TRUE(tap(next));
    ASSERT_TRUE(runUntil([&] { return cast<VXPPwdInputCodeViewController>(navigation->topViewController()) != nullptr; }));
    advance(1);
    auto input = cast<VXPPwdInputCodeViewController>(navigation->topViewController());
    auto hidden = input->passwordInputView()->passcodeTextField;

    typeInto(hidden, "111111");
    EXPECT_EQ(input->tipLabel()->text(), "请确认平台支付密码");
    typeInto(hidden, "222222");
    EXPECT_EQ(input->tipLabel()->text(), "请设置平台支付密码，用于支付验证");
    EXPECT_TRUE(findViewByText("密码不一致，请重新输入"));
    EXPECT_TRUE(server.requests(path("pay/setPayPassword")).empty());
    advance(3);

    EXPECT_FALSE(VXPAccountManager::shareInstance()->hasPayPwd);
    typeInto(hidden, "314159");
    typeInto(hidden, "314159");
    EXPECT_EQ(hidden->text(), "");
    ASSERT_TRUE(runUntil([&] { return VXPAccountManager::shareInstance()->hasPayPwd; }));
    advance(1);
    EXPECT_TRUE(pay.cashier().hasPayPassword("tok-42"));
    const auto sent = server.requests(path("pay/setPayPassword")).back();
    EXPECT_EQ(sent.field("sms_code"), code);
    EXPECT_EQ(sent.field("pay_password"), "314159");
    // Pushed by the navigator: the page and the one above it pop back to the screen below.
    EXPECT_EQ(navigation->topViewController(), below);
}

// The facade's page reports to its closure: back is 1 and stays, a saved password is 0.
TEST_F(PayPasswordTest, TheFacadesSetPasswordPageReportsToItsClosure) {
    std::vector<long> types;
    auto report = [&](long type, const Ref<VXPError>&, const std::optional<std::string>&) { types.push_back(type); };
    EXPECT_FALSE(VOVevUze::setPwdViewControllerWithCallback(report));
    EXPECT_EQ(types, (std::vector<long>{1}));
    types.clear();
    registerUser("42", "tok-42");
    auto page = VOVevUze::setPwdViewControllerWithCallback(report);
    ASSERT_TRUE(page);
    navigation->pushViewController(page, false);
    advance(1);
    tapBack();
    advance(1);
    EXPECT_EQ(types, (std::vector<long>{1}));
    EXPECT_EQ(navigation->topViewController(), page);
}

// Alerts on one stack: only the top one shows; closing it brings the one below back; the last
// one takes its window down and the app's window is key again; dismissAll drops the rest.
TEST_F(PayPasswordTest, PayAlertsStackAndTheLastOneTakesItsWindowDown) {
    auto alertWindows = [&] {
        long shown = 0;
        for (const auto& w : windows())
            if (w.level == UIWindowLevelAlert && !w.window->isHidden()) ++shown;
        return shown;
    };
    auto first = VXPAlertViewController::showAlertWithTitle("第一个", "一", {"好"});
    auto second = VXPAlertViewController::showAlertWithTitle("第二个", "二", {"取消", "确定"});
    advance(0.5);
    EXPECT_EQ(alertWindows(), 1);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->view()->superview());
    EXPECT_TRUE(findViewByText("第二个"));
    EXPECT_FALSE(findViewByText("第一个"));
    EXPECT_EQ(mainWindow->tintAdjustmentMode, UIViewTintAdjustmentModeDimmed);

    ASSERT_TRUE(tap(second->buttons[1]));
    advance(0.5);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(findViewByText("第一个"));
    EXPECT_EQ(VXPAlertViewStack::sharedInstance()->alertViews.size(), 1u);
    ASSERT_TRUE(tap(first->closeBtn));
    advance(0.5);
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    EXPECT_EQ(alertWindows(), 0);
    EXPECT_TRUE(mainWindow->isKeyWindow());
    EXPECT_EQ(mainWindow->tintAdjustmentMode, UIViewTintAdjustmentModeAutomatic);

    VXPAlertViewController::dismissAll();  // nothing open: nothing happens
    for (const char* title : {"甲", "乙", "丙"}) VXPAlertViewController::showAlertWithTitle(title, "…", {"好"});
    advance(0.5);
    VXPAlertViewController::dismissAll();
    runUntilIdle();
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    EXPECT_EQ(alertWindows(), 0);
    EXPECT_TRUE(mainWindow->isKeyWindow());
}

// The keyboard lifts the card: it stays centred in the space above the keyboard.
TEST_F(PayPasswordTest, TheKeyboardLiftsTheAlertCard) {
    auto content = make<UIView>(CGRect{{0, 0}, {260, 60}});
    auto alert = VXPAlertViewController::showAlertWithTitle("请输入支付密码", content);
    advance(0.5);
    const CGFloat screen = alert->view()->bounds().size.height;
    auto centre = [&] { return alert->alertView->frame().origin.y + alert->alertView->frame().size.height / 2; };
    EXPECT_NEAR(centre(), (screen - 10) / 2, 1);
    NSNotificationCenter::defaultCenter()->postNotificationName(
        UIKeyboardWillShowNotification, nullptr, Json{{UIKeyboardFrameEndUserInfoKey, Json::array({0, screen - 216, 320, 216})}});
    advance(0.5);
    EXPECT_NEAR(centre(), (screen - 216) / 2, 1);
    NSNotificationCenter::defaultCenter()->postNotificationName(UIKeyboardWillHideNotification, nullptr, Json::object());
    advance(0.5);
    EXPECT_NEAR(centre(), screen / 2, 1);
    VXPAlertViewController::dismissAll();
    runUntilIdle();
}

// The password entry in its alert: the password and the alert go to the caller and the field is
// empty again; "忘记密码?" closes the alerts first and opens the set-password page.
TEST_F(PayPasswordTest, ThePasswordEntryHandsOverThePasswordAndForgetsIt) {
    registerUser("42", "tok-42");
    bool calledWithout = false;
    VXPViewControllerManager::toVerifyPwdViewWithNavi(
        nullptr, [&](const std::optional<std::string>& p, const Ref<VXPAlertViewController>& a) { calledWithout = !p && !a; });
    EXPECT_TRUE(calledWithout);

    std::optional<std::string> password;
    Ref<VXPAlertViewController> holder;
    VXPViewControllerManager::toVerifyPwdViewWithNavi(
        navigation, [&](const std::optional<std::string>& p, const Ref<VXPAlertViewController>& a) { password = p, holder = a; });
    advance(0.5);
    ASSERT_TRUE(findViewByText("请输入支付密码"));
    auto entry = findViewOfClass<VXPPasswordView>();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->textField->isFirstResponder());
    typeInto(entry->textField, "314159");
    EXPECT_EQ(password, "314159");
    ASSERT_TRUE(holder);
    EXPECT_EQ(entry->textField->text(), "");
    EXPECT_EQ(dots(entry), 0);

    ASSERT_TRUE(tapText("忘记密码?"));
    advance(1);
    EXPECT_TRUE(VXPAlertViewStack::sharedInstance()->alertViews.empty());
    EXPECT_TRUE(cast<VXPPwdSettingViewController>(navigation->topViewController()));
    holder = nullptr;
}

// The verify prompt is as high as its content: the 35-point password row, 20 points and the
// 20-point "忘记密码?" under it; the alert gives it that height.
TEST_F(PayPasswordTest, TheVerifyPromptIsAsHighAsItsContent) {
    registerUser("42", "tok-42");
    auto verify = make<VXPPwdVerifyViewController>([](const std::string&, const Ref<VXPPwdVerifyViewController>&) {}, navigation);
    EXPECT_DOUBLE_EQ(verify->viewHeight(), 35 + 20 + 20);
    VXPViewControllerManager::toVerifyPwdViewWithNavi(
        navigation, [](const std::optional<std::string>&, const Ref<VXPAlertViewController>&) {});
    advance(0.5);
    layout();
    auto entry = findViewOfClass<VXPPasswordView>();
    ASSERT_TRUE(entry);
    auto forget = findViewByText("忘记密码?");
    ASSERT_TRUE(forget);
    forget = forget->superview();  // the button around its title
    const CGRect row = entry->convertRectToView(entry->bounds(), nullptr);
    const CGRect button = forget->convertRectToView(forget->bounds(), nullptr);
    EXPECT_DOUBLE_EQ(row.size.height, 35);
    EXPECT_DOUBLE_EQ(button.origin.y - CGRectGetMaxY(row), 20);
    EXPECT_DOUBLE_EQ(button.size.height, 20);
    VXPAlertViewController::dismissAll();
    advance(1);
}

}  // namespace
