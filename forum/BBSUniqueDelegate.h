#pragma once
// What the forum asks of its one host: server and environment, the common request fields, the
// user and the login, the profile update, sharing, URL opens, the way to the forum home and the
// page-view log.

#include <functional>
#include <optional>
#include <string>

#include "forum/BBSUser.h"
#include "platform/foundation/Json.h"
#include "platform/uikit/UIViewController.h"

class BBSUniqueDelegate {
public:
    virtual ~BBSUniqueDelegate() = default;
    using UserCallback = std::function<void(const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message)>;

    // --- network
    virtual long bbsEnvironmentType() = 0;
    virtual std::string bbsBaseURLString() = 0;
    virtual Json bbsGlobalParametersWithURLString(const std::string& url) = 0;
    // --- user
    virtual Ref<BBSUser> bbsGetLoginUser() = 0;
    virtual void bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) = 0;
    virtual void bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID,
                                       const std::string& avatarURL, UserCallback callback) = 0;
    // --- sharing and URLs
    virtual void bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) = 0;
    virtual void bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) = 0;
    // --- navigation
    virtual Ref<UIViewController> bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>& from,
                                                                                   bool animated) = 0;
    virtual Ref<UIViewController> bbsNavigateToUserHomePageWithUserID(const std::string& userID, long userRole,
                                                                      const std::string& homePageURL,
                                                                      const Ref<UIViewController>& controller) = 0;
    // --- page-view log
    virtual void beginLogPageView(const std::string& page) = 0;
    virtual void beginLogPageView(const std::string& page, const std::optional<std::string>& sku) = 0;
    virtual void endLogPageView(const std::string& page, long navigateType) = 0;
};
