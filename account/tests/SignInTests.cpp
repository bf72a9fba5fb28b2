/*
 * Drives the sign-in page through its own fields and buttons against the fixture's server, then
 * checks the requests that arrived, the stored user and whether the page is still presented. Two
 * fixture counters carry much of the result: dismissRuns for the closure handed over at
 * presentation, cleanRuns for the clearing of a previous user. Order matters inside a test:
 * waitRequests proves that a request arrived, and settle usually follows before the effects of its
 * reply are checked. The cases cover password, SMS and voice codes, the captcha step, a login
 * activity and the analytics events.
 */
#include <fstream>
#include <iterator>

#include "account/signin/AccountSession.h"
#include "account/codes/ImageCodePopView.h"
#include "account/tests/AccountTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "ui/base/ScreenKeys.h"

namespace {

class SignInTest : public AccountTest {
protected:
    // The defaults file as written on disk.
    std::string defaultsText() {
        // Written out first, because the text is read from disk: values still held in memory would
        // be missing, and a search for a leaked password would look at an older file.
        NSUserDefaults::standardUserDefaults()->synchronize();
        std::ifstream in(NSUserDefaults::standardUserDefaults()->filePath());
        // The empty braces make the end-of-stream iterator, so the whole file is copied; a file
        // that cannot be opened gives an empty string.
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    // Polls until the captcha picture has loaded, moving time on by 0.1 before each look. A
    // picture that never arrives makes the wait fail and returns false, so callers assert on the
    // result.
    bool pictureShown(const Ref<NewLoginViewController>& page) {
        return runUntil([&] {
            advance(0.1);
            return page->captcha->imageCodeView->codeImageView->image() != nullptr;
        });
    }
    // Both fields are emptied first because the page can open with a remembered account and
    // password already filled in, and typing would then add to them. Returns straight after the
    // tap, so the caller has to wait for /auth/login itself.
    void signInWithPassword(const Ref<NewLoginViewController>& page, const std::string& phone, const std::string& pw) {
        page->inputView->accountTxt->setText("");
        page->inputView->codeTxt->setText("");
        type(page->inputView->accountTxt, phone);
        type(page->inputView->codeTxt, pw);
        tap(page->inputView->sureButton);
    }
};

TEST_F(SignInTest, ThePresenterOpensTheRegisteredPageThroughTheBaseScreen) {
    presenter()->loginAction([this] { ++dismissRuns; });
    settle();
    ASSERT_EQ(visibleControllerClassName(), "NewLoginViewController");
    auto nav = visibleNavigationController();
    ASSERT_TRUE(nav);
    // The page sits in a navigation controller, so it can push further pages, but the bar itself
    // stays hidden.
    EXPECT_TRUE(nav->isNavigationBarHidden());
}

TEST_F(SignInTest, ThePresentersModeOpensTheRegisteredPageInThatMode) {
    const struct {
        int loginType;
        const char* title;
    } cases[] = {{0, "账户密码登录"}, {1, "短信验证登录"}};
    for (const auto& c : cases) {
        // The mode travels in the arguments to the page's loginType, and the title follows from
        // it: 1 must arrive as 1 and show 短信验证登录.
        presenter()->loginAction([] {}, ScreenArgs::LoginFields{.loginType = c.loginType});
        settle();
        auto nav = visibleNavigationController();
        ASSERT_TRUE(nav) << c.loginType;
        auto page = std::dynamic_pointer_cast<NewLoginViewController>(nav->viewControllers().front());
        ASSERT_TRUE(page) << c.loginType;
        EXPECT_EQ(page->loginType, c.loginType);
        EXPECT_EQ(page->titleLabel->text(), c.title);
        // Closed without animation and settled, so that the next mode is opened with nothing left
        // presented from this pass.
        presenter()->dismissViewControllerAnimated(false, nullptr);
        settle();
    }
}

TEST_F(SignInTest, PasswordSignInStoresAnnouncesWhilePresentedThenDismissesAndRunsTheClosureOnce) {
    auto page = presentLogin(0);
    EXPECT_EQ(page->titleLabel->text(), "账户密码登录");
    std::vector<std::pair<std::string, bool>> seen;  // user number, page still presented
    // The observer records presented() at the moment of the announcement. Checking after settle
    // would show only the final state and could not tell whether the page was still up when
    // listeners were told.
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        kAppLoginInNotification, nullptr, nullptr, [&](const NSNotification&) {
            auto user = store()->getUserInfoDic();
            // A missing user is recorded as an empty number, which fails the comparison with 1001
            // below instead of dereferencing null.
            seen.push_back({user ? user->number.value_or("") : "", presented()});
        });

