#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/base/UIDevice+VXCFIdentifier.h"
#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"
#include "platform/uikit/UIDevice.h"

namespace {

class OnLineParamTest : public PlatformTest {
protected:
    Ref<UserDefaultTool> store() { return UserDefaultTool::shareInstance(); }
};

TEST_F(OnLineParamTest, SwitchesFollowTheirAbsenceRules) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored yet
        bool balance, liveToday, payNormal, imUpdate;
    };
    const Case cases[] = {
        {"nothing fetched yet", nullptr, true, true, false, false},
        {"no app_review", R"({"im_update":1})", true, true, false, true},
        {"empty app_review", R"({"app_review":{}})", false, false, false, false},
        {"all on", R"({"app_review":{"banlance":1,"live_today":"1","pay_normal":true}})", true, true, true, false},
        {"app_review not a dictionary", R"({"app_review":"x"})", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setOnLineParam(c.stored ? Json::parse(c.stored) : Json());
        auto param = store()->onlineParamObj();
        ASSERT_EQ(param == nullptr, c.stored == nullptr);
        bool balance = !param || param->balanceEnabled();
        bool live = !param || param->liveTodaySwitchEnabled();
        bool pay = param && param->payNormal();
        EXPECT_EQ(balance, c.balance);
        EXPECT_EQ(live, c.liveToday);
        EXPECT_EQ(pay, c.payNormal);
        EXPECT_EQ(param && param->im_update, c.imUpdate);
    }
}

TEST_F(OnLineParamTest, ModelRoundTrip) {
    Json reply = Json::parse(R"({
        "start_page_list":[{"thumb":"http://127.0.0.1/a","url":"http://127.0.0.1/p","title":"t"}],
        "show_app_grade":1,"share_dict":{"title":"分享"},"hot_words":{"list":["数学","英语"]},
        "order":{"base_detail_url":"http://127.0.0.1/order"},
        "app_review":{"banlance":0,"live_today":1,"tourist":{"title":"游客"}}})");
    auto model = OnLineParam::initWithDic(reply);
    ASSERT_TRUE(model);
    auto rebuilt = OnLineParam::initWithDic(model->toDictionary());
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->toDictionary(), model->toDictionary());
    EXPECT_EQ(rebuilt->start_page_list, reply["start_page_list"]);
    EXPECT_TRUE(rebuilt->show_app_grade);
    EXPECT_EQ(jsonString(rebuilt->share_dict, "title"), "分享");
    ASSERT_TRUE(rebuilt->app_review);
    EXPECT_FALSE(rebuilt->app_review->banlance);
    EXPECT_TRUE(rebuilt->app_review->live_today);
    EXPECT_EQ(jsonString(rebuilt->app_review->tourist, "title"), "游客");
    EXPECT_TRUE(rebuilt->kefu.is_null());
}

TEST_F(OnLineParamTest, AnEqualReplyIsNotWrittenAgain) {
    Json reply{{"show_app_grade", 1}};
    store()->setOnLineParam(reply);
    runUntilIdle();
    auto defaults = NSUserDefaults::standardUserDefaults();
    // The defaults file is written at the end of a turn that changed it: gone, it shows whether a
    // write happened.
    std::filesystem::remove(defaults->filePath());
    store()->setOnLineParam(reply);
    runUntilIdle();
    EXPECT_FALSE(std::filesystem::exists(defaults->filePath()));
    store()->setOnLineParam(Json{{"show_app_grade", 0}});
    runUntilIdle();
    EXPECT_TRUE(std::filesystem::exists(defaults->filePath()));
}

