#include "routing/NSURLRequest+utils.h"

#include <fmt/format.h>

#include "app/Base/UUIDHelper.h"
#include "app/Base/UserDefaultTool.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSCharacterSet.h"
#include "platform/foundation/NSDate.h"
#include "platform/foundation/NSString.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/foundation/Settings.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"

namespace NSURLRequest_utils {

void setVXHttpUser_Agent() {
    Json version = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString");
    std::string agent = Settings::shared()->string("web.userAgent") + " Quorvel-student-" +
                        (version.is_string() ? version.get<std::string>() : std::string());
    NSUserDefaults::standardUserDefaults()->registerDefaults(Json{{"UserAgent", agent}});
}

void setVXHttpCookie() {
    auto store = UserDefaultTool::shareInstance();
    auto storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    std::string domain = Settings::shared()->string("web.cookieDomain");
    NSDate expires = NSDate::dateWithTimeIntervalSinceNow(3600);
    auto put = [&](const std::string& name, const std::string& value) {
        auto cookie = make<NSHTTPCookie>();
        cookie->name = name;
        cookie->value = value;
        cookie->domain = domain;
        cookie->path = "/";
        cookie->expiresDate = expires;
        storage->setCookie(cookie);
    };
    put("AUTH_TOKEN", store->getAuth_token().value_or(""));
    auto [lat, lng] = store->getLocate();
    put("lat", fmt::format("{:f}", lat));
    put("lng", fmt::format("{:f}", lng));
    auto city = store->getCity();
    put("CITY_ID", city ? std::to_string(city->city_id) : "");
    put("CITY_NAME", city && city->name ? NSString_stringByAddingPercentEncodingWithAllowedCharacters(
                                              *city->name, NSCharacterSet::URLQueryAllowedCharacterSet())
                                        : "");
    put("device_no", UUIDHelper::getUUIDFromKeyChain());
    put("jailbroken", VXLogStat::isJailbroken() ? "1" : "0");
}

}  // namespace NSURLRequest_utils
