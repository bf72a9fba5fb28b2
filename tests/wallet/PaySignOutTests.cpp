#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "platform/foundation/storage/Keychain.h"
#include "sandbox/api/SandboxHosts.h"
#include "tests/me/MeScenarioTest.h"
#include "wallet/VXPayTool.h"

namespace {

class PaySignOutTest : public MeScenarioTest {
protected:
    void SetUp() override {
        MeScenarioTest::SetUp();
        SandboxHosts::pointSettingsAt(server.baseURL());  // the pay service's host too
    }
    static std::string keychainFile() {
        std::ifstream in(Keychain::appKeychainPath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Signed in, the pay page's order information brings the pay login and the holder's name and ID
// number into the keychain; after 退出登录 neither record is in the keychain file.
TEST_F(PaySignOutTest, SigningOutTakesThePayLoginAndTheHoldersRecordOffTheDisk) {
    launchSignedIn();
    VXPayTool::shareInstance()->configEnvironment();
    // A pay request logs the student in with the pay service; the order information's account part
    // names the holder (as any order's reply does).
    bool answered = false;
    Ref<VXPError> error;
    VXPPayWrapper::getOrderWithOrderId("none", [&](const Ref<VXPPayInfoModel>&, const Ref<VXPError>& e) { error = e, answered = true; });
    ASSERT_TRUE(runUntil([&] { return answered; }));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->reason, "订单不存在") << "the pay login went through";
    const std::string account = VXPAccountManager::shareInstance()->authToken();
    ASSERT_FALSE(account.empty()) << "the pay login is kept";
    VXPAccountManager::shareInstance()->updateWithAddtional(
        Json{{"user_info", {{"name", "王小明"}, {"owner_id", "110101200801011234"}}}},
        UserDefaultTool::shareInstance()->getAuth_token().value_or(""));
    ASSERT_EQ(VXPAccountManager::shareInstance()->ownerId(), "110101200801011234");
    std::string before = keychainFile();
    EXPECT_NE(before.find("vxp_Account"), std::string::npos);
    EXPECT_NE(before.find("vxp_UserInfo"), std::string::npos);

    ASSERT_TRUE(openSettings());
    ASSERT_TRUE(tapText("退出登录"));
    runUntilIdle();
    ASSERT_TRUE(tapText("退出"));
    ASSERT_TRUE(runUntil([] { return UserDefaultTool::shareInstance()->isAnonymous(); }));
    settle();
    const std::string after = keychainFile();
    EXPECT_EQ(after.find("vxp_Account"), std::string::npos);
    EXPECT_EQ(after.find("vxp_UserInfo"), std::string::npos);
    EXPECT_EQ(after.find("110101200801011234"), std::string::npos);
}

}  // namespace
