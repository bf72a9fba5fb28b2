#include "app/Base/UserDefaultTool.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "app/Base/CoreDataManager.h"
#include "platform/foundation/storage/Keychain.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"

namespace {

Ref<NSUserDefaults> defaults() { return NSUserDefaults::standardUserDefaults(); }

bool isSecretKey(const std::string& key) { return key == "auth_token" || key == "im_token" || key == "anonymous_im_token"; }

constexpr const char* kHistoryPasswordKey = "historyAccounts.passwd";

KeychainQuery secretQuery(const std::string& key) {
    static const SettingText bundle("bundle.identifier");
    return KeychainQuery{bundle.get() + ".login", key, std::nullopt};
}

}  // namespace

Ref<UserDefaultTool> UserDefaultTool::shareInstance() { return Singletons::shared<UserDefaultTool>(); }

// --- secrets -------------------------------------------------------------------------------

std::optional<std::string> UserDefaultTool::secret(const std::string& key) const {
    KeychainItem item;
    if (Keychain::shared()->copyMatching(secretQuery(key), &item) != errSecSuccess) return std::nullopt;
    return Keychain::text(item.data);
}

void UserDefaultTool::setSecret(const std::string& key, const std::optional<std::string>& v, bool keepEmpty) {
    auto keychain = Keychain::shared();
    KeychainQuery query = secretQuery(key);
    if (!v || (v->empty() && !keepEmpty)) {
        keychain->deleteItem(query);
        return;
    }
    if (secret(key) == v) return;
    if (keychain->updateItem(query, Keychain::bytes(*v)) == errSecItemNotFound)
        keychain->addItem(KeychainItem{query.service, query.account, "", Keychain::bytes(*v)});
}

// --- login state ---------------------------------------------------------------------------

bool UserDefaultTool::isAnonymous() const {
    Json v = defaults()->objectForKey("anonymous");
    if (v.is_null()) return true;
    auto n = jsonAsDouble(v);
    return !n || *n != 0;
}

long UserDefaultTool::accountType() const { return defaults()->integerForKey("accountType"); }

std::optional<std::string> UserDefaultTool::getAuth_token() const { return secret("auth_token"); }
std::optional<std::string> UserDefaultTool::getIm_token() const { return secret("im_token"); }
std::optional<std::string> UserDefaultTool::getAnonymous_im_token() const { return secret("anonymous_im_token"); }
std::optional<std::string> UserDefaultTool::getDeviceToken() const { return defaults()->stringForKey("deviceToken"); }
void UserDefaultTool::setAuth_token(const std::optional<std::string>& t) { setSecret("auth_token", t); }
void UserDefaultTool::setIm_token(const std::optional<std::string>& t) { setSecret("im_token", t); }
void UserDefaultTool::setAnonymous_im_token(const std::optional<std::string>& t) { setSecret("anonymous_im_token", t); }
void UserDefaultTool::setDeviceToken(const std::optional<std::string>& t) {
    setText("deviceToken", t && !t->empty() ? t : std::nullopt);
}

void UserDefaultTool::setAnonymousUser(const Json& user) { defaults()->setObject(user, "anonymousUser"); }
Json UserDefaultTool::getAnonymousUser() const { return defaults()->objectForKey("anonymousUser"); }

void UserDefaultTool::setUserInfoDic(const Ref<UserModel>& user) {
    if (!user) {
        defaults()->removeObjectForKey("userInfoDic");
        return;
    }
    // The user is their own contact in the object store, keyed by their number.
    if (user->number)
        CoreDataManager::addContactWithChatter(*user->number, user->name, user->avatar_url, user->number, user->usertype);
    defaults()->setObject(user->toDictionary(), "userInfoDic");
    setHistoryAccounts(user);
}

Ref<UserModel> UserDefaultTool::getUserInfoDic() const { return UserModel::initWithDic(defaults()->objectForKey("userInfoDic")); }

void UserDefaultTool::setHistoryAccounts(const Ref<UserModel>& user) {
    defaults()->setObject(user ? user->toDictionary() : Json(), "historyAccount");
}

Ref<UserModel> UserDefaultTool::getHistoryAccount() const {
    return UserModel::initWithDic(defaults()->objectForKey("historyAccount"));
}

void UserDefaultTool::saveHistoryAccounts(const Json& history) {
    if (!history.is_object()) {
        defaults()->removeObjectForKey("historyAccounts");
        setSecret(kHistoryPasswordKey, std::nullopt);
        return;
    }
    Json rest = history;
    auto password = jsonAsText(jsonValue(history, "passwd"));
    rest.erase("passwd");
    setSecret(kHistoryPasswordKey, password);
    defaults()->setObject(rest, "historyAccounts");
}

Json UserDefaultTool::getHistoryAccounts() const {
    Json history = defaults()->objectForKey("historyAccounts");
    if (!history.is_object()) return Json();
    if (auto password = secret(kHistoryPasswordKey)) history["passwd"] = *password;
    return history;
}

