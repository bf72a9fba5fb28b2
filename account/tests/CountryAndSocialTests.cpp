/*
 * Drives the country list, sign-in through other apps and the placeholder for signed-out users,
 * using taps or direct calls, and checks both the screens and the requests the sandbox server
 * recorded. Anything that shapes a reply, such as a server fault, a route or a share credential,
 * is set up before the step that uses it. A test then waits for the request, settles the loop and
 * the animations, and reads the result, since pages change only after replies are handled on the
 * main queue.
 */
#include "account/signin/AccountSession.h"
#include "account/signup/CountryMobileViewController.h"
#include "account/signin/NonLoginView.h"
#include "account/signup/PhoneNumberTableViewCell.h"
#include "account/tests/AccountTest.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/base/testing/RecordingScreenMaker.h"
#include "ui/base/ScreenKeys.h"

namespace {

class CountryListTest : public AccountTest {
protected:
    // Opens the list from the sign-in page and returns once it has rows or a failure view, so it
    // serves both outcomes. It uses EXPECT because the fatal ASSERT macros need a function
    // returning void; callers therefore check the result for null themselves.
    Ref<CountryMobileViewController> openList(const Ref<NewLoginViewController>& page) {
        tap(page->inputView->countryPhoneBtn);
        settle();
        auto list = std::dynamic_pointer_cast<CountryMobileViewController>(visibleController());
        EXPECT_TRUE(list);
        if (!list) return nullptr;
        EXPECT_TRUE(runUntil([&] { return !list->listArray.empty() || LoadFailedView::allHUDsForView(list->view()).size(); }));
        settle(0.2);  // the pre-selection follows 0.1 s after the rows
        return list;
    }
};

// Follows one pick through the whole flow: the notification, the return to the sign-in page, its
// updated label and index, the number sent to the server, and the row selected on reopening.
TEST_F(CountryListTest, APickPopsPostsThenTellsTheSignInPageWhichSendsTheCodeInFront) {
    auto page = presentLogin(1);
    std::vector<std::string> posted;
    auto token = NSNotificationCenter::defaultCenter()->addObserverForName(
        kAppReturnTheCountryPhoneNumber, nullptr, nullptr, [&](const NSNotification& n) {
            // The pick travels as the notification's object. An object of another type would leave
            // the list empty and fail the comparison below.
            if (auto pick = std::dynamic_pointer_cast<CountryMobilePick>(n.object)) posted = pick->values;
        });
    auto list = openList(page);
    ASSERT_TRUE(list);
    // Thirteen rows are the least that make row 12, picked below, exist.
    ASSERT_GE(list->listArray.size(), 13u);
    auto first = std::dynamic_pointer_cast<PhoneNumberTableViewCell>(
        list->countryTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSelected());  // no earlier pick: row 0
    EXPECT_FALSE(first->selectedImageView->isHidden());

    // Calling the delegate method directly means row 12 need not be scrolled into view, as a tap
    // would require.
    list->tableView_didSelectRowAtIndexPath(list->countryTableView, NSIndexPath::indexPathForRow(12, 0));
    settle();
    auto model = list->listArray[12];
    // The values are the code, the value and the row as text, in that order; the row is compared
    // as the string "12", not as a number.
    EXPECT_EQ(posted, (std::vector<std::string>{*model->code, *model->value, "12"}));
    EXPECT_EQ(visibleController(), std::static_pointer_cast<UIViewController>(page));
    EXPECT_EQ(page->inputView->countryPhoneLabel->text(), *model->code);
    EXPECT_EQ(page->index.value_or(""), "12");
    EXPECT_TRUE(page->voiceCodeBtn->isHidden());  // voice calls only for +86
    NSNotificationCenter::defaultCenter()->removeObserver(token.get());

    type(page->inputView->accountTxt, "61234567");
    tap(page->inputView->resetCodeBtn);
    ASSERT_TRUE(waitRequests("/auth/sendSmsCode"));
    // The label shows the model's code, but the request carries its value, joined directly to the
    // typed digits with no separator.
    EXPECT_EQ(last("/auth/sendSmsCode").field("mobile"), *model->value + "61234567");

    // The list opens again on the row picked before.
    list = openList(page);
    ASSERT_TRUE(list);
    // The page's stored text "12" has reached the list, and the next checks confirm that it became
    // a real selection of row 12 in the table.
    EXPECT_EQ(list->selectedIndex.value_or(""), "12");
    EXPECT_TRUE(list->countryTableView->indexPathForSelectedRow().has_value());
    EXPECT_EQ(list->countryTableView->indexPathForSelectedRow()->row, 12);
}

TEST_F(CountryListTest, AFailureOffersAReloadAndAnEmptyListSaysSo) {
    SandboxFault fault;
    fault.status = 500;
    // One failure is enough: the first load gets the 500 and the reload below is answered
    // normally.
    fault.times = 1;
    server.setFault("POST", "/resource/countryMobile", fault);
    auto page = presentLogin(1);
    auto list = openList(page);
    ASSERT_TRUE(list);
    auto failed = LoadFailedView::allHUDsForView(list->view());
    ASSERT_EQ(failed.size(), 1u);
    // The failure is reported inside the list by its own view, so no toast may appear as well.
    EXPECT_TRUE(host->toasts.empty());

    // The empty reply has to be in place before the reload block runs, because that block sends
    // the request again.
    server.routeJSON("POST", "/resource/countryMobile", R"({"code":1,"message":"","result":{"list":[]}})");
    failed[0]->reloadBlock();
    ASSERT_TRUE(runUntil([&] { return !NoRecordView::allHUDsForView(list->view()).empty(); }));
    EXPECT_TRUE(LoadFailedView::allHUDsForView(list->view()).empty());
    EXPECT_TRUE(findViewByText("暂无国家电话号"));
}

class SocialSignInTest : public AccountTest {};

// One button is there in each case and every installed app adds one, so both apps give 1 + 2 = 3.
// A lone button must sit centred across the page.
TEST_F(SocialSignInTest, TheRowOffersWeiboAlwaysAndTheInstalledAppsBeside) {
    struct Case {
        bool wechat, qq;
        size_t buttons;
    } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 3}};
    for (auto& c : cases) {
        // Both flags are set anew for each case, before the page is built, so nothing carries over
        // from the previous round.
        ShareSDK::shared()->setClientInstalled(SharePlatformTypeWechatFriend, c.wechat);
        ShareSDK::shared()->setClientInstalled(SharePlatformTypeQQFriend, c.qq);
        auto page = presentLogin(0);
        EXPECT_EQ(page->thirdLoginView->subviews().size(), c.buttons);
        if (c.buttons == 1) {
            CGRect f = page->thirdLoginView->subviews()[0]->frame();
            EXPECT_DOUBLE_EQ(f.origin.x + f.size.width / 2, page->view()->bounds().size.width / 2);
        }
        // Closes this page so that the next case can present its own from the same root.
        page->backAction(nullptr);
        settle();
    }
}

