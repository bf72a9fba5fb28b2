/*
 * Covers binding a phone number after a social sign-in that has no account yet. The fixture
 * scripts the share SDK's answer, signs in through WeChat or Weibo and lands on the binding page,
 * where a code is requested and sent back. A known number goes to the binding request and a new
 * one to the sign-up request; both tests of success expect the stack to close and its closure to
 * run once.
 */
#include "account/signin/NewInputPhoneNumberViewController.h"
#include "account/tests/AccountTest.h"
#include "platform/sdk/share/ShareSDK.h"

namespace {

class PhoneBindingTest : public AccountTest {
protected:
    // A social sign-in answered 4002, landing on the binding page.
    Ref<NewInputPhoneNumberViewController> bindingFor(long platform, const std::string& openid) {
        auto credential = make<ShareCredential>();
        credential->uid = openid;
        credential->token = "tok-" + openid;
        // Credential and outcome are queued before the login action, which uses them as soon as it
        // asks the SDK.
        ShareSDK::shared()->setNextCredential(platform, credential);
        ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
        auto login = presentLogin(0);
        if (platform == SharePlatformTypeWechatFriend) login->wechatLogin(nullptr);
        else login->sinaLogin(nullptr);
        EXPECT_TRUE(waitRequests("/sns/login"));
        settle();
        auto page = std::dynamic_pointer_cast<NewInputPhoneNumberViewController>(visibleController());
        EXPECT_TRUE(page);
        return page;
    }
    void askCode(const Ref<NewInputPhoneNumberViewController>& page, const std::string& phone) {
        type(page->inputView->accountTxt, phone);
        // Counting first lets the wait below look for one more request, however many came before.
        size_t before = server.requests("/auth/sendSmsCode").size();
        tap(page->inputView->resetCodeBtn);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitRequests("/auth/sendSmsCode", before + 1));
    }
};

TEST_F(PhoneBindingTest, AKnownNumberIsBoundOnTheSecureBaseAndSignsIn) {
    // Leaves user 1001 in the store, so signing in as 1002 later counts as a change of user.
    store()->fillInfoToken("old", std::nullopt, false, Json{{"number", "1001"}});
    auto page = bindingFor(SharePlatformTypeSinaWeibo, "weibo-7");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->snsType, "sina");
    askCode(page, "13900000000");
    EXPECT_EQ(last("/auth/sendSmsCode").field("type"), "bind");
    EXPECT_EQ(last("/auth/sendSmsCode").field("voice"), "0");
    // The reply to the code request sets this value: 1 here for a known number, 2 in the test with
    // a new one.
    EXPECT_EQ(page->type, 1);
    std::string code = *accounts().issuedCode("13900000000", "bind");
    type(page->inputView->codeTxt, code);
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/sns/binding"));
    settle();
    auto r = last("/sns/binding");
    EXPECT_EQ(hostOf(r), "localhost");
    EXPECT_EQ(r.field("openid"), "weibo-7");
    // The code is sent as a number, so leading zeros are lost: "0421" would go out as "421". The
    // expected value takes the same route.
    EXPECT_EQ(r.field("verifycode"), std::to_string(std::stol(code)));
    // The Weibo credential carries only a uid and a token, and no unionid field is sent.
    EXPECT_FALSE(has(r, "unionid"));
    EXPECT_EQ(cleanRuns, 1);  // 1001 was stored, 1002 signs in
    EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "1002");
    EXPECT_FALSE(presented());
    EXPECT_EQ(dismissRuns, 1);
    EXPECT_EQ(accounts().account("13900000000")->sns.at("sina"), "weibo-7");
}

TEST_F(PhoneBindingTest, ANumberBoundToAnotherAccountOfTheKindIsExplained) {
    auto page = bindingFor(SharePlatformTypeWechatFriend, "wx-other");
    ASSERT_TRUE(page);
    // The demo account already has a different WeChat identity, so binding "wx-other" to it is
    // refused.
    askCode(page, AccountRoutes::kDemoMobile);
    type(page->inputView->codeTxt, AccountRoutes::kDemoCode);
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/sns/binding"));
    runUntilIdle();
    ASSERT_TRUE(page->shownAlert && page->shownAlert->isVisible());
    EXPECT_EQ(page->shownAlert->title, "该手机号已绑定其他微信账号");
    tap(page->shownAlert->buttonAtIndex(0));  // 知道了
    // Closing the alert also ends the countdown, so a code for another number can be asked for at
    // once.
    EXPECT_FALSE(page->inputView->isCounting());
    EXPECT_TRUE(store()->isAnonymous());
}

TEST_F(PhoneBindingTest, ANewNumberSignsUpAndLeavingAsksFirst) {
    auto page = bindingFor(SharePlatformTypeSinaWeibo, "weibo-new");
    ASSERT_TRUE(page);
    type(page->inputView->accountTxt, "1");
    tap(page->inputView->resetCodeBtn);  // disabled: fewer than 7 characters
    // The handler is called directly because the disabled button ignores the tap; this reaches the
    // handler's own check of the number.
    page->sumitBtnPressed();             // and one character fails the check
    runUntilIdle();
    EXPECT_TRUE(findViewByText("请输入正确的手机号"));
    EXPECT_TRUE(server.requests("/auth/sendSmsCode").empty());
    // askCode adds to the field, so a leftover "1" would make the number 113500000000.
    page->inputView->accountTxt->setText("");

    askCode(page, "13500000000");
    EXPECT_EQ(page->type, 2);
    type(page->inputView->codeTxt, *accounts().issuedCode("13500000000", "bind"));
    page->backAction(nullptr);
    ASSERT_TRUE(page->shownAlert && page->shownAlert->isVisible());
    EXPECT_TRUE(findViewByText("您已授权新浪微博账号登录，确定放弃并返回？"));
    // Staying keeps the typed number and code, so the next tap can carry on with the sign-up.
    tap(page->shownAlert->buttonAtIndex(1));  // 留在这里
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/sns/signup"));
    settle();
    auto r = last("/sns/signup");
    EXPECT_EQ(hostOf(r), "localhost");
    // Neither field carries a value in the sign-up request, even though a code was typed on the
    // page.
    EXPECT_EQ(r.field("code"), "");
    EXPECT_EQ(r.field("password"), "");
    EXPECT_FALSE(store()->isAnonymous());
    EXPECT_EQ(dismissRuns, 1);
}

}  // namespace
