/*
 * Checks what requests and replies are built on: which server addresses an environment index
 * selects, how a reply's JSON becomes a Response, and how a request is signed. The environment
 * tests work on stored defaults and settings, and AppConfig reads the index TestSegment from them
 * when asked, so a stored change counts at once. Some of them reset the singletons, and what they
 * store must come after that. The envelope and signature tests are tables of input and expected
 * result and need no fixture.
 */
#include <filesystem>

#include <fmt/format.h>

#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "network/core/SignatureTool.h"
#include "platform/foundation/Crypto.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/testing/PlatformTest.h"

namespace {

// The helpers fetch the shared objects on each call and keep no reference, so they still give the
// current ones after Singletons::resetAll().
class EnvironmentTest : public PlatformTest {
protected:
    Ref<AppConfig> config() { return UIApplication_AppConfig::appConfig(); }
    Ref<NSUserDefaults> defaults() { return NSUserDefaults::standardUserDefaults(); }
    std::string setting(const std::string& key) { return Settings::shared()->string(key); }
};

// Production is the answer for 0 and for the unknown indexes 7 and -1. Environments may borrow
// from one another: index 4 has its own base address but uses the mobile address and the WeChat
// app id of test.
TEST_F(EnvironmentTest, EachIndexPicksItsBasesAndSharesWhereTheTableSays) {
    struct Row {
        long index;
        std::string base, secure, mobile, wx, unionPay;
    };
    // Read from the settings, so the table holds no ids and stays right when they change.
    std::string prodWx = setting("wechat.production.appId"), testWx = setting("wechat.test.appId");
    const Row rows[] = {
        {0, "production.baseUrl", "production.securityBaseUrl", "production.mobileUrl", prodWx, "00"},
        {7, "production.baseUrl", "production.securityBaseUrl", "production.mobileUrl", prodWx, "00"},
        {-1, "production.baseUrl", "production.securityBaseUrl", "production.mobileUrl", prodWx, "00"},
        {1, "test.baseUrl", "test.baseUrl", "test.mobileUrl", testWx, "01"},
        {2, "beta.baseUrl", "beta.baseUrl", "beta.mobileUrl", prodWx, "00"},
        {4, "dev.baseUrl", "dev.baseUrl", "test.mobileUrl", testWx, "01"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(AppConfig::baseUrlWithTestMode(r.index), setting("network." + r.base));
        EXPECT_EQ(AppConfig::securityBaseUrlWithTestMode(r.index), setting("network." + r.secure));
        EXPECT_EQ(AppConfig::mobileUrlWithTestMode(r.index), setting("network." + r.mobile));
        EXPECT_EQ(AppConfig::wxAppidWithTestMode(r.index), r.wx);
        EXPECT_EQ(AppConfig::unionPayModeWithTestMode(r.index), r.unionPay);
    }
    // Keeps the table meaningful: if the two production addresses were equal, the rows could not
    // show that the right one is picked.
    EXPECT_NE(setting("network.production.baseUrl"), setting("network.production.securityBaseUrl"));
}

// Index 3 has no fixed addresses and takes them from the defaults. Nothing stored gives nullopt,
// with no fallback to another environment.
TEST_F(EnvironmentTest, CustomIndexReadsTheStoredBasesAndIsReadAnewEachTime) {
    // Fatal, because without the settings bundle the stored index is ignored and the rest would
    // test production.
    ASSERT_TRUE(config()->isBundleExist());
    defaults()->setInteger(3, "TestSegment");
    EXPECT_EQ(config()->baseUrl(), std::nullopt);
    defaults()->setString("http://127.0.0.1:8080", "baseUrl");
    defaults()->setString("http://127.0.0.1:8443", "securityBaseUrl");
    EXPECT_EQ(config()->baseUrl(), "http://127.0.0.1:8080");
    EXPECT_EQ(config()->securityBaseUrl(), "http://127.0.0.1:8443");
    EXPECT_EQ(config()->wxAppId(), setting("wechat.test.appId"));
    // The same stored addresses are still there, but index 1 no longer looks at them.
    defaults()->setInteger(1, "TestSegment");
    EXPECT_EQ(config()->baseUrl(), setting("network.test.baseUrl"));
}

// A stored index counts only where the settings bundle exists. Here 1 is stored, yet the mode is 0
// and production is used.
TEST_F(EnvironmentTest, WithoutTheSettingsBundleProductionIsUsedWhateverIsStored) {
    auto elsewhere = std::filesystem::path(home()) / "bundle";
    std::filesystem::create_directories(elsewhere);
    // Points the resources at an empty directory. The singletons are reset next, so that what they
    // found before is not used again.
    setenv("QUORVEL_RESOURCES", elsewhere.c_str(), 1);
    Singletons::resetAll();
    defaults()->setInteger(1, "TestSegment");
    EXPECT_FALSE(config()->isBundleExist());
    EXPECT_EQ(config()->testMode(), 0);
    EXPECT_EQ(config()->baseUrl(), setting("network.production.baseUrl"));
    // The variable belongs to the whole process, so it is removed and the singletons are reset for
    // the tests that follow.
    unsetenv("QUORVEL_RESOURCES");
    Singletons::resetAll();
}

// The first call stores index 1 and its address. The second, with 2, finds values present and
// changes nothing, so a hand-edited address survives.
TEST_F(EnvironmentTest, InitDefaultSettingSeedsOnceOnly) {
    config()->initDefaultSetting(1);
    EXPECT_EQ(defaults()->integerForKey("TestSegment"), 1);
    EXPECT_EQ(defaults()->stringForKey("baseUrl"), setting("network.test.baseUrl"));
    defaults()->setString("http://changed", "baseUrl");
    config()->initDefaultSetting(2);
    EXPECT_EQ(defaults()->integerForKey("TestSegment"), 1);
    EXPECT_EQ(defaults()->stringForKey("baseUrl"), "http://changed");
}

TEST_F(EnvironmentTest, SettingsBundleDefaultsApplyOnlyWhileNothingIsStored) {
    config()->registerDefaultsFromSettingsBundle();
    // The registered default is visible as a real 0 and not as null. The stored 4 then takes
    // precedence over it.
    EXPECT_EQ(defaults()->objectForKey("TestSegment"), Json(0));
    defaults()->setInteger(4, "TestSegment");
    EXPECT_EQ(config()->testMode(), 4);
}

// When both are present, status decides over code: status 0 with code 5 gives 1, and status 2 with
// code 1 gives 0. With neither, the reply counts as success. A code may be a text, so "1003"
// becomes 1003, and a null result turns into an empty object.
TEST(ResponseEnvelope, CodeStatusResultCommonAndMessageRules) {
    struct Row {
        const char* reply;
        int32_t code;
        Json result;
        bool hasCommon;
        std::string message;
    };
    const Row rows[] = {
        {R"({"status":0,"code":5})", 1, Json::object(), false, ""},
        {R"({"status":2,"code":1})", 0, Json::object(), false, ""},
        {R"({})", 1, Json::object(), false, ""},
        {R"({"code":"1003","message":"登录已过期"})", 1003, Json::object(), false, "登录已过期"},
        {R"({"code":1,"result":null,"message":null,"common":null})", 1, Json::object(), false, ""},
        {R"({"code":1,"result":[1,2],"common":{"popup_integral":{}}})", 1, Json::parse("[1,2]"), true, ""},
        {R"(null)", 1, Json::object(), false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reply);
        Response response(Json::parse(r.reply));
        EXPECT_EQ(response.code, r.code);
        EXPECT_EQ(response.result, r.result);
        // A null common is the same as none. Callers can therefore test for an object.
        EXPECT_EQ(response.common.is_object(), r.hasCommon);
        EXPECT_EQ(response.message, r.message);
    }
    // A missing common is written as "(null)" in the text form, while an empty result stays "{}".
    EXPECT_EQ(Response(1, Json::object(), Json(), "ok").description(), "status=1,data={},common=(null),msg=ok");
}

TEST(RequestSignature, TransformAndDigestRules) {
    struct Row {
        const char* url;
        const char* host;
        const char* group;
        const char* action;
    };
    // The host comes out with http even for an https address or one without a scheme. Group and
    // action are the first two path parts, and further ones are dropped: /user/login/extra gives
    // user and login.
    const Row rows[] = {
        {"http://api.example.test/auth/anonymous", "http://api.example.test", "auth", "anonymous"},
        {"https://api.example.test/user/login/extra", "http://api.example.test", "user", "login"},
        {"http://127.0.0.1:9/api/order/list", "http://127.0.0.1:9", "api", "order"},
        {"http://api.example.test/", "http://api.example.test", "", ""},
        {"api.example.test/only", "http://api.example.test", "only", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.url);
        Json parts = SignatureTool::transformUrl(r.url);
        EXPECT_EQ(jsonString(parts, "host"), r.host);
        EXPECT_EQ(jsonString(parts, "group"), r.group);
        EXPECT_EQ(jsonString(parts, "action"), r.action);
    }
    const std::string key = "k3y9abcd";
    const std::string url = "http://api.example.test/auth/anonymous";
    // The signed text is token, group, action, seconds and key with nothing between them. The time
    // is rounded, not cut: 1700000000.7 is signed as 1700000001.
    EXPECT_EQ(SignatureTool::createSignatureWithUrl(url, "tok", key, 1700000000.7), md5Hex("tokauthanonymous1700000001" + key));
    EXPECT_EQ(SignatureTool::createSignatureWithUrl(url, std::nullopt, key, 1700000000.2),
              SignatureTool::createSignatureWithUrl(url, "", key, 1700000000.2));
    EXPECT_EQ(SignatureTool::createSignatureWithUrl(url, std::nullopt, key, 1700000000.2),
              md5Hex("authanonymous1700000000" + key));
    // The time's text is the whole seconds as "{:.0f}" writes them: ties go to the even second.
    for (double t : {1700000000.5, 1700000001.5, 1700000000.4999999, 0.5, 2.5, 0.0, 999999999999999.5, 1e15, -1.5})
        EXPECT_EQ(SignatureTool::timestampText(t), fmt::format("{:.0f}", t)) << t;
}

}  // namespace
