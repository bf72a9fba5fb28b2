#pragma once
// The process-wide store of the login state and of the small preferences and server values
// that many screens share. It keeps no state: every read goes to the user defaults, every
// write is flushed at once. The three tokens and the history password are keychain items.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Base/Model/CityModel.h"
#include "app/Base/Model/OnLineParam.h"
#include "app/Base/Model/UserModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"

class UserDefaultTool : public NSObject {
public:
    static Ref<UserDefaultTool> shareInstance();

    // The web-cookie refresh after a login fill (the web layer sits above this one). Unset:
    // nothing runs.
    std::function<void()> refreshWebCookiesHook;

    bool isAnonymous() const;
    long accountType() const;

    std::optional<std::string> getAuth_token() const;
    std::optional<std::string> getIm_token() const;
    std::optional<std::string> getAnonymous_im_token() const;
    std::optional<std::string> getDeviceToken() const;
    void setAuth_token(const std::optional<std::string>& token);
    void setIm_token(const std::optional<std::string>& token);
    void setAnonymous_im_token(const std::optional<std::string>& token);
    void setDeviceToken(const std::optional<std::string>& token);

    void setAnonymousUser(const Json& user);
    Json getAnonymousUser() const;

    void setUserInfoDic(const Ref<UserModel>& user);
    Ref<UserModel> getUserInfoDic() const;
    void setHistoryAccounts(const Ref<UserModel>& user);
    Ref<UserModel> getHistoryAccount() const;
    void saveHistoryAccounts(const Json& history);
    Json getHistoryAccounts() const;

    void setIsHavePayPwd(bool value);
    bool getIsHavePayPwd() const;

    void fillInfoToken(const std::optional<std::string>& token, const std::optional<std::string>& imToken, bool isAnonymous,
                       const Json& userInfo);
    void fillVisitorToken(const std::optional<std::string>& token, const std::optional<std::string>& imToken,
                          const Json& userInfo);

    // (latitude, longitude); (0, 0) when absent or unreadable.
    void setLocate(double latitude, double longitude);
    std::pair<double, double> getLocate() const;
    void setSearchLocate(double latitude, double longitude);
    std::pair<double, double> getSearchLocate() const;

    void setCity(const Ref<CityModel>& city);
    Ref<CityModel> getCity() const;
    void setCancleCity(const Ref<CityModel>& city);
    Ref<CityModel> getCancleCity() const;

    void setStreet(const std::optional<std::string>& v);
    std::optional<std::string> getStreet() const;
    void setPlacehold(const std::optional<std::string>& v);
    std::optional<std::string> getPlacehold() const;
    void setHost(const std::optional<std::string>& v);
    std::optional<std::string> getHost() const;
    void setBaidu_uid(const std::optional<std::string>& v);
    std::optional<std::string> baidu_uid() const;
    void setBaidu_cid(const std::optional<std::string>& v);
    std::optional<std::string> baidu_cid() const;
    void setCustomAdUrl(const std::optional<std::string>& v);
    std::optional<std::string> customAdUrl() const;
    void setCacheResolution(const std::optional<std::string>& v);
    std::optional<std::string> cacheResolution() const;

    void setHfVideos(const Json& v);
    Json hfVideos() const;
    void setOnLineParam(const Json& v);
    Json getOnLineParam() const;
    // The stored online parameters as a model; nil before the first successful fetch.
    Ref<OnLineParam> onlineParamObj() const;
    void setCustomAdParam(const Json& v);
    Json customAdParam() const;

    void setOperatorCanCache(bool v);
    bool operatorCanCache() const;
    void setIsUsedMap(bool v);
    bool isUsedMap() const;
    void setIsUsedSchoolTimetable(bool v);
    bool isUsedSchoolTimetable() const;
    void setIsSchduleHasTeacherUsed(bool v);
    bool isSchduleHasTeacherUsed() const;
    void setIsSchduleHasLessonUsed(bool v);
    bool isSchduleHasLessonUsed() const;
    void setIsUsedHelpHomePage(bool v);
    bool isUsedHelpHomePage() const;

    // A new dictionary of the shipped "AppInfo" property list on every call. The file ships with
    // the app and cannot change while it runs, so it is read once.
    Json appInfo() const;
    std::vector<std::string> allKey() const;
    void clear();
    void clearAskUserData();

private:
    void setText(const std::string& key, const std::optional<std::string>& v);
    void setDictionary(const std::string& key, const Json& v);
    // Nil removes the item, and so does empty text unless `keepEmpty` (a fill keeps an empty
    // auth token: only nil removes it there).
    void setSecret(const std::string& key, const std::optional<std::string>& v, bool keepEmpty = false);
    std::optional<std::string> secret(const std::string& key) const;
    void setCoordinate(const std::string& key, double latitude, double longitude);
    std::pair<double, double> coordinate(const std::string& key) const;
    void storeCity(const std::string& key, const Ref<CityModel>& city);
    Ref<CityModel> city(const std::string& key) const;
    mutable std::optional<std::pair<std::string, Json>> appInfo_;  // bundle path, contents
    void storeLogin(const std::optional<std::string>& token, const std::optional<std::string>& imToken, bool isAnonymous,
                    long accountType, const Json& userInfo);
};