TEST_F(SocialSignInTest, AKnownWechatAccountSignsInOnTheSecureBaseWithItsUnionId) {
    ShareSDK::shared()->setClientInstalled(SharePlatformTypeWechatFriend, true);
    auto credential = make<ShareCredential>();
    credential->uid = "wx-demo-openid";
    credential->token = "wx-token";
    // 1772416800 + 7200 is 04:00 UTC on 2 March 2026. The 12:00:00 expected below is that moment
    // eight hours ahead of UTC, so the check relies on the local zone being UTC+8.
    credential->expired = NSDate(1772416800.0 + 7200);
    credential->extInfo = Json{{"unionid", "union-7"}};
    ShareSDK::shared()->setNextCredential(SharePlatformTypeWechatFriend, credential);
    // The credential and the outcome are both arranged before the login call that asks for them.
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    auto page = presentLogin(0);
    page->wechatLogin(nullptr);
    ASSERT_TRUE(waitRequests("/sns/login"));
    settle();
    auto r = last("/sns/login");
    // The fixture's secure base is the one named localhost, so the host name alone shows which
    // base was used.
    EXPECT_EQ(hostOf(r), "localhost");
    EXPECT_EQ(r.field("openid"), "wx-demo-openid");
    EXPECT_EQ(r.field("unionid"), "union-7");
    EXPECT_EQ(r.field("sns_type"), "wechat");
    EXPECT_EQ(r.field("expires_in"), "2026-03-02 12:00:00");  // local time, the server's format
    // A known account finishes here: the dismiss closure has run exactly once and the user's
    // number is stored.
    EXPECT_EQ(dismissRuns, 1);
    EXPECT_EQ(store()->getUserInfoDic()->number.value_or(""), "1001");
}