void UserDefaultTool::setIsHavePayPwd(bool value) { defaults()->setBool(value, "isHavePayPwd"); }
bool UserDefaultTool::getIsHavePayPwd() const { return defaults()->boolForKey("isHavePayPwd"); }

void UserDefaultTool::storeLogin(const std::optional<std::string>& token, const std::optional<std::string>& imToken,
                                 bool anonymous, long type, const Json& userInfo) {
    // A server that answers with an empty token gets it sent back: removing it would have
    // every later request ask for an anonymous token first.
    setSecret("auth_token", token, true);
    setSecret("im_token", imToken);
    defaults()->setBool(anonymous, "anonymous");
    defaults()->setInteger(type, "accountType");
    setUserInfoDic(userInfo.is_object() ? UserModel::initWithDic(userInfo) : nullptr);
    defaults()->synchronize();
}

void UserDefaultTool::fillInfoToken(const std::optional<std::string>& token, const std::optional<std::string>& imToken,
                                    bool anonymous, const Json& userInfo) {
    storeLogin(token, imToken, anonymous, anonymous ? 1 : 0, userInfo);
    if (refreshWebCookiesHook) refreshWebCookiesHook();
}

void UserDefaultTool::fillVisitorToken(const std::optional<std::string>& token, const std::optional<std::string>& imToken,
                                       const Json& userInfo) {
    storeLogin(token, imToken, true, 2, userInfo);
}

// --- location and city ---------------------------------------------------------------------

void UserDefaultTool::setCoordinate(const std::string& key, double latitude, double longitude) {
    std::string text = fmt::format("{:f},{:f}", latitude, longitude);
    if (defaults()->stringForKey(key) == text) return;
    if (latitude == 0 || longitude == 0) defaults()->removeObjectForKey(key);
    else defaults()->setString(text, key);
    defaults()->synchronize();
}

std::pair<double, double> UserDefaultTool::coordinate(const std::string& key) const {
    auto text = defaults()->stringForKey(key);
    if (!text) return {0, 0};
    size_t comma = text->find(',');
    if (comma == std::string::npos) return {0, 0};
    // Both parts must be whole finite numbers; anything else is no stored coordinate.
    auto number = [](const std::string& s) -> std::optional<double> {
        if (s.empty()) return std::nullopt;
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    };
    auto lat = number(text->substr(0, comma)), lng = number(text->substr(comma + 1));
    if (!lat || !lng) return {0, 0};
    return {*lat, *lng};
}

void UserDefaultTool::setLocate(double lat, double lng) { setCoordinate("locate", lat, lng); }
std::pair<double, double> UserDefaultTool::getLocate() const { return coordinate("locate"); }
void UserDefaultTool::setSearchLocate(double lat, double lng) { setCoordinate("searchLocate", lat, lng); }
std::pair<double, double> UserDefaultTool::getSearchLocate() const { return coordinate("searchLocate"); }

void UserDefaultTool::storeCity(const std::string& key, const Ref<CityModel>& city) {
    Json dictionary = city ? city->toDictionary() : Json();
    if (defaults()->objectForKey(key) == dictionary) return;
    defaults()->setObject(dictionary, key);
    defaults()->synchronize();
}

Ref<CityModel> UserDefaultTool::city(const std::string& key) const {
    return CityModel::initWithDictionary(defaults()->objectForKey(key));
}

void UserDefaultTool::setCity(const Ref<CityModel>& c) { storeCity("cityDic", c); }
Ref<CityModel> UserDefaultTool::getCity() const { return city("cityDic"); }
void UserDefaultTool::setCancleCity(const Ref<CityModel>& c) { storeCity("cancleCityDic", c); }
Ref<CityModel> UserDefaultTool::getCancleCity() const { return city("cancleCityDic"); }

// --- plain values --------------------------------------------------------------------------

void UserDefaultTool::setText(const std::string& key, const std::optional<std::string>& v) {
    if (!v) {
        defaults()->removeObjectForKey(key);
        return;
    }
    Json stored = defaults()->objectForKey(key);
    if (stored.is_string() && stored.get<std::string>() == *v) return;
    defaults()->setString(*v, key);
}

void UserDefaultTool::setDictionary(const std::string& key, const Json& v) {
    if (v.is_null()) {
        defaults()->removeObjectForKey(key);
        return;
    }
    if (defaults()->objectForKey(key) == v) return;
    defaults()->setObject(v, key);
}