    signInWithPassword(page, AccountRoutes::kDemoMobile, "abc123");
    ASSERT_TRUE(waitRequests("/auth/login"));
    settle();

    auto request = last("/auth/login");
    EXPECT_EQ(hostOf(request), "localhost");  // the secure base
    EXPECT_EQ(request.field("usertype"), "2");
    // Asserted, not just expected, since the next lines index seen[0]; it also proves that the
    // announcement came once.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "1001");
    EXPECT_TRUE(seen[0].second);
    EXPECT_FALSE(presented());
    EXPECT_EQ(dismissRuns, 1);
    EXPECT_FALSE(store()->isAnonymous());
    // Looks the stored token up on the server's side, which shows that it is the token issued to
    // user 1001 and not just some non-empty text.
    EXPECT_EQ(accounts().userOfToken(store()->getAuth_token().value_or("")), "1001");
    EXPECT_EQ(cleanRuns, 0);  // nobody was signed in before
    // The block holds a reference to the local seen, so it must be gone before the test returns,
    // or a later sign-in announcement would write to a dead vector.
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());

    // The remembered account: in the defaults without its password, the password in the keychain.
    Json history = NSUserDefaults::standardUserDefaults()->objectForKey("historyAccounts");
    EXPECT_EQ(jsonText(history, "account"), AccountRoutes::kDemoMobile);
    EXPECT_FALSE(jsonHas(history, "passwd"));
    // Searches the raw file as well as the history entry, so the password would also be found
    // under another key.
    EXPECT_EQ(defaultsText().find("abc123"), std::string::npos);
    // The second presentation proves the round trip: account and password come back from their
    // separate stores, and the button is enabled without any typing.
    auto again = presentLogin(0);
    EXPECT_EQ(again->inputView->accountTxt->text(), AccountRoutes::kDemoMobile);
    EXPECT_EQ(again->inputView->codeTxt->text(), "abc123");
    EXPECT_TRUE(again->inputView->sureButton->isEnabled());
}

TEST_F(SignInTest, ARefusedPasswordKeepsThePageAndTheClosure) {
    auto page = presentLogin(0);
    signInWithPassword(page, AccountRoutes::kDemoMobile, "wrong1");
    ASSERT_TRUE(waitRequests("/auth/login"));
    runUntilIdle();
    EXPECT_TRUE(findViewByText("账号或密码错误"));
    // Settling after the message has been seen gives a mistaken dismissal time to show up before
    // the page and the closure are checked.
    settle();
    EXPECT_TRUE(presented());
    EXPECT_EQ(dismissRuns, 0);
    EXPECT_TRUE(store()->isAnonymous());
}

TEST_F(SignInTest, BackingOutNeverRunsTheClosureAndDropsTheRegistrationHandOff) {
    // Seeds the phone number that registration leaves for the sign-in page; backing out has to
    // remove it, or a later visit would still find it.
    NSUserDefaults::standardUserDefaults()->setObject(Json{{"account", "139"}}, kRegisterPhoneumberKey);
    auto page = presentLogin(0);
    page->backAction(nullptr);
    settle();
    EXPECT_FALSE(presented());
    EXPECT_EQ(dismissRuns, 0);
    EXPECT_TRUE(NSUserDefaults::standardUserDefaults()->objectForKey(kRegisterPhoneumberKey).is_null());
}

