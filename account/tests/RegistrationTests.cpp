/*
 * Tests the newer registration page, from the code request to the invite code page that follows a
 * sign-up. It also covers a number that is already registered, the captcha shown after too many
 * requests, and leaving the page. The account routes answer as a working server would, so a typed
 * code must be the one issued for that number and purpose. Requests are awaited first and the
 * pages checked after the run loop has had time to handle the reply.
 */
#include "account/signin/AccountSession.h"
#include "account/signup/InviteCodeViewController.h"
#include "account/signup/NewRegisterViewController.h"
#include "account/tests/AccountTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"

namespace {

class RegistrationTest : public AccountTest {
protected:
    Ref<NewRegisterViewController> presentRegister() { return present(make<NewRegisterViewController>()); }
    // Does not wait for the request; callers do that themselves before they read the issued code.
    void askCode(const Ref<NewRegisterViewController>& page, const std::string& phone) {
        type(page->inputView->accountTxt, phone);
        tap(page->inputView->resetCodeBtn);
    }
    int logins = 0;
};

TEST_F(RegistrationTest, ASignUpStoresTheNewAccountAndHandsOverToTheInviteCode) {
    auto page = presentRegister();
    int announced = 0;
    // The block captures a local counter by reference, so the observer has to be removed before
    // the test returns. With no queue given it runs at once, on the posting thread.
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(kAppLoginInNotification, nullptr, nullptr,
                                                                           [&](const NSNotification&) { ++announced; });
    askCode(page, "13600000000");
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    auto ask = last("/auth/sendSmsCode");
    EXPECT_EQ(ask.field("type"), "register");
    EXPECT_EQ(ask.field("voice"), "0");
    EXPECT_TRUE(page->inputView->isCounting());

    // The code exists only after the request has been answered, hence the wait above before it is
    // read.
    type(page->inputView->codeTxt, *accounts().issuedCode("13600000000", "register"));
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/auth/signupStudent"));
    settle();
    // This form has no password field, so the server is asked to generate one.
    EXPECT_EQ(last("/auth/signupStudent").field("auto_gen_pwd"), "1");
    // The login is announced once, already at sign-up, and does not wait for the invite code page
    // to be finished.
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(store()->isAnonymous());
    EXPECT_EQ(visibleControllerClassName(), "InviteCodeViewController");
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());

    // Spaces alone are refused here; a code is trimmed; success closes the stack.
    auto invite = std::dynamic_pointer_cast<InviteCodeViewController>(visibleController());
    ASSERT_TRUE(invite);
    type(invite->textField, "  \t ");
    tap(invite->sureButton);
    EXPECT_TRUE(findViewByText("请填写邀请码"));
    // Spaces and a tab trim to nothing, so the page refuses them itself and sends no request.
    EXPECT_TRUE(server.requests("/student_center/useInviteCode").empty());
    advance(3);
    invite->textField->setText(" QV2026\t");
    invite->textFieldShouldReturn(invite->textField);  // the return key sends as "确定" does
    ASSERT_TRUE(waitRequests("/student_center/useInviteCode"));
    EXPECT_EQ(last("/student_center/useInviteCode").field("code"), "QV2026");
    // The reply reaches the main queue a moment after the request ends.
    EXPECT_TRUE(runUntil([&] {
        settle(0.2);
        return !presented();
    }));
}

TEST_F(RegistrationTest, ARefusedInviteCodeStaysAndSkipClosesOrOpensTheActivity) {
    struct Case {
        bool activity;
    } cases[] = {{false}, {true}};
    for (auto& c : cases) {
        Json result{{"auth_token", "t"}, {"user", {{"number", "1001"}}}};
        // The activity in the sign-up result decides what skipping does: with one a web page
        // opens, without one the stack closes.
        if (c.activity) result["login_activity"] = {{"url", "http://m.quorvel.com/new"}, {"title", "新人"}};
        auto page = presentRegister();
        auto invite = make<InviteCodeViewController>();
        invite->setResultDic(result);
        // The page is pushed on a presented stack, so that skipping has something to close.
        page->navigationController()->pushViewController(invite, false);
        settle();
        invite->textField->setText("NOPE");
        // The second pass finds the first pass's request still counted, so the wait is for one
        // more than before.
        const size_t before = server.requests("/student_center/useInviteCode").size();
        tap(invite->sureButton);
        ASSERT_TRUE(waitRequests("/student_center/useInviteCode", before + 1));
        settle();
        EXPECT_EQ(visibleControllerClassName(), "InviteCodeViewController");
        tap(invite->skipButton);
        settle();
        if (c.activity) {
            EXPECT_EQ(visibleControllerClassName(), "BaseWebViewController");
            // The activity page stays open inside the presented stack. The test closes it here, so
            // both cases end with nothing presented.
            AccountSession::dismissStack(visibleController(), nullptr);
            settle();
        }
        EXPECT_FALSE(presented());
    }
}

