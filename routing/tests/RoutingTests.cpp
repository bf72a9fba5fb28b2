#include <gtest/gtest.h>

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/VXAction.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/Settings.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "routing/BaseWebViewController.h"
#include "routing/NSURLRequest+utils.h"
#include "routing/VXSURLScheme.h"

namespace {

class RoutingTest : public UIKitTest {};

TEST_F(RoutingTest, LinksGoToTheirActionOrOpenAsWebPages) {
    auto root = make<UIViewController>();
    auto nav = make<UINavigationController>(root);
    showWindow(nav);
    VXSURLScheme::shareInstance();
    std::vector<Json> taken;
    VXAction::shareInstance()->on("teacher", [&](const Ref<NSObject>&, const std::optional<Json>& data) {
        taken.push_back(data.value_or(Json()));
    });

    struct Case {
        const char* name;
        Ref<NSObject> target;
        std::string url;
        bool pageOpened;
    };
    const Case cases[] = {
        {"in-app action", nav, "diziruzeziv://o.c?a=teacher&id=3", false},
        {"web link on a navigation controller", nav, "http://127.0.0.1/a", true},
        {"web link on a screen inside one", root, "http://127.0.0.1/b", true},
        {"screen without a navigation controller", make<UIViewController>(), "http://127.0.0.1/c", false},
        {"empty link", nav, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t depth = nav->viewControllers().size();
        auto page = VXSURLScheme::sendTotarget_handleWithUrl(c.target, c.url);
        EXPECT_EQ(page != nullptr, c.pageOpened);
        EXPECT_EQ(nav->viewControllers().size(), depth + (c.pageOpened ? 1 : 0));
        if (page) {
            EXPECT_EQ(page->url(), c.url);
            EXPECT_TRUE(page->hidesBottomBarWhenPushed);
        }
    }
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(jsonString(taken[0], "id"), "3");
}

TEST_F(RoutingTest, PayCompleteOnlyForAPageThatStartedAPayment) {
    auto page = make<BaseWebViewController>();
    page->sendPayComplete();
    page->purchaseId = "p";
    page->sendPayComplete();
    EXPECT_TRUE(page->sentScriptEvents().empty());
    page->timestamp = "t";
    page->sendPayComplete();
    ASSERT_EQ(page->sentScriptEvents().size(), 1u);
    EXPECT_EQ(page->sentScriptEvents()[0].data, (Json{{"purchaseId", "p"}, {"timeStamp", "t"}}));
    page->setName("标题");
    EXPECT_EQ(page->name(), "标题");
}

TEST_F(RoutingTest, CookiesCarryTheLoginState) {
    auto store = UserDefaultTool::shareInstance();
    store->setAuth_token("tok-1");
    store->setLocate(39.9, 116.4);
    store->setCity(CityModel::initWithCity_id(110100, "2", "北京 市"));
    NSURLRequest_utils::setVXHttpCookie();

    std::map<std::string, Ref<NSHTTPCookie>> byName;
    for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookies()) byName[cookie->name] = cookie;
    struct Expect {
        const char* name;
        std::string value;
    };
    const Expect expected[] = {
        {"AUTH_TOKEN", "tok-1"}, {"lat", "39.900000"}, {"lng", "116.400000"}, {"CITY_ID", "110100"},
        {"CITY_NAME", "%E5%8C%97%E4%BA%AC%20%E5%B8%82"}, {"jailbroken", "0"},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(byName.count(e.name));
        EXPECT_EQ(byName[e.name]->value, e.value);
        EXPECT_EQ(byName[e.name]->domain, Settings::shared()->string("web.cookieDomain"));
        ASSERT_TRUE(byName[e.name]->expiresDate);
        EXPECT_DOUBLE_EQ(byName[e.name]->expiresDate->timeIntervalSince1970(),
                         NSDate::date().timeIntervalSince1970() + 3600);
    }
    EXPECT_EQ(byName["device_no"]->value.size(), 36u);
}

}  // namespace