// The stored number is compared with the one that signs in, always 1001 here: a stored 1002
// differs and is cleared once, while a stored 1001 matches and cleanRuns stays 0.
TEST_F(SignInTest, AnotherUserClearsThePreviousOneTheSameUserKeepsIt) {
    struct Case {
        const char* stored;
        int clears;
    } cases[] = {{"1002", 1}, {"1001", 0}};
    for (auto& c : cases) {
        // The counter belongs to the fixture, so without the reset the first pass's 1 would be
        // carried into the second.
        cleanRuns = 0;
        store()->fillInfoToken("old", std::nullopt, false, Json{{"number", c.stored}, {"name", "x"}});
        auto page = presentLogin(0);
        signInWithPassword(page, AccountRoutes::kDemoMobile, "abc123");
        size_t before = server.requests("/auth/login").size();
        ASSERT_TRUE(waitRequests("/auth/login", before));
        settle();
        EXPECT_EQ(cleanRuns, c.clears) << c.stored;
        EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "1001");
    }
}

TEST_F(SignInTest, ALoginActivityOpensInsideTheStackAndHoldsTheClosure) {
    accounts().setLoginActivity(server.baseURL() + "/activity", "新人礼包");
    auto page = presentLogin(0);
    signInWithPassword(page, AccountRoutes::kDemoMobile, "abc123");
    ASSERT_TRUE(waitRequests("/auth/login"));
    settle();
    EXPECT_TRUE(presented());
    // The web page is pushed on top of the login page in the same stack. The presentation
    // therefore goes on, which is why the closure has not run yet although the sign-in succeeded.
    EXPECT_EQ(navigationStackClassNames(), (std::vector<std::string>{"NewLoginViewController", "BaseWebViewController"}));
    auto web = std::dynamic_pointer_cast<BaseWebViewController>(visibleController());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->url().value_or(""), server.baseURL() + "/activity");
    EXPECT_EQ(dismissRuns, 0);
}

// Modes 1 and 2 show the same buttons, voice code but no forgotten password, and differ in their
// titles; mode 0 is the reverse. The table says shown, so isHidden is negated in the checks.
TEST_F(SignInTest, ModesFollowTheLoginType) {
    struct Case {
        int loginType;
        const char* title;
        bool voiceShown, forgetShown;
    } cases[] = {{0, "账户密码登录", false, true}, {1, "短信验证登录", true, false}, {2, "账号密码登入", true, false}};
    for (auto& c : cases) {
        auto page = presentLogin(c.loginType);
        EXPECT_EQ(page->titleLabel->text(), c.title) << c.loginType;
        EXPECT_EQ(!page->voiceCodeBtn->isHidden(), c.voiceShown) << c.loginType;
        EXPECT_EQ(!page->forgetBtn->isHidden(), c.forgetShown) << c.loginType;
        page->backAction(nullptr);
        settle();
    }
}

