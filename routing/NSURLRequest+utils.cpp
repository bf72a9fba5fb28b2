#include "routing/NSURLRequest+utils.h"

#include <fmt/format.h>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/HTTPRequest.h"
#include "platform/webkit/UIWebView.h"

namespace NSURLRequest_utils {

void setVXHttpUser_Agent() {
    // Only pages send it: it is registered when the engine starts, before the first page loads,
    // so the launch does not open the engine to ask for its agent.
    UIWebView::whenEngineStarts([] {
        std::string system = UIWebView::defaultUserAgent();
        // Without an engine the configured agent stands in, so pages still see the product's suffix.
        if (system.empty()) system = Settings::shared()->string("web.userAgent");
        Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
        std::string agent =
            fmt::format("{} Quorvel-student-{}", system, version.is_string() ? version.get<std::string>() : std::string());
        NSUserDefaults::standardUserDefaults()->registerDefaults(Json{{"UserAgent", agent}});
    });
}

void setVXHttpCookie() {
    auto store = UserDefaultTool::shareInstance();
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    std::string domain = Settings::shared()->string("web.cookieDomain");
    NSDate expires = NSDate::dateWithTimeIntervalSinceNow(3600);
    // Stored together, with one write of the cookie store. The login token goes over HTTPS only
    // and stays out of page scripts.
    std::vector<Ref<NSHTTPCookie>> cookies;
    auto put = [&](const std::string& name, const std::string& value, bool secret = false) {
        auto cookie = make<NSHTTPCookie>();
        cookie->name = name;
        cookie->value = value;
        cookie->domain = domain;
        cookie->path = "/";
        cookie->expiresDate = expires;
        cookie->isSecure = secret;
        cookie->isHTTPOnly = secret;
        cookies.push_back(cookie);
    };
    // A number as its shortest decimal text ("0", "39.9").
    auto decimal = [](double n) { return fmt::format("{}", n); };

    if (auto token = store->getAuth_token(); token && !token->empty()) put("AUTH_TOKEN", *token, true);
    else removeCookieForCookieName("AUTH_TOKEN");
    auto [lat, lng] = store->getLocate();
    put("lat", decimal(lat));
    put("lng", decimal(lng));
    auto city = store->getCity();
    put("CITY_ID", fmt::format("{}", city ? city->city_id : 0));
    if (city && city->name && !city->name->empty()) put("CITY_NAME", HTTPPercentEscape(*city->name));
    if (std::string device = UUIDHelper::getUUIDFromKeyChain(); !device.empty()) put("device_no", device);
    put("jailbroken", VXLogStat::isJailbroken() ? "1" : "0");
    storage->setCookies(cookies);
}

void clearVXHttpCookie() { NSHTTPCookieStorage::sharedHTTPCookieStorage()->removeAllCookies(); }

void removeCookieForCookieName(const std::string& name) {
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    for (const auto& cookie : storage->cookies())
        if (cookie->name == name) storage->deleteCookie(cookie);
}

}  // namespace NSURLRequest_utils
