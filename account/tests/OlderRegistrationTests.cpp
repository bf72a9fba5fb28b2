/*
 * Walks the older registration page from the sign-in page through its two steps against scripted
 * replies. A reply with code 1 opens step two, and a finished sign-up closes the presented stack;
 * a number already registered leads back to sign-in instead. Each reply is routed before the tap
 * that asks for it, and a later route for the same path replaces the earlier one. Waiting for a
 * request does not mean the page has handled the reply, so the tests settle before they look.
 */
#include "account/signup/RegisterViewController.h"
#include "account/tests/AccountTest.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class OlderRegistrationTest : public AccountTest {
protected:
    // The sign-in page with the older registration page pushed from its "注册".
    Ref<RegisterViewController> openFromSignIn(Ref<NewLoginViewController>& login) {
        login = presentLogin(0);
        login->turnRegister(nullptr);
        settle();
        auto page = std::dynamic_pointer_cast<RegisterViewController>(visibleController());
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is only
        // noted here and the caller asserts on the result again.
        EXPECT_TRUE(page);
        return page;
    }
    // Sends one byte per insertion, so the text must be ASCII; a second call continues the text
    // already in the field.
    void typeEach(const Ref<UITextField>& field, const std::string& text) {
        field->becomeFirstResponder();
        for (char c : text) field->insertText(std::string(1, c));
        runUntilIdle();
    }
};

TEST_F(OlderRegistrationTest, StepTwoFollowsOnlyASentCodeAndTheSignUpClosesTheSignInStack) {
    Ref<NewLoginViewController> login;
    auto page = openFromSignIn(login);
    ASSERT_TRUE(page);
    typeEach(page->phoneField, "136000000011");  // the 12th character is cut
    EXPECT_EQ(page->phoneField->text(), "13600000001");
    // The terms start ticked: the first tap takes the submit button away and the second gives it
    // back.
    tap(page->checkBtn);
    EXPECT_FALSE(page->sumitBtn->isEnabled());
    tap(page->checkBtn);
    EXPECT_TRUE(page->sumitBtn->isEnabled());

    server.routeJSON("POST", "/auth/sendSmsCode", R"({"code":0,"message":"发送太频繁","result":{}})");
    tap(page->sumitBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    settle(2);
    EXPECT_FALSE(page->onStepTwo());

    server.routeJSON("POST", "/auth/sendSmsCode", R"({"code":1,"message":"验证码已发送","result":{"registerd":false}})");
    tap(page->sumitBtn);
    // The count covers the whole test, so 2 includes the refused request above.
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", 2));
    EXPECT_EQ(last("/auth/sendSmsCode").field("voice"), "0");
    settle(2);
    EXPECT_TRUE(page->onStepTwo());
    EXPECT_FALSE(page->phoneCodeBtn->isHidden());
    EXPECT_EQ(page->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "60秒后重新发送");
    advance(1);
    // The title changes its wording after the first tick, not just its number, so the two strings
    // differ on purpose in these checks.
    EXPECT_EQ(page->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "59秒后重新获取");

    // Set from code, which sends no change notification; the password typed next is what drives
    // doneBtn here.
    page->codeField->setText("123456");
    typeEach(page->pwdTextField, "abc12");
    EXPECT_FALSE(page->doneBtn->isEnabled());
    // Five characters leave the button off and the sixth, making "abc123", turns it on.
    typeEach(page->pwdTextField, "3");
    EXPECT_TRUE(page->doneBtn->isEnabled());
    server.routeJSON(
        "POST", "/auth/signupStudent",
        R"({"code":1,"message":"","result":{"auth_token":"user-3001-1","im_token":"im","user":{"number":"3001","name":"新同学"}}})");
    tap(page->doneBtn);
    ASSERT_TRUE(waitRequests("/auth/signupStudent"));
    settle();
    auto signup = last("/auth/signupStudent");
    // The user chose a password, so none is to be generated and the typed one is sent along.
    EXPECT_EQ(signup.field("auto_gen_pwd"), "0");
    EXPECT_EQ(signup.field("password"), "abc123");
    EXPECT_FALSE(presented());
    // The closure given to the sign-in page runs once, although the sign-up ended on a page pushed
    // above it.
    EXPECT_EQ(dismissRuns, 1);
    EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "3001");
}

TEST_F(OlderRegistrationTest, AKnownNumberGoesBackToSignInFilledIn) {
    Ref<NewLoginViewController> login;
    auto page = openFromSignIn(login);
    ASSERT_TRUE(page);
    server.routeJSON("POST", "/auth/sendSmsCode", R"({"code":1006,"message":"已注册","result":{}})");
    typeEach(page->phoneField, "13900000000");
    tap(page->sumitBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    ASSERT_TRUE(page->shownAlert && page->shownAlert->isVisible());
    tap(page->shownAlert->buttonAtIndex(1));  // 前去登录
    settle();
    // The same sign-in object must be back on top, not a new one. The cast gives both sides one
    // pointer type to compare.
    EXPECT_EQ(visibleController(), std::static_pointer_cast<UIViewController>(login));
    EXPECT_EQ(login->inputView->accountTxt->text(), "13900000000");
    EXPECT_EQ(login->inputView->countryPhoneLabel->text(), "+86");
    EXPECT_TRUE(login->inputView->codeTxt->text().empty());
}

}  // namespace
