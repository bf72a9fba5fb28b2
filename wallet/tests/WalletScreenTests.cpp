// The wallet: opened by its link through the wallet's own registration, its amounts, tips and
// scholarship bar from the account reply, the entries by account type, the recharge button by
// the online parameters, the replies that keep or replace what is known, and its coin page.
#include <gtest/gtest.h>

#include <deque>

#include "pay/sdk/coin/VXPRechargeStudyCoinViewController.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/render/ViewRenderer.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "routing/VXSURLScheme.h"
#include "wallet/MyAccountViewController.h"
#include "wallet/WalletScreens.h"
#include "wallet/tests/WalletSandboxTest.h"

namespace {

class WalletScreenTest : public WalletSandboxTest {
protected:
    void SetUp() override {
        WalletSandboxTest::SetUp();
        registerWalletScreens();
    }
    // The wallet by its in-app link, as a page or a push message opens it, with its first reply in.
    Ref<MyAccountViewController> openWallet() {
        const size_t asked = server.requests("/account/student").size();
        VXSURLScheme::sendTotarget_handleWithUrl(root, "diziruzeziv://o.c?a=student_wallet");
        auto wallet = top<MyAccountViewController>();
        if (!wallet) return nullptr;
        EXPECT_TRUE(runUntil([&] { return server.requests("/account/student").size() > asked && !wallet->resultDic.empty(); }));
        runUntilIdle();
        advance(1);
        layout();
        return wallet;
    }
    // The account route answers these replies' results in turn (the last one stays).
    void answerAccounts(std::vector<Json> results) {
        auto queue = std::make_shared<std::deque<Json>>(results.begin(), results.end());
        server.route("POST", "/account/student", [queue](const SandboxRequest&) {
            Json result = queue->front();
            if (queue->size() > 1) queue->pop_front();
            return SandboxReply::json(Json{{"code", 1}, {"result", result}, {"message", ""}}.dump());
        });
    }
    static Json account(const std::string& balance, const std::string& coins = "0") {
        return Json{{"balance", balance}, {"coin_money", coins}, {"has_password", true}, {"available_withdraw_count", 3}};
    }
    // Comes on screen again and waits for the next reply to be shown (each reply differs).
    void reappear(const Ref<MyAccountViewController>& wallet) {
        const Json before = wallet->resultDic;
        wallet->viewWillAppear(false);
        EXPECT_TRUE(runUntil([&] { return wallet->resultDic != before; }));
        runUntilIdle();
    }
};

TEST_F(WalletScreenTest, TheLinkOpensTheWalletWithTheAccountsAmountsTipsAndScholarship) {
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    EXPECT_TRUE(wallet->hidesBottomBarWhenPushed);
    EXPECT_TRUE(findViewByText("钱包管理"));
    EXPECT_TRUE(findViewByText("提现"));
    EXPECT_EQ(wallet->balanceLabel->text(), "326.50");
    EXPECT_EQ(wallet->studyCoinLabel->text(), "120");
    EXPECT_EQ(wallet->balanceTipLabel2->text(), "可提现到绑定的银行卡");
    EXPECT_EQ(wallet->studyTipLabel2->text(), "学币可用于购买课程，1学币=1元，不可提现");
    EXPECT_LE(wallet->studyTipLabel2->frame().size.width, wallet->view()->bounds().size.width - 30);
    ASSERT_TRUE(wallet->account);
    EXPECT_EQ(wallet->account->available_withdraw_count, 3);
    ASSERT_TRUE(wallet->card) << "the sample account has a bound card";
    EXPECT_EQ(wallet->card->card_id, std::optional<std::string>("3301")) << "the card's id comes from \"id\"";
    EXPECT_EQ(wallet->orderListUrl, server.baseURL() + "/m/wallet/history");
    ASSERT_TRUE(wallet->cashWebView->request());
    EXPECT_EQ(wallet->cashWebView->request()->URL->absoluteString(), wallet->orderListUrl);
    // The login token's cookie is for HTTPS and not for page scripts: a plain-HTTP page of its
    // domain loads without it, the HTTPS page with it, and both get the other cookies.
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    std::string domain;
    for (const auto& cookie : storage->cookies())
        if (cookie->name == "AUTH_TOKEN") {
            EXPECT_TRUE(cookie->isSecure && cookie->isHTTPOnly);
            domain = cookie->domain;
        }
    ASSERT_FALSE(domain.empty());
    for (const auto& [scheme, withToken] : {std::pair{"http://", 0}, {"https://", 1}}) {
        std::vector<std::string> sent;
        for (const auto& cookie : storage->cookiesForURL(scheme + domain + "/m/wallet/history")) sent.push_back(cookie->name);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "AUTH_TOKEN"), withToken) << scheme;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "lat"), 1) << scheme;
    }

    // The scholarship bar under the coin panel, its amount orange and 22 pt; the entries below it.
    ASSERT_TRUE(wallet->scholarshipView);
    EXPECT_DOUBLE_EQ(wallet->scholarshipView->frame().origin.y, 304);
    auto text = wallet->scholarshipLabel->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "  可用奖学金（元）：8.5");
    const auto figure = text->attributesAtIndex(11, nullptr).text;
    ASSERT_TRUE(figure.font);
    EXPECT_DOUBLE_EQ(figure.font->pointSize(), 22);
    EXPECT_DOUBLE_EQ(wallet->payListContainView->frame().origin.y, 354);
    EXPECT_DOUBLE_EQ(wallet->cashWebView->frame().origin.y, 354 + 90);
    EXPECT_DOUBLE_EQ(CGRectGetMaxY(wallet->cashWebView->frame()), wallet->view()->bounds().size.height);

    // The balance panel drawn in its blue.
    auto image = ViewRenderer::renderView(wallet->view(), 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelAt(200, 64 + 100) & 0xFFFFFF, 0x2b5490u) << "vx_blue_800";
}