// When the server does not know the account, sign-in continues on the binding screen. The recorder
// takes that screen's place and keeps the arguments it was opened with, so they can be compared
// with the credential.
TEST_F(SocialSignInTest, AnUnknownAccountGoesToPhoneBindingWithTheSameCredentialAndClosure) {
    RecordingScreenMaker binding(kNewInputPhoneNumberViewController);
    auto credential = make<ShareCredential>();
    credential->uid = "weibo-new";
    credential->token = "wb-token";
    // Given on purpose to a Weibo credential: the union id must be left out of the request and
    // arrive empty at the binding screen.
    credential->extInfo = Json{{"unionid", "ignored"}};
    ShareSDK::shared()->setNextCredential(SharePlatformTypeSinaWeibo, credential);
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    auto page = presentLogin(0);
    page->sinaLogin(nullptr);
    ASSERT_TRUE(waitRequests("/sns/login"));
    settle();
    EXPECT_FALSE(has(last("/sns/login"), "unionid"));
    ASSERT_EQ(binding.calls().size(), 1u);
    Json info = std::get<0>(binding.calls()[0]);
    EXPECT_EQ(jsonText(info, "uid"), "weibo-new");
    EXPECT_EQ(jsonText(info, "token"), "wb-token");
    EXPECT_EQ(jsonText(info, "snsType"), "sina");
    EXPECT_EQ(jsonText(info, "unionid"), "");
    // Two controllers mean the binding screen was pushed onto the sign-in page's own stack.
    EXPECT_EQ(navigationStackClassNames().size(), 2u);
    ASSERT_TRUE(binding.made()[0]->dismissBlock);
    // Running the closure held by the binding screen raises the fixture's counter, which shows it
    // leads to the one given to the sign-in page. A result of 1 also shows that it had not run
    // earlier.
    binding.made()[0]->dismissBlock();
    EXPECT_EQ(dismissRuns, 1);
}

TEST_F(SocialSignInTest, AFailedAuthorisationShowsItsReasonAndSendsNothing) {
    ShareSDK::shared()->deliverOutcome(ShareResponseStateFail, "用户拒绝授权");
    auto page = presentLogin(0);
    page->tencentLogin(nullptr);
    // With no request expected there is nothing to wait for, so draining the loop is enough before
    // checking the message and the empty record.
    runUntilIdle();
    EXPECT_TRUE(findViewByText("用户拒绝授权"));
    EXPECT_TRUE(server.requests("/sns/login").empty());
}

}  // namespace

namespace {

class NonLoginViewTest : public AccountTest {};

TEST_F(NonLoginViewTest, OnePlaceholderPerHostFillingItAndPresentingTheAccountPages) {
    // This view hides the fixture's member of the same name, so within this test host means the
    // container, not the toast recorder.
    auto host = make<UIView>(CGRectMake(0, 0, 375, 600));
    root->view()->addSubview(host);
    NonLoginView::showWithContent_inView("立即登录，跟老师保持联系", host, root);
    // A second call for the same host adds nothing and leaves the first message in place.
    NonLoginView::showWithContent_inView("另一条", host, root);
    auto placeholders = findViewsOfClass<NonLoginView>(host);
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0]->messageLabel->text(), "立即登录，跟老师保持联系");
    EXPECT_EQ(placeholders[0]->frame(), host->bounds());
    host->setFrame(CGRectMake(0, 0, 375, 500));
    EXPECT_EQ(placeholders[0]->frame(), host->bounds());  // follows its host

    tap(placeholders[0]->loginButton);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "NewLoginViewController");
    // Each account page is dismissed and settled before the next tap, so that the placeholder is
    // uncovered again.
    AccountSession::dismissStack(visibleController(), nullptr);
    settle();
    tap(placeholders[0]->registerButton);
    settle();
    EXPECT_EQ(visibleControllerClassName(), "NewRegisterViewController");
    AccountSession::dismissStack(visibleController(), nullptr);
    settle();

    NonLoginView::dismissIn(host);
    NonLoginView::dismissIn(host);  // none left: nothing
    EXPECT_TRUE(findViewsOfClass<NonLoginView>(host).empty());
    auto sibling = make<UIView>(CGRectMake(0, 0, 100, 100));
    host->addSubview(sibling);
    // This form takes a sibling instead of a container: the placeholder goes into the sibling's
    // superview, in front of it. The sibling must therefore already be in the host, and the
    // repeated call still leaves just one placeholder.
    NonLoginView::showWithContent_above("登录后，就可以查看我的订单啦~", sibling, root);
    NonLoginView::showWithContent_above("再一次", sibling, root);
    ASSERT_EQ(findViewsOfClass<NonLoginView>(host).size(), 1u);
    EXPECT_EQ(host->subviews().back(), std::static_pointer_cast<UIView>(findViewOfClass<NonLoginView>(host)));
    // Removal is given the same sibling and finds the placeholder in the shared parent.
    NonLoginView::dismissAbove(sibling);
    EXPECT_TRUE(findViewsOfClass<NonLoginView>(host).empty());
}

}  // namespace
