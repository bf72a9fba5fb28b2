/*
 * Checks the stored pay login and account record through the public calls only: a user is
 * registered, replies are fed in as Json, and the getters show what was kept. The platform's test
 * clock is moved by hand to reach the expiry limit, and registering the same user with another app
 * token stands for a new host login. Each test starts from the fixture's registration, so a
 * changed scope or token has to be set within the test itself.
 */
#include <gtest/gtest.h>

#include "pay/sdk/account/VOVevUze.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/account/VXPCustomData.h"
#include "platform/testing/PlatformTest.h"

namespace {

class PayAccountTest : public PlatformTest {
protected:
    // The base set-up comes first, then the registration, without which there is no user scope and
    // logins would be dropped.
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "app-tok"));
    }
};

TEST_F(PayAccountTest, ScopesFollowUserRoleAndEnvironment) {
    EXPECT_EQ(VXPAccountManager::userScopeName(), "42-2");
    VOVevUze::setPayDeploy(3);
    EXPECT_EQ(VXPAccountManager::userScopeName(), "42-2-3");
    // With the user id gone there is no scope, so the login below is dropped and its token reads
    // back empty.
    VXPCustomData::shareInstance()->userId.clear();
    EXPECT_EQ(VXPAccountManager::userScopeName(), std::nullopt);
    auto account = VXPAccountManager::shareInstance();
    account->loginAndUpdateCache(Json{{"token", "pt"}, {"expire_time", 7200}}, "app-tok");
    EXPECT_EQ(account->authToken(), "");
}

TEST_F(PayAccountTest, ALoginIsUsableUntilFiveMinutesBeforeItsExpiryAndOnlyForItsAppToken) {
    auto account = VXPAccountManager::shareInstance();
    EXPECT_FALSE(account->isLogin());
    // The expiry is given in seconds from now and may come as text: "600" is stored as the start
    // time plus 600.
    account->loginAndUpdateCache(Json{{"token", "pt-1"}, {"mobile", "13800138000"}, {"expire_time", "600"}}, "app-tok");
    EXPECT_TRUE(account->isLogin());
    EXPECT_EQ(account->authToken(), "pt-1");
    EXPECT_EQ(account->mobile(), "13800138000");
    EXPECT_DOUBLE_EQ(account->expireTime(), PlatformTest::kStartTime + 600);
    // At 299 s the login has 301 s left, more than the 300 s margin; one second later exactly 300
    // s are left, which no longer counts as usable.
    advance(299);
    EXPECT_TRUE(account->isLogin());
    advance(1);
    EXPECT_FALSE(account->isLogin());

    // Bad replies keep the old record; a reply for another app token is not stored.
    account->loginAndUpdateCache(Json{{"expire_time", 7200}}, "app-tok");
    // The registered app token is still "app-tok", so this reply for "old-tok" is dropped. "pt-1"
    // can still be read although it is no longer usable: authToken() does not look at the expiry.
    account->loginAndUpdateCache(Json{{"token", "pt-2"}, {"expire_time", 7200}}, "old-tok");
    EXPECT_EQ(account->authToken(), "pt-1");
    account->loginAndUpdateCache(Json{{"token", "pt-3"}, {"expire_time", 7200}}, "app-tok");
    EXPECT_TRUE(account->isLogin());
    // The user scope is the same, so the record is still found; only its app token no longer
    // matches.
    ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "new-tok"));
    EXPECT_FALSE(account->isLogin());
}

TEST_F(PayAccountTest, AccountInformationAndPasswordFlags) {
    auto account = VXPAccountManager::shareInstance();
    struct Case {
        Json additional;
        bool hasPwd, needPwd;
        double balance;
        std::string name;
    } cases[] = {
        {Json{{"has_pay_password", 1},
              {"coin_balance", "12.5"},
              {"user_info", {{"name", "张三"}, {"owner_id", "110"}}},
              {"agreement_web_url", "https://a"}},
         true, true, 12.5, "张三"},
        {Json{{"need_pay_passwd", "0"}}, false, false, 0, ""},
        {Json(), false, false, 0, ""},
    };
    // The rows run in order on one account, so the second and third also show that a reply without
    // a field resets what the first had set: the balance goes from 12.5 to 0 and the name to
    // empty. The null reply also turns off needPayPwd, whose initial value is true.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.additional.dump());
        account->updateWithAddtional(c.additional, "app-tok");
        EXPECT_EQ(account->hasPayPwd, c.hasPwd);
        EXPECT_EQ(account->needPayPwd, c.needPwd);
        EXPECT_DOUBLE_EQ(account->coinBalance, c.balance);
        EXPECT_EQ(account->name(), c.name);
    }
    account->updateWithAddtional(Json{{"user_info", {{"name", "李四"}}}}, "other-tok");
    EXPECT_EQ(account->name(), "");
}

// The holder's ID number lives only beside the pay login it came with: a login for another app
// token drops it, a later one does not bring it back, and clearing the login removes both records.
TEST_F(PayAccountTest, TheIdNumberGoesWithItsPayLogin) {
    auto account = VXPAccountManager::shareInstance();
    account->loginAndUpdateCache(Json{{"token", "pt-1"}, {"expire_time", 7200}}, "app-tok");
    account->updateWithAddtional(Json{{"user_info", {{"name", "张三"}, {"owner_id", "110101200801011234"}}}}, "app-tok");
    EXPECT_EQ(account->ownerId(), "110101200801011234");
    // Nothing has been deleted at this point; the read alone refuses a record that belongs to
    // another app token.
    ASSERT_TRUE(VOVevUze::registerUserId("42", 2, "new-tok"));
    EXPECT_EQ(account->ownerId(), "") << "not for another app login";
    account->loginAndUpdateCache(Json{{"token", "pt-2"}, {"expire_time", 7200}}, "new-tok");
    EXPECT_EQ(account->ownerId(), "");
    EXPECT_EQ(account->name(), "");
    // The new login accepts a fresh record, here one without a name.
    account->updateWithAddtional(Json{{"user_info", {{"owner_id", "220"}}}}, "new-tok");
    EXPECT_EQ(account->ownerId(), "220");
    account->clearLogin();
    EXPECT_EQ(account->authToken(), "");
    EXPECT_EQ(account->ownerId(), "");
    EXPECT_FALSE(account->hasPayPwd);
}

}  // namespace