TEST_F(SignInTest, SmsCodeSignInAsksForACodeCountsDownAndSignsInOnTheSecureBase) {
    auto page = presentLogin(1);
    type(page->inputView->accountTxt, AccountRoutes::kDemoMobile);
    tap(page->inputView->resetCodeBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    auto ask = last("/auth/sendSmsCode");
    EXPECT_EQ(ask.field("type"), "login");
    // A text message is asked for with voice 2; the voice test below expects 1 for a call.
    EXPECT_EQ(ask.field("voice"), "2");
    EXPECT_FALSE(has(ask, "captcha"));
    // Asking for a code sets isRegister, and that flag picks the route of the next tap: true goes
    // to /auth/loginBySMS, false to /auth/signupStudent, as the next test shows.
    EXPECT_TRUE(page->isRegister);
    EXPECT_TRUE(page->inputView->isCounting());

    // The optional is dereferenced directly, which relies on the wait above: the server has a code
    // for this number only once the request has reached it.
    type(page->inputView->codeTxt, *accounts().issuedCode(AccountRoutes::kDemoMobile, "login"));
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/auth/loginBySMS"));
    settle();
    auto login = last("/auth/loginBySMS");
    EXPECT_EQ(hostOf(login), "localhost");
    EXPECT_EQ(login.field("code"), AccountRoutes::kDemoCode);
    EXPECT_EQ(dismissRuns, 1);
    EXPECT_TRUE(server.requests("/auth/signupStudent").empty());
}

TEST_F(SignInTest, ACodeSignInWithoutACodeRequestSignsUpAndAKnownNumberStillSignsIn) {
    // The code was asked for on another page: this page's isRegister is still NO.
    auto page = presentLogin(1);
    type(page->inputView->accountTxt, AccountRoutes::kDemoMobile);
    tap(page->inputView->resetCodeBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    // Reset by hand after the request, because asking for the code has just set it. The request
    // itself is still needed so that the server has a code to accept.
    page->isRegister = false;
    type(page->inputView->codeTxt, AccountRoutes::kDemoCode);
    tap(page->inputView->sureButton);
    ASSERT_TRUE(waitRequests("/auth/signupStudent"));
    settle();
    auto signup = last("/auth/signupStudent");
    // The sign-up carries no password of its own; this field goes in its place.
    EXPECT_EQ(signup.field("auto_gen_pwd"), "1");
    EXPECT_FALSE(has(signup, "password"));
    EXPECT_EQ(dismissRuns, 1);  // 1006 carries the login too
    EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "1001");
}

TEST_F(SignInTest, AVoiceCodeIsConfirmedFirstAndStartsNoCountdown) {
    auto page = presentLogin(1);
    type(page->inputView->accountTxt, AccountRoutes::kDemoMobile);
    ASSERT_TRUE(page->voiceCodeBtn->isEnabled());
    tap(page->voiceCodeBtn);
    ASSERT_TRUE(page->voiceAlert && page->voiceAlert->isVisible());
    EXPECT_TRUE(server.requests("/auth/sendSmsCode").empty());
    // Button 1 confirms. Until it is tapped no request may leave, which the empty list above
    // checks.
    tap(page->voiceAlert->buttonAtIndex(1));
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    EXPECT_EQ(last("/auth/sendSmsCode").field("voice"), "1");
    EXPECT_FALSE(page->inputView->isCounting());
    // With no countdown running, the voice button is usable again straight away.
    EXPECT_TRUE(page->voiceCodeBtn->isEnabled());
    EXPECT_TRUE(findViewByText("电话拨打中，请注意接听哦！"));
}

TEST_F(SignInTest, TheCaptchaStepAsksSendsItsTextOnceAndClosesOnSuccess) {
    auto page = presentLogin(1);
    type(page->inputView->accountTxt, "13700000000");
    // Calls the method instead of tapping, so the repeats do not depend on the button being
    // enabled while a countdown runs. The server answers this many requests before it wants a
    // captcha.
    for (int i = 0; i < AccountRoutes::kRequestsBeforeCaptcha; ++i) page->requestServerGetMessageCode(2);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", AccountRoutes::kRequestsBeforeCaptcha));
    EXPECT_FALSE(page->captcha->vxAlertVC->isVisible());

    page->requestServerGetMessageCode(2);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", AccountRoutes::kRequestsBeforeCaptcha + 1));
    ASSERT_TRUE(page->captcha->vxAlertVC->isVisible());
    ASSERT_TRUE(waitRequests("/captcha"));
    // The picture is tied to the stored token, escaped in the query and kept out of the log.
    auto picture = last("/captcha");
    EXPECT_EQ(picture.field("auth_token"), kAnonymousToken);
    // The query must hold the token's + / = & as %2B %2F %3D %26. A raw & would end the parameter
    // early and a raw + could be read as a space, so the server would look up another token.
    EXPECT_NE(ImageCodePopView::captchaURL().find("anon%2B%2F%3D%261"), std::string::npos);
    EXPECT_EQ(ImageCodePopView::redactedCaptchaURL().find("anon"), std::string::npos);
    ASSERT_TRUE(pictureShown(page));
    EXPECT_DOUBLE_EQ(page->captcha->imageCodeView->codeImageView->image()->size().width, 60);

    // An empty entry sends nothing and keeps the alert.
    size_t asked = server.requests("/auth/sendSmsCode").size();
    tap(page->captcha->vxAlertVC->buttonAtIndex(1));
    EXPECT_TRUE(page->captcha->vxAlertVC->isVisible());
    EXPECT_TRUE(findViewByText("请输入正确图形验证码"));
    // The condition is never true, so this runs for the full 0.2 and gives a wrongly sent request
    // time to arrive before the count is compared.
    runUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.requests("/auth/sendSmsCode").size(), asked);

    advance(3.5);                     // the toast has gone
    ASSERT_TRUE(pictureShown(page));  // the latest picture: its digits are the ones the server keeps
    type(page->captcha->imageCodeView->popCodeTextField, *accounts().captchaText(kAnonymousToken));
    tap(page->captcha->vxAlertVC->buttonAtIndex(1));
    // Counts are totals for the whole test: with N free requests, asked is N + 1, the captcha
    // answer makes N + 2 and the final plain request N + 3.
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", asked + 1));
    EXPECT_EQ(last("/auth/sendSmsCode").field("captcha").size(), 4u);
    EXPECT_FALSE(page->captcha->vxAlertVC->isVisible());
    EXPECT_TRUE(page->inputView->isCounting());
    // The text is dropped once used. Otherwise the request below would send the old captcha again.
    EXPECT_TRUE(page->captcha->imageCode.empty());

    page->requestServerGetMessageCode(2);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode", asked + 2));
    EXPECT_FALSE(has(last("/auth/sendSmsCode"), "captcha"));
}

