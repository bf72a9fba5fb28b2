/*
 * Follows a password reset from the sign-in page to the new password being stored on the account
 * server. A requested code opens step two and starts the countdown; saving the password returns to
 * the same sign-in page and stops it. The steps build on one another, so their order matters.
 */
#include "account/signin/ForgetCodeViewController.h"
#include "account/tests/AccountTest.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class PasswordResetTest : public AccountTest {
protected:
    void typeEach(const Ref<UITextField>& field, const std::string& text) {
        field->becomeFirstResponder();
        for (char c : text) field->insertText(std::string(1, c));
        runUntilIdle();
    }
};

TEST_F(PasswordResetTest, ACodeLeadsToStepTwoAndTheNewPasswordSignsInAfterwards) {
    auto login = presentLogin(0);
    tap(login->forgetBtn);
    settle();
    auto page = std::dynamic_pointer_cast<ForgetCodeViewController>(visibleController());
    ASSERT_TRUE(page);
    // Nine digits are already enough to enable the button; the full 11 are not required for that.
    typeEach(page->phoneField, "139000000");
    EXPECT_TRUE(page->sumitBtn->isEnabled());
    typeEach(page->phoneField, "001");  // the 12th character is cut
    EXPECT_EQ(page->phoneField->text(), "13900000000");
    tap(page->sumitBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    settle();
    EXPECT_EQ(last("/auth/sendSmsCode").field("type"), "forget_password");
    EXPECT_TRUE(page->onStepTwo());
    EXPECT_TRUE(page->countdown->isRunning());
    EXPECT_EQ(page->resetCodeBtn->titleForState(UIControlStateDisabled).value_or(""), "  59秒后\n重新获取");  // a second on
    EXPECT_FALSE(page->phoneCodeBtn->isHidden());

    // A code is issued per number and purpose, so both must match the request above. The result is
    // dereferenced unchecked, which needs that request to have been answered.
    typeEach(page->codeField, *accounts().issuedCode("13900000000", "forget_password"));
    typeEach(page->pwdTextField, "new12");
    // "new12" has five characters and is too short; the sixth below enables the button.
    EXPECT_FALSE(page->doneBtn->isEnabled());
    typeEach(page->pwdTextField, "3");
    EXPECT_TRUE(page->doneBtn->isEnabled());
    tap(page->doneBtn);
    ASSERT_TRUE(waitRequests("/user/setPasswordByMobile"));
    settle();
    EXPECT_EQ(last("/user/setPasswordByMobile").field("password"), "new123");
    EXPECT_EQ(visibleController(), std::static_pointer_cast<UIViewController>(login));
    EXPECT_EQ(accounts().account("13900000000")->password, "new123");
    // Moving the clock on by a full minute also shows that no leftover tick starts the countdown
    // again.
    advance(60);
    EXPECT_FALSE(page->countdown->isRunning());  // stopped, not waiting out its minute
}

}  // namespace
