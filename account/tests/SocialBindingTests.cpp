/*
 * Checks binding and unbinding of social accounts on their page, and the one-row cell that sums up
 * which are bound. The page tests sign in, open the page with a given bound state, choose what
 * ShareSDK will answer and tap a row's button; the request, the page's dictionary and the cached
 * profile must then agree. ShareSDK and the profile cache are shared objects, so what a test needs
 * from them is set before the page or cell that reads it is used. The summary cell is tested
 * without a sign-in or a server.
 */
#include "account/signin/AccountSession.h"
#include "account/binding/BindingThirdLoginTableViewCell.h"
#include "account/binding/BindingThirdViewController.h"
#include "account/tests/AccountTest.h"
#include "network/api/APIClient+Account.h"
#include "platform/net/KeyValueCache.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

class SocialBindingTest : public AccountTest {
protected:
    // Signs in through the API call instead of the page and passes the result to AccountSession,
    // as the binding requests need a stored user. The callbacks write to the local done by
    // reference, so SetUp waits here for one of them to run.
    void SetUp() override {
        AccountTest::SetUp();
        // Signed in as the demo student, so the binding routes answer as that user.
        bool done = false;
        APIClient::networkLogin(
            AccountRoutes::kDemoMobile, "abc123", Json(), Json(),
            [&](const Ref<Response>& r, const Json&, const Ref<VXCNRequestParams>&) {
                AccountSession::shareInstance()->storeLoginResult(r->result, false);
                done = true;
            },
            [&](const Ref<NSError>&, const Ref<VXCNRequestParams>&) { done = true; });
        ASSERT_TRUE(runUntil([&] { return done; }));
    }
    // The bound state is put into the page's dictionary before the push, because the rows are
    // built from it when the page loads.
    Ref<BindingThirdViewController> open(const Json& sns) {
        auto page = make<BindingThirdViewController>();
        *page->snsDic = sns;
        auto nav = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(root));
        showWindow(nav);
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    // Asks the table afresh on each call, since a cell kept from before a reload may no longer be
    // the one on show. Gives null when the row has no cell of this type.
    Ref<BindingThirdTableViewCell> cellAt(const Ref<BindingThirdViewController>& page, long row) {
        return std::dynamic_pointer_cast<BindingThirdTableViewCell>(
            page->tableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
    }
};

TEST_F(SocialBindingTest, RowsFollowTheInstalledAppsAndABindSendsTheCredentialOnTheSecureBase) {
    ShareSDK::shared()->setClientInstalled(SharePlatformTypeQQFriend, true);
    KeyValueCache::sharedCache()->setObject(Json{{"name", "小明"}, {"sns_list", Json::object()}},
                                            BindingThirdViewController::profileCacheKey());
    auto page = open(Json{{"wechat", 1}});
    // WeChat is marked as bound but its app is not installed, so it gets no row; QQ has one
    // because it was set as installed above, which puts it at row 0.
    EXPECT_EQ(page->snsTypeArray, (std::vector<std::string>{"qq", "sina"}));
    auto qq = cellAt(page, 0);
    ASSERT_TRUE(qq);
    EXPECT_EQ(qq->bindingButton->tag, 8840);
    EXPECT_EQ(qq->tetLabel->text(), "还没有绑定");

    auto credential = make<ShareCredential>();
    credential->uid = "qq-open-1";
    credential->token = "qq-token";
    // The credential is queued under QZone while the installed check uses QQFriend; the qq row
    // depends on both, so changing one platform constant alone breaks the bind.
    ShareSDK::shared()->setNextCredential(SharePlatformTypeQZone, credential);
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    tap(qq->bindingButton);
    ASSERT_TRUE(waitRequests("/sns/addBind"));
    settle();
    auto r = last("/sns/addBind");
    EXPECT_EQ(hostOf(r), "localhost");
    EXPECT_EQ(r.field("sns_type"), "qq");
    EXPECT_EQ(r.field("openid"), "qq-open-1");
    // The credential was given no unionid, and the request must leave the field out instead of
    // sending it empty.
    EXPECT_FALSE(has(r, "unionid"));
    EXPECT_EQ(jsonText(*page->snsDic, "qq"), "1");
    EXPECT_EQ(cellAt(page, 0)->tetLabel->text(), "已经绑定");
    Json cached = KeyValueCache::sharedCache()->objectForKey(BindingThirdViewController::profileCacheKey());
    // The name survives next to the new qq entry, which shows that the cached profile is updated
    // in place and not replaced by the binding list alone.
    EXPECT_EQ(jsonText(cached, "name"), "小明");
    EXPECT_EQ(jsonText(jsonValue(cached, "sns_list"), "qq"), "1");
}

TEST_F(SocialBindingTest, TheAuthorisationGoesOnlyAfterTheServerLetsGoAndNoProfileIsMadeUp) {
    ShareSDK::shared()->deliverOutcome(ShareResponseStateSuccess);
    // Creates an authorisation first, so that there is something to keep or lose when the server
    // answers.
    ShareSDK::shared()->authorize(SharePlatformTypeSinaWeibo, nullptr, nullptr);
    runUntilIdle();
    ASSERT_TRUE(ShareSDK::shared()->hasAuthorized(SharePlatformTypeSinaWeibo));
    auto page = open(Json{{"sina", "1"}});
    auto weibo = cellAt(page, 0);
    ASSERT_TRUE(weibo && weibo->isBinding);

    // Code 0 is a refusal: the authorisation and the bound state must both stay, or the app would
    // show an account as free while the server still holds it.
    server.routeJSON("POST", "/sns/destroyBind", R"({"code":0,"message":"解绑失败","result":{}})");
    tap(weibo->bindingButton);
    ASSERT_TRUE(waitRequests("/sns/destroyBind"));
    settle();
    EXPECT_TRUE(ShareSDK::shared()->hasAuthorized(SharePlatformTypeSinaWeibo));
    EXPECT_EQ(jsonText(*page->snsDic, "sina"), "1");

    server.routeJSON("POST", "/sns/destroyBind", R"({"code":1,"message":"","result":{}})");
    tap(cellAt(page, 0)->bindingButton);
    // The count includes the refused attempt, so 2 waits for the second request and not the first.
    ASSERT_TRUE(waitRequests("/sns/destroyBind", 2));
    settle();
    EXPECT_FALSE(ShareSDK::shared()->hasAuthorized(SharePlatformTypeSinaWeibo));
    EXPECT_EQ(jsonText(*page->snsDic, "sina"), "0");
    // No profile was cached in this test, so the unbind must not write one that holds nothing but
    // the binding list.
    EXPECT_TRUE(KeyValueCache::sharedCache()->objectForKey(BindingThirdViewController::profileCacheKey()).is_null());
}

}  // namespace