TEST_F(SignInTest, CancellingTheCaptchaGivesTheButtonsBack) {
    auto page = presentLogin(1);
    type(page->inputView->accountTxt, "13700000001");
    // One at a time: a code-1 reply handled after the 1007 one would close the alert again.
    for (int i = 1; i <= AccountRoutes::kRequestsBeforeCaptcha + 1; ++i) {
        page->requestServerGetMessageCode(2);
        ASSERT_TRUE(waitRequests("/auth/sendSmsCode", static_cast<size_t>(i)));
    }
    ASSERT_TRUE(page->captcha->vxAlertVC->isVisible());
    // Filled in directly so that cancelling has something to clear; a leftover would go out with
    // the next code request.
    page->captcha->imageCode = "12";
    tap(page->captcha->vxAlertVC->buttonAtIndex(0));
    EXPECT_FALSE(page->captcha->vxAlertVC->isVisible());
    EXPECT_TRUE(page->captcha->imageCode.empty());
    EXPECT_TRUE(page->voiceCodeBtn->isEnabled());
    EXPECT_FALSE(page->inputView->isCounting());
    EXPECT_TRUE(page->inputView->resetCodeBtn->isEnabled());
}

TEST_F(SignInTest, AnalyticsNameTheModeSwitchesAndRegistration) {
    auto page = presentLogin(0);
    tap(page->messageCodeBtn);
    settle();
    EXPECT_EQ(page->loginTypeStr, "code");
    EXPECT_FALSE(page->accountLoginBtn->isHidden());
    tap(page->accountLoginBtn);
    settle();
    EXPECT_EQ(page->loginTypeStr, "password");
    EXPECT_FALSE(page->forgetBtn->isHidden());
    std::vector<std::string> ids;
    for (auto& e : AnalyticsSDK::shared()->events()) ids.push_back(e.eventId);
    // The whole list is compared, in order, so opening the page must log nothing and each switch
    // exactly one event.
    EXPECT_EQ(ids, (std::vector<std::string>{"codeLoginClick", "pwLoginClick"}));
}

}  // namespace
