#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "network/api/APIClient+Course.h"
#include "pay/sdk/account/VXPAccountManager.h"
#include "pay/sdk/cashier/VXPPayWrapper.h"
#include "platform/foundation/storage/Keychain.h"
#include "sandbox/api/SandboxHosts.h"
#include "me/tests/MeScenarioTest.h"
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
    // The student's first order waiting for payment, as the order list gives it.
    std::string purchase;
    (void)APIClient::networkOrderListWithStatus(
        Json("1"), Json(1),
        [&](const Ref<Response>& response, const Json&, const Ref<VXCNRequestParams>&) {
            for (const auto& order : jsonArray(response->result, "order_list"))
                if (jsonString(order, "status") == "wait_for_pay" && purchase.empty())
                    purchase = jsonString(order, "purchase_id");
        },
        [](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {});
    ASSERT_TRUE(runUntil([&] { return !purchase.empty(); }));
    // Its pay information logs the student in with the pay service and names the holder.
    Ref<VXPPayInfoModel> info;
    VXPPayWrapper::getOrderWithOrderId(purchase, [&](const Ref<VXPPayInfoModel>& i, const Ref<VXPError>&) { info = i; });
    ASSERT_TRUE(runUntil([&] { return info != nullptr; }));
    ASSERT_FALSE(VXPAccountManager::shareInstance()->authToken().empty()) << "the pay login is kept";
    ASSERT_FALSE(VXPAccountManager::shareInstance()->ownerId().empty()) << "so is the holder's ID number";
    const std::string idNumber = VXPAccountManager::shareInstance()->ownerId();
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
    EXPECT_EQ(after.find(idNumber), std::string::npos);
}

}  // namespace