// accountType 0 lists the pay password above the coupons; 1 (anonymous) and 2 (a visitor's
// device account) the coupons alone.
TEST_F(WalletScreenTest, TheEntriesFollowTheAccountType) {
    const struct {
        long type;
        std::vector<std::string> rows;
    } cases[] = {
        {0, {"设置支付密码", "优惠券"}},
        {1, {"优惠券"}},
        {2, {"优惠券"}},
    };
    for (const auto& c : cases) {
        NSUserDefaults::standardUserDefaults()->setInteger(c.type, "accountType");
        auto wallet = make<MyAccountViewController>();
        nav->pushViewController(wallet, false);
        runUntilIdle();
        std::vector<std::string> shown;
        for (const auto& row : wallet->payListContainView->subviews())
            if (auto title = findViewOfClass<UILabel>(row)) shown.push_back(title->text());
        EXPECT_EQ(shown, c.rows) << c.type;
        EXPECT_DOUBLE_EQ(wallet->payListContainView->frame().size.height, 45.0 * c.rows.size()) << c.type;
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

TEST_F(WalletScreenTest, TheBalanceRechargeShowsUnlessTheReviewPartTurnsItOff) {
    const struct {
        const char* name;
        Json params;
        bool shown;
    } cases[] = {
        {"no review part", Json{{"show_app_grade", true}}, true},
        {"review without the flag", Json{{"app_review", Json::object()}}, false},
        {"review off", Json{{"app_review", {{"banlance", false}}}}, false},
        {"review on", Json{{"app_review", {{"banlance", true}}}}, true},
    };
    for (const auto& c : cases) {
        UserDefaultTool::shareInstance()->setOnLineParam(c.params);
        auto wallet = make<MyAccountViewController>();
        nav->pushViewController(wallet, false);
        runUntilIdle();
        EXPECT_EQ(wallet->rechargeBtn != nullptr, c.shown) << c.name;
        EXPECT_EQ(findViewByText("余额充值", wallet->view()) != nullptr, c.shown) << c.name;
        EXPECT_TRUE(findViewByText("学币充值", wallet->view())) << c.name;
        nav->popToRootViewControllerAnimated(false);
        runUntilIdle();
    }
}

// Later replies: a zero balance shows "0.00"; an account without its required count is no
// account (the amounts stay); a reply without the card keeps it, a card that is no object clears it.
TEST_F(WalletScreenTest, LaterRepliesReplaceOrKeepWhatTheWalletKnows) {
    const Json card{{"id", 77}, {"bank_name", "招商银行"}, {"card_num", "6225880112345678"}};
    Json noCount = account("99.00");
    noCount.erase("available_withdraw_count");
    answerAccounts({
        Json{{"account", account("120.00", "30")}, {"bank_card", card}},
        Json{{"account", account("0", "0.00")}},
        Json{{"account", noCount}},
        // The reply reader drops null values, so a card that is not an object stands for "none".
        Json{{"account", account("5.00")}, {"bank_card", ""}},
    });
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->balanceLabel->text(), "120.00");
    EXPECT_EQ(wallet->studyCoinLabel->text(), "30");
    ASSERT_TRUE(wallet->card);
    EXPECT_EQ(wallet->card->card_id, std::optional<std::string>("77"));
    EXPECT_FALSE(wallet->scholarshipView) << "no scholarship, no bar";
    EXPECT_DOUBLE_EQ(wallet->payListContainView->frame().origin.y, 304);

    reappear(wallet);
    EXPECT_EQ(wallet->balanceLabel->text(), "0.00");
    EXPECT_EQ(wallet->studyCoinLabel->text(), "0.00");
    EXPECT_TRUE(wallet->card) << "a reply without the card keeps it";

    reappear(wallet);
    EXPECT_FALSE(wallet->account);
    EXPECT_EQ(wallet->balanceLabel->text(), "0.00") << "no account: the amounts stay";

    reappear(wallet);
    EXPECT_EQ(wallet->balanceLabel->text(), "5.00");
    EXPECT_FALSE(wallet->card);
}

// The indicator runs while any load of the history page is in flight.
TEST_F(WalletScreenTest, TheHistoryIndicatorCountsTheLoadsInFlight) {
    auto wallet = make<MyAccountViewController>();
    nav->pushViewController(wallet, false);
    runUntilIdle();
    auto web = wallet->cashWebView;
    wallet->webViewLoads = 0;
    wallet->indicator->stopAnimating();
    wallet->webViewDidStartLoad(web);
    wallet->webViewDidStartLoad(web);
    wallet->webViewDidFinishLoad(web);
    EXPECT_TRUE(wallet->indicator->isAnimating());
    wallet->webViewDidFinishLoad(web);
    EXPECT_FALSE(wallet->indicator->isAnimating());
    wallet->webViewDidStartLoad(web);
    wallet->webView_didFailLoadWithError(web, nullptr);
    EXPECT_FALSE(wallet->indicator->isAnimating());
    EXPECT_EQ(wallet->webViewLoads, 0);
}

// 学币充值 opens the pay library's coin page; leaving it brings the wallet back.
TEST_F(WalletScreenTest, TheCoinRechargeOpensThePayLibrarysPageAndComesBack) {
    auto wallet = openWallet();
    ASSERT_TRUE(wallet);
    ASSERT_TRUE(tap(findViewByText("学币充值", wallet->view())));
    runUntilIdle();
    advance(1);
    ASSERT_TRUE(top<VXPRechargeStudyCoinViewController>());
    top<VXPRechargeStudyCoinViewController>()->vxp_onBack();
    advance(1);
    runUntilIdle();
    EXPECT_EQ(nav->topViewController(), wallet);
}

}  // namespace