TEST_F(RegistrationTest, AKnownNumberOffersADirectLoginThatComparesTheUser) {
    // The store holds user 1002 while the demo number belongs to 1001. The direct login notices
    // the difference and runs the clean-up once.
    store()->fillInfoToken("old", std::nullopt, false, Json{{"number", "1002"}});
    auto page = presentRegister();
    askCode(page, AccountRoutes::kDemoMobile);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    type(page->inputView->codeTxt, AccountRoutes::kDemoCode);
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/auth/signupStudent"));
    runUntilIdle();
    ASSERT_TRUE(page->shownAlert && page->shownAlert->isVisible());
    EXPECT_TRUE(findViewByText("该手机号已被注册，是否直接登录？"));
    tap(page->shownAlert->buttonAtIndex(1));  // 直接登录
    settle();
    EXPECT_EQ(cleanRuns, 1);
    EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "1001");
    EXPECT_FALSE(presented());
    EXPECT_EQ(dismissRuns, 1);
}

TEST_F(RegistrationTest, CaptchaRowsOfThePlainFormAndTheVoiceRepeat) {
    auto page = presentRegister();
    type(page->inputView->accountTxt, "13600000009");
    // The handler is called directly because a tapped code button stays off until its countdown
    // ends. These requests use up the number allowed without a captcha.
    for (int i = 0; i < AccountRoutes::kRequestsBeforeCaptcha; ++i) page->resetCodeBtnPressed();
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", AccountRoutes::kRequestsBeforeCaptcha));
    // A voice request answered 1007 is repeated as a voice request without the confirmation.
    page->captcha->voice = 1;
    // One request over the allowance, so the answer is the captcha instead of a call.
    page->getCodeByPhoneCall();
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", AccountRoutes::kRequestsBeforeCaptcha + 1));
    ASSERT_TRUE(page->captcha->isVisible());
    EXPECT_TRUE(findViewByText("获取短信验证码过于频繁"));
    // The picture is loaded separately. Its text can be looked up only after the server has made
    // one, so the test waits for the image first.
    ASSERT_TRUE(runUntil([&] { return page->captcha->imageCodeView->codeImageView->image() != nullptr; }));
    // Nobody is signed in, so the captcha is filed under the anonymous token.
    type(page->captcha->imageCodeView->popCodeTextField, *accounts().captchaText(kAnonymousToken));
    tap(page->captcha->vxAlertVC->buttonAtIndex(1));
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", AccountRoutes::kRequestsBeforeCaptcha + 2));
    auto again = last("/auth/sendSmsCode");
    // The repeat must stay a voice request; falling back to 0 would send a text message instead.
    EXPECT_EQ(again.field("voice"), "1");
    EXPECT_EQ(again.field("captcha").size(), 4u);
    EXPECT_FALSE(page->captcha->isVisible());
    EXPECT_TRUE(findViewByText("电话拨打中，请注意接听哦！"));
}

TEST_F(RegistrationTest, BackAlwaysAsksAndGivingUpDismissesWithoutTheClosure) {
    auto page = presentRegister();
    // Nothing has been typed yet, and the page still asks before it closes.
    page->backAction(nullptr);
    ASSERT_TRUE(page->shownAlert && page->shownAlert->isVisible());
    tap(page->shownAlert->buttonAtIndex(1));  // 继续注册
    EXPECT_TRUE(presented());
    page->backAction(nullptr);
    tap(page->shownAlert->buttonAtIndex(0));  // 放弃
    settle();
    EXPECT_FALSE(presented());
    // Giving up closes the page but does not run the closure, which in these tests runs only after
    // a login.
    EXPECT_EQ(dismissRuns, 0);
}

}  // namespace
