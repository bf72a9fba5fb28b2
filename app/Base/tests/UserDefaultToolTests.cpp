/*
 * Exercises the shared user store, the models it rebuilds and the device identifiers. Values go in
 * through the store's setters and fills, and come back either through its getters or straight from
 * the user defaults and the keychain, which shows where a value really lives as well as what
 * callers see. Some tests write malformed records directly into the defaults to reach the getters'
 * fallback paths. The keychain test swaps the manual clock for the real one and must swap it back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/foundation/time/PlatformClock.h"
#include "platform/testing/PlatformTest.h"

namespace {

class UserDefaultToolTest : public PlatformTest {
protected:
    Ref<UserDefaultTool> store() { return UserDefaultTool::shareInstance(); }
    Json stored(const std::string& key) { return NSUserDefaults::standardUserDefaults()->objectForKey(key); }
    bool defaultsFileContains(const std::string& text) {
        // The search reads the file on disk, so pending defaults are written first; otherwise a
        // secret still held in memory would be missed.
        NSUserDefaults::standardUserDefaults()->synchronize();
        std::ifstream in(NSUserDefaults::standardUserDefaults()->filePath());
        std::string all((std::istreambuf_iterator<char>(in)), {});
        return all.find(text) != std::string::npos;
    }
};

TEST_F(UserDefaultToolTest, TokensAreKeychainItemsAndEmptyRemoves) {
    auto s = store();
    s->setAuth_token("tok-secret-1");
    s->setIm_token("im-secret-2");
    EXPECT_EQ(s->getAuth_token(), "tok-secret-1");
    EXPECT_EQ(s->getIm_token(), "im-secret-2");
    EXPECT_TRUE(stored("auth_token").is_null());
    EXPECT_FALSE(defaultsFileContains("tok-secret-1"));
    // An empty string and nullopt both remove the token, and the getter then answers nullopt, not
    // an empty string.
    s->setAuth_token("");
    EXPECT_EQ(s->getAuth_token(), std::nullopt);
    s->setIm_token(std::nullopt);
    EXPECT_EQ(s->getIm_token(), std::nullopt);

    s->saveHistoryAccounts(Json{{"account", "138"}, {"passwd", "pw-secret"}, {"countryValue", ""}});
    EXPECT_FALSE(defaultsFileContains("pw-secret"));
    // The password is kept out of the defaults file, yet the record handed back contains it again.
    EXPECT_EQ(jsonString(s->getHistoryAccounts(), "passwd"), "pw-secret");
    s->saveHistoryAccounts(Json());
    EXPECT_TRUE(s->getHistoryAccounts().is_null());
}

// On the real clock a sign-in's or sign-out's secrets leave the caller for a queue of their
// own: reads answer the latest change at once, and the keychain ends with the last of a run of
// changes, whatever order the writes run in.
TEST_F(UserDefaultToolTest, OnTheRealClockSecretsAreReadAtOnceAndTheKeychainCatchesUp) {
    // Looks in the keychain itself, past the store, because the store's getters answer with the
    // new value before the write has landed.
    auto inKeychain = [](const std::string& key) -> std::optional<std::string> {
        KeychainItem item;
        KeychainQuery query{Settings::shared()->string("bundle.identifier") + ".login", key, std::nullopt};
        if (Keychain::shared()->copyMatching(query, &item) != errSecSuccess) return std::nullopt;
        return Keychain::text(item.data);
    };
    PlatformClock::useReal();
    auto s = store();
    for (int i = 1; i <= 20; ++i) {
        s->fillInfoToken("tok-" + std::to_string(i), "im-" + std::to_string(i), false, Json());
        EXPECT_EQ(s->getAuth_token(), "tok-" + std::to_string(i));
    }
    // The run ends with a replaced auth token and a removed im token, so a late write of "im-20"
    // must not bring that item back.
    s->fillInfoToken("anonymous-tok", std::nullopt, true, Json());
    EXPECT_EQ(s->getAuth_token(), "anonymous-tok");
    EXPECT_EQ(s->getIm_token(), std::nullopt);
    auto caughtUp = [&] { return inKeychain("auth_token") == "anonymous-tok" && !inKeychain("im_token"); };
    // Polls every 5 ms and stops as soon as both items have settled; the 10 seconds only bound a
    // failing run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!caughtUp() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(caughtUp()) << inKeychain("auth_token").value_or("(none)");
    EXPECT_EQ(s->getAuth_token(), "anonymous-tok");
    // Only non-fatal checks come before this, so the manual clock is restored even when one of
    // them fails.
    PlatformClock::useManual(kStartTime);
}

TEST_F(UserDefaultToolTest, LoginFillsAndClear) {
    auto s = store();
    EXPECT_TRUE(s->isAnonymous());
    int cookieRefreshes = 0;
    // Counts refreshes across the fills: 1 after the sign-in, 2 after the anonymous fill, and
    // still 2 after the visitor fill.
    s->refreshWebCookiesHook = [&] { ++cookieRefreshes; };
    s->fillInfoToken("t", "im", false, Json{{"number", 123}, {"name", "小明"}});
    EXPECT_FALSE(s->isAnonymous());
    EXPECT_EQ(s->accountType(), 0);
    ASSERT_TRUE(s->getUserInfoDic());
    // The number arrives as the integer 123 and the model holds it as text.
    EXPECT_EQ(s->getUserInfoDic()->number, "123");
    EXPECT_EQ(cookieRefreshes, 1);

    s->fillInfoToken("anon", std::nullopt, true, Json());
    EXPECT_TRUE(s->isAnonymous());
    EXPECT_EQ(s->accountType(), 1);
    EXPECT_EQ(s->getUserInfoDic(), nullptr);
    ASSERT_TRUE(s->getHistoryAccount());  // kept
    EXPECT_EQ(s->getIm_token(), std::nullopt);

    s->fillVisitorToken("v", "vim", Json{{"number", "9"}});
    EXPECT_EQ(s->accountType(), 2);
    EXPECT_EQ(cookieRefreshes, 2);  // the visitor fill does not refresh

    // Signing in again moves the account type from 2 back to 0 and restores both tokens, so clear
    // has something to remove.
    s->fillInfoToken("t", "im", false, Json());
    s->setOnLineParam(Json{{"a", 1}});
    s->setBaidu_cid("cid");
    s->setLocate(39.9, 116.4);
    s->clear();
    EXPECT_TRUE(s->isAnonymous());
    EXPECT_EQ(s->accountType(), 0);  // survives clear
    EXPECT_EQ(s->getAuth_token(), std::nullopt);
    EXPECT_EQ(s->getIm_token(), std::nullopt);
    EXPECT_TRUE(stored("locate").is_null());
    // The online parameters and the cid outlive clear, unlike the tokens and the location.
    EXPECT_EQ(jsonLong(s->getOnLineParam(), "a"), 1);
    EXPECT_EQ(s->baidu_cid(), "cid");
    // Adding a key to the store's list, or dropping one, changes this count.
    EXPECT_EQ(s->allKey().size(), 15u);
}

TEST_F(UserDefaultToolTest, CoordinatesAndTheirMalformedForms) {
    auto s = store();
    s->setLocate(39.9, 116.4);
    // The pair is stored as one string with six decimals, first argument first.
    EXPECT_EQ(jsonString(Json{{"v", stored("locate")}}, "v"), "39.900000,116.400000");
    EXPECT_DOUBLE_EQ(s->getLocate().first, 39.9);
    // A zero in one coordinate drops the whole stored pair, and a missing pair reads as {0, 0}.
    s->setLocate(39.9, 0);
    EXPECT_TRUE(stored("locate").is_null());
    EXPECT_EQ(s->getLocate(), (std::pair<double, double>{0, 0}));
    // One bad half spoils both: "abc,116.4" gives {0, 0}, not {0, 116.4}. A missing or third part
    // is refused too, as is 1e999, which is beyond the range of a double.
    for (const char* bad : {"garbage", "", ",", "abc,def", "12.5", "abc,116.4", "39.9,x", "39.9,116.4,7", "1e999,2"}) {
        NSUserDefaults::standardUserDefaults()->setString(bad, "locate");
        EXPECT_EQ(s->getLocate(), (std::pair<double, double>{0, 0})) << bad;
    }
}

TEST_F(UserDefaultToolTest, CityStoredAsItsExportAndRebuilt) {
    auto s = store();
    EXPECT_EQ(s->getCity(), nullptr);
    s->setCity(CityModel::initWithCity_id(110, "", "北京"));
    auto city = s->getCity();
    ASSERT_TRUE(city);
    EXPECT_EQ(city->city_id, 110);
    EXPECT_EQ(city->level, "");
    // The export names the field "id", although the model calls it city_id.
    EXPECT_EQ(jsonLong(stored("cityDic"), "id"), 110);
    NSUserDefaults::standardUserDefaults()->setObject(Json{{"id", "7"}}, "cityDic");  // no name
    EXPECT_EQ(s->getCity(), nullptr);
}

TEST_F(UserDefaultToolTest, UserModelRules) {
    auto user = UserModel::initWithDic(Json{{"number", 5},
                                            {"user_account", {{"balance", "1.00"}}},
                                            {"config", Json::object()},
                                            {"user_info_auth", {{"is_realname_edit", true}}}});
    ASSERT_TRUE(user);
    EXPECT_EQ(user->number, "5");
    EXPECT_FALSE(user->have_been_used_invite_code);
    // A nested record lacking a required key becomes null without failing the user around it,
    // whereas the empty config still yields a model with its defaults.
    EXPECT_EQ(user->user_account, nullptr);  // "has_password" is required
    ASSERT_TRUE(user->config);
    EXPECT_FALSE(user->config->nodisturb);
    ASSERT_TRUE(user->user_info_auth);
    EXPECT_TRUE(user->user_info_auth->is_realname_edit);
}

TEST_F(UserDefaultToolTest, DeviceIdentity) {
    std::string uuid = UUIDHelper::getUUIDFromKeyChain();
    // The usual text form of a UUID: 32 hex digits and 4 hyphens. The second call must return the
    // same one, not a fresh one.
    EXPECT_EQ(uuid.size(), 36u);
    EXPECT_EQ(UUIDHelper::getUUIDFromKeyChain(), uuid);
    EXPECT_EQ(UUIDHelper::getAnalyticsUDID(), std::nullopt);
    Settings::shared()->set("analytics.openUDID", "abc");
    auto oid = UUIDHelper::getAnalyticsUDID();
    ASSERT_TRUE(oid);
    // The identifier is JSON text spread over several lines, so it is parsed before its value is
    // compared.
    EXPECT_NE(oid->find('\n'), std::string::npos);
    EXPECT_EQ(jsonString(Json::parse(*oid), "oid"), "abc");
    EXPECT_EQ(jsonString(store()->appInfo(), "channel"), "AppStore");
}

}  // namespace