void UserDefaultTool::setStreet(const std::optional<std::string>& v) { setText("street", v); }
std::optional<std::string> UserDefaultTool::getStreet() const { return defaults()->stringForKey("street"); }
void UserDefaultTool::setPlacehold(const std::optional<std::string>& v) { setText("placehold", v); }
std::optional<std::string> UserDefaultTool::getPlacehold() const { return defaults()->stringForKey("placehold"); }
void UserDefaultTool::setHost(const std::optional<std::string>& v) { setText("host", v); }
std::optional<std::string> UserDefaultTool::getHost() const { return defaults()->stringForKey("host"); }
void UserDefaultTool::setBaidu_uid(const std::optional<std::string>& v) { setText("baidu_uid", v); }
std::optional<std::string> UserDefaultTool::baidu_uid() const { return defaults()->stringForKey("baidu_uid"); }
void UserDefaultTool::setBaidu_cid(const std::optional<std::string>& v) { setText("baidu_cid", v); }
std::optional<std::string> UserDefaultTool::baidu_cid() const { return defaults()->stringForKey("baidu_cid"); }
void UserDefaultTool::setCustomAdUrl(const std::optional<std::string>& v) { setText("customAdUrl", v); }
std::optional<std::string> UserDefaultTool::customAdUrl() const { return defaults()->stringForKey("customAdUrl"); }
void UserDefaultTool::setCacheResolution(const std::optional<std::string>& v) { setText("cacheResolution", v); }
std::optional<std::string> UserDefaultTool::cacheResolution() const { return defaults()->stringForKey("cacheResolution"); }

void UserDefaultTool::setHfVideos(const Json& v) { setDictionary("hfVideos", v); }
Json UserDefaultTool::hfVideos() const { return defaults()->objectForKey("hfVideos"); }
void UserDefaultTool::setOnLineParam(const Json& v) { setDictionary("OnLineParam", v); }
Json UserDefaultTool::getOnLineParam() const { return defaults()->objectForKey("OnLineParam"); }
Ref<OnLineParam> UserDefaultTool::onlineParamObj() const { return OnLineParam::initWithDic(getOnLineParam()); }
void UserDefaultTool::setCustomAdParam(const Json& v) { setDictionary("customAdParam", v); }
Json UserDefaultTool::customAdParam() const { return defaults()->objectForKey("customAdParam"); }

void UserDefaultTool::setOperatorCanCache(bool v) { defaults()->setBool(v, "operatorCanCache"); }
bool UserDefaultTool::operatorCanCache() const { return defaults()->boolForKey("operatorCanCache"); }
void UserDefaultTool::setIsUsedMap(bool v) { defaults()->setBool(v, "usedMap"); }
bool UserDefaultTool::isUsedMap() const { return defaults()->boolForKey("usedMap"); }
void UserDefaultTool::setIsUsedSchoolTimetable(bool v) { defaults()->setBool(v, "usedSchoolTimetable"); }
bool UserDefaultTool::isUsedSchoolTimetable() const { return defaults()->boolForKey("usedSchoolTimetable"); }
void UserDefaultTool::setIsSchduleHasTeacherUsed(bool v) { defaults()->setBool(v, "SchduleHasTeacherUsed"); }
bool UserDefaultTool::isSchduleHasTeacherUsed() const { return defaults()->boolForKey("SchduleHasTeacherUsed"); }
void UserDefaultTool::setIsSchduleHasLessonUsed(bool v) { defaults()->setBool(v, "SchduleHasLessonUsed"); }
bool UserDefaultTool::isSchduleHasLessonUsed() const { return defaults()->boolForKey("SchduleHasLessonUsed"); }
void UserDefaultTool::setIsUsedHelpHomePage(bool v) { defaults()->setBool(v, "isUsedHelpHomePage1"); }
bool UserDefaultTool::isUsedHelpHomePage() const { return defaults()->boolForKey("isUsedHelpHomePage1"); }

Json UserDefaultTool::appInfo() const {
    // The bundle's files do not change while it runs: the list is read once per bundle, not
    // looked for again at every request that asks for the channel.
    auto bundle = NSBundle::mainBundle();
    if (!appInfo_ || appInfo_->first != bundle->bundlePath()) {
        auto path = bundle->pathForResource("AppInfo", "plist");
        auto plist = path ? NSPropertyListSerialization::propertyListWithContentsOfFile(*path) : std::nullopt;
        appInfo_.emplace(bundle->bundlePath(), plist && plist->is_object() ? *plist : Json::object());
    }
    return appInfo_->second;
}

std::vector<std::string> UserDefaultTool::allKey() const {
    return {"anonymous",    "auth_token",  "im_token",       "anonymous_im_token", "anonymousUser",
            "deviceToken",  "userInfoDic", "historyAccount", "isHavePayPwd",       "locate",
            "searchLocate", "cityDic",     "placehold",      "hfVideos",           "host"};
}

void UserDefaultTool::clear() {
    for (const auto& key : allKey()) {
        if (isSecretKey(key)) setSecret(key, std::nullopt);
        else defaults()->removeObjectForKey(key);
        defaults()->synchronize();
    }
}

void UserDefaultTool::clearAskUserData() {
    for (const char* key : {"SubjectTitleLabel", "ChildId", "FirstRankRow", "SecondRankRow", "SubjectRankInfo", "ASK_INFO"})
        defaults()->removeObjectForKey(key);
    defaults()->synchronize();
}