namespace {

// The one-row summary shows WeChat and QQ only when installed, Weibo always, each in its bound
// or not-bound picture, lined up from the label.
using BindingSummaryCellTest = UIKitTest;

TEST_F(BindingSummaryCellTest, IconsByInstalledAppsAndBoundState) {
    // Icons start at 100 and step by 39, and a hidden one leaves no gap: without WeChat, QQ moves
    // to 100 and Weibo to 139. The bound list follows the shown icons too, so it has two entries
    // there, not three.
    struct Case {
        bool wechat, qq;
        std::vector<bool> bound;     // dataArray
        std::vector<CGFloat> iconX;  // the shown icons, left to right
    };
    const Case cases[] = {
        {false, false, {true}, {100}},
        {false, true, {false, true}, {100, 139}},
        {true, true, {true, false, true}, {100, 139, 178}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wechat << c.qq);
        auto share = ShareSDK::shared();
        share->setClientInstalled(SharePlatformTypeWechatFriend, c.wechat);
        share->setClientInstalled(SharePlatformTypeQQFriend, c.qq);
        auto cell = make<BindingThirdLoginTableViewCell>(UITableViewCellStyleDefault, std::string("summary"));
        cell->setFrame(CGRect{0, 0, 375, 55});
        // The three states come as a number, a string and a boolean on purpose of the check: 1 and
        // true must count as bound, "0" as not bound.
        cell->setData(Json{{"wechat", 1}, {"qq", "0"}, {"sina", true}});
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->dataArray, c.bound);
        EXPECT_EQ(cell->wechatIcon->isHidden(), !c.wechat);
        EXPECT_EQ(cell->qqIcon->isHidden(), !c.qq);
        std::vector<CGFloat> xs;
        for (auto& icon : {cell->wechatIcon, cell->qqIcon, cell->weiboIcon})
            if (!icon->isHidden()) xs.push_back(icon->frame().origin.x);
        EXPECT_EQ(xs, c.iconX);
        ASSERT_TRUE(cell->weiboIcon->image());
        EXPECT_EQ(cell->weiboIcon->image()->name(), UIImage::imageNamed("ic_weibo_approved.png")->name());
        // Follows from the 375 by 55 frame: x is 355 - 16 = 339, and y is (55 - 10) / 2 = 22.5,
        // which centres the arrow vertically.
        EXPECT_EQ(cell->arrowView->frame(), (CGRect{355 - 16, 22.5, 6, 10}));
    }
}

}  // namespace