TEST_F(OnLineParamTest, ClearRemovesExactlyTheLoginStateKeys) {
    auto s = store();
    // Every key the store names, each with a value.
    const std::vector<std::string> plain = {"anonymous",
                                            "anonymousUser",
                                            "deviceToken",
                                            "userInfoDic",
                                            "historyAccount",
                                            "isHavePayPwd",
                                            "locate",
                                            "searchLocate",
                                            "cityDic",
                                            "placehold",
                                            "hfVideos",
                                            "host",
                                            "accountType",
                                            "historyAccounts",
                                            "cancleCityDic",
                                            "street",
                                            "OnLineParam",
                                            "baidu_uid",
                                            "baidu_cid",
                                            "customAdUrl",
                                            "customAdParam",
                                            "operatorCanCache",
                                            "cacheResolution",
                                            "usedMap",
                                            "usedSchoolTimetable",
                                            "SchduleHasTeacherUsed",
                                            "SchduleHasLessonUsed",
                                            "isUsedHelpHomePage1"};
    auto defaults = NSUserDefaults::standardUserDefaults();
    for (const auto& key : plain) defaults->setObject(Json("v"), key);
    s->setAuth_token("a");
    s->setIm_token("i");
    s->setAnonymous_im_token("n");
    s->saveHistoryAccounts(Json{{"account", "138"}, {"passwd", "secret-pw"}});

    s->clear();

    const auto keys = s->allKey();
    std::set<std::string> removed(keys.begin(), keys.end());
    for (const auto& key : plain) {
        SCOPED_TRACE(key);
        EXPECT_EQ(defaults->objectForKey(key).is_null(), removed.count(key) == 1);
    }
    EXPECT_EQ(s->getAuth_token(), std::nullopt);
    EXPECT_EQ(s->getIm_token(), std::nullopt);
    EXPECT_EQ(s->getAnonymous_im_token(), std::nullopt);
    // The login history and its keychain password survive.
    EXPECT_EQ(jsonString(s->getHistoryAccounts(), "passwd"), "secret-pw");
}

TEST_F(OnLineParamTest, RememberedPasswordIsOnlyInTheKeychain) {
    store()->saveHistoryAccounts(Json{{"account", "138"}, {"passwd", "secret-pw"}, {"countryValue", ""}});
    NSUserDefaults::standardUserDefaults()->synchronize();
    std::ifstream in(NSUserDefaults::standardUserDefaults()->filePath());
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(all.find("secret-pw"), std::string::npos);
    EXPECT_EQ(jsonString(store()->getHistoryAccounts(), "passwd"), "secret-pw");
    store()->saveHistoryAccounts(Json());
    EXPECT_TRUE(store()->getHistoryAccounts().is_null());
}

// Kept from the device-identity rules (a failed seed must still give one stable id): without
// the shared group the app's own item keeps the UUID.
TEST_F(OnLineParamTest, DeviceIdStaysOneIdWithAndWithoutTheSharedGroup) {
    auto keychain = Keychain::shared();
    for (const char* seed : {"QV7K2M9X3P", ""}) {
        SCOPED_TRACE(seed);
        Settings::shared()->set("keychain.bundleSeedID", seed);
        keychain->deleteItem({"", "bundleSeedID", std::nullopt});  // the probe learns the group anew
        UUIDHelper::resetUUIDFromKeyChain();
        std::string first = UUIDHelper::getUUIDFromKeyChain();
        EXPECT_EQ(first.size(), 36u);
        EXPECT_EQ(UUIDHelper::getUUIDFromKeyChain(), first);
        // The request log names the device through the foundation library: the same id.
        EXPECT_EQ(UIDevice_VXCFIdentifier::vxcf_uniqueGlobalDeviceIdentifier(), first);
        // A missing UUID is made from the identifier for the vendor, stable per install.
        EXPECT_EQ(first, UIDevice::currentDevice()->identifierForVendor());
        UUIDHelper::resetUUIDFromKeyChain();
        EXPECT_EQ(UUIDHelper::getUUIDFromKeyChain(), first);
    }
    keychain->deleteItem({"", "bundleSeedID", std::nullopt});
    Settings::shared()->set("keychain.bundleSeedID", "QV7K2M9X3P");
    EXPECT_EQ(UUIDHelper::getAccessGroup(), "QV7K2M9X3P.family");
    // The probe item was added when missing and holds the group the seed is read from.
    KeychainItem probe;
    ASSERT_EQ(keychain->copyMatching({"", "bundleSeedID", std::nullopt}, &probe), errSecSuccess);
    EXPECT_EQ(probe.accessGroup.rfind("QV7K2M9X3P.", 0), 0u);
}

}  // namespace
