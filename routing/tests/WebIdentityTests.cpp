#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "platform/webkit/UIWebView.h"
#include "routing/NSURLRequest+utils.h"

namespace {

class WebIdentityTest : public UIKitTest {
protected:
    // The stored cookies by name; a name stored twice fails the test.
    std::map<std::string, Ref<NSHTTPCookie>> cookies() {
        std::map<std::string, Ref<NSHTTPCookie>> byName;
        for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies())
            EXPECT_TRUE(byName.emplace(cookie->name, cookie).second) << cookie->name;
        return byName;
    }
    std::optional<std::string> value(const std::string& name) {
        auto all = cookies();
        return all.count(name) ? std::optional(all[name]->value) : std::nullopt;
    }
};

TEST_F(WebIdentityTest, BeforeAnySignInTheDefaultsStandAndNoTokenOrCityNameIsSet) {
    NSURLRequest_utils::setVXHttpCookie();
    auto all = cookies();
    EXPECT_EQ(value("lat"), "0");
    EXPECT_EQ(value("lng"), "0");
    EXPECT_EQ(value("CITY_ID"), "0");
    ASSERT_TRUE(value("jailbroken"));
    EXPECT_TRUE(*value("jailbroken") == "0" || *value("jailbroken") == "1");
    EXPECT_FALSE(value("AUTH_TOKEN"));
    EXPECT_FALSE(value("CITY_NAME"));
    ASSERT_TRUE(value("device_no"));
    EXPECT_EQ(value("device_no")->size(), 36u);
    EXPECT_EQ(all.size(), 5u);
}

TEST_F(WebIdentityTest, StoredValuesGoOutOnTheProductDomainForAnHourFromEachCall) {
    auto store = UserDefaultTool::shareInstance();
    store->setAuth_token("tok-1");
    store->setLocate(39.9, 116.4);
    store->setCity(CityModel::initWithCity_id(110100, "2", "北京 市;x"));
    NSURLRequest_utils::setVXHttpCookie();
    const std::pair<const char*, const char*> expected[] = {
        {"AUTH_TOKEN", "tok-1"},
        {"lat", "39.9"},
        {"lng", "116.4"},
        {"CITY_ID", "110100"},
        {"CITY_NAME", "%E5%8C%97%E4%BA%AC%20%E5%B8%82%3Bx"},
    };
    std::string domain = Settings::shared()->string("web.cookieDomain");
    ASSERT_EQ(domain.front(), '.');
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        double now = NSDate::date().timeIntervalSince1970();
        auto all = cookies();
        EXPECT_EQ(all.size(), 7u);
        for (const auto& [name, text] : expected) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(all.count(name));
            EXPECT_EQ(all[name]->value, text);
        }
        for (const auto& [name, cookie] : all) {
            EXPECT_EQ(cookie->domain, domain);
            EXPECT_EQ(cookie->path, "/");
            ASSERT_TRUE(cookie->expiresDate);
            EXPECT_DOUBLE_EQ(cookie->expiresDate->timeIntervalSince1970(), now + 3600);
        }
        // Half an hour on, a new call moves every expiry and replaces rather than adds.
        advance(1800);
        NSURLRequest_utils::setVXHttpCookie();
    }
}

TEST_F(WebIdentityTest, SignOutAndChangeOfUserLeaveNoStaleToken) {
    auto store = UserDefaultTool::shareInstance();
    store->refreshWebCookiesHook = [] { NSURLRequest_utils::setVXHttpCookie(); };
    store->fillInfoToken("user-a", "im", false, Json{{"number", "1"}});
    EXPECT_EQ(value("AUTH_TOKEN"), "user-a");
    store->fillInfoToken("user-b", "im", false, Json{{"number", "2"}});
    EXPECT_EQ(value("AUTH_TOKEN"), "user-b");
    // A forced logout stores no token: the old one goes with the next setting.
    store->fillInfoToken(std::nullopt, std::nullopt, true, Json());
    EXPECT_FALSE(value("AUTH_TOKEN"));
    EXPECT_EQ(value("lat"), "0");

    store->fillInfoToken("user-c", "im", false, Json());
    NSURLRequest_utils::removeCookieForCookieName("AUTH_TOKEN");
    EXPECT_FALSE(value("AUTH_TOKEN"));
    EXPECT_TRUE(value("CITY_ID"));
    NSURLRequest_utils::clearVXHttpCookie();
    EXPECT_TRUE(cookies().empty());
}

TEST_F(WebIdentityTest, TheAgentIsTheEnginesWithTheProductSuffix) {
    NSURLRequest_utils::setVXHttpUser_Agent();
    // The first web view starts the engine; the agent is there before it loads anything.
    auto web = make<UIWebView>(CGRectMake(0, 0, 320, 240));
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    ASSERT_TRUE(version.is_string());
    // Without an engine (no display) the configured agent stands in.
    std::string system =
        UIWebView::engineAvailable() ? UIWebView::defaultUserAgent() : Settings::shared()->string("web.userAgent");
    ASSERT_FALSE(system.empty());
    auto defaults = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults->stringForKey("UserAgent"), system + " Quorvel-student-" + version.get<std::string>());
    // A registered default: made anew at each start, never written to the defaults' file.
    defaults->setBool(true, "written");
    defaults->synchronize();
    std::ifstream file(defaults->filePath());
    std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("written"), std::string::npos);
    EXPECT_EQ(stored.find("UserAgent"), std::string::npos);
}

}  // namespace
