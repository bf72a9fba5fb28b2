#pragma once
// What the forum asks of its host, by protocol: server and environment, the user and the login,
// sharing, URL opens, navigation and the page-view log. BBSUniqueDelegate answers all six; the
// facade sends each question to the delegate set for its protocol, else to the unique one.

#include <functional>
#include <optional>
#include <string>

#include "forum/core/BBSUser.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSNetworkDelegate {
public:
    virtual ~BBSNetworkDelegate() = default;
    virtual long bbsEnvironmentType() = 0;  // 0 development, 1 beta, 2 production
    virtual std::string bbsBaseURLString() = 0;
    virtual Json bbsGlobalParametersWithURLString(const std::string& url) = 0;
};

class BBSUserDelegate {
public:
    virtual ~BBSUserDelegate() = default;
    using UserCallback = std::function<void(const Ref<BBSUser>& user, bool success, const std::optional<std::string>& message)>;
    using TeacherCallback = std::function<void(const Ref<BBSTeacherConfirmation>& confirmation, bool goOn)>;

    virtual Ref<BBSUser> bbsGetLoginUser() = 0;
    virtual void bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) = 0;
    virtual void bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                                       UserCallback callback) = 0;
    // Optional: a host that answers it overrides both.
    virtual bool answersTeacherConfirmation() const { return false; }
    virtual bool bbsRequireTeacherConfirmationWithCallback(TeacherCallback, const Ref<UIViewController>&) { return false; }
};

class BBSSharingDelegate {
public:
    virtual ~BBSSharingDelegate() = default;
    virtual void bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) = 0;
};

class BBSOpenURLDelegate {
public:
    virtual ~BBSOpenURLDelegate() = default;
    virtual void bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) = 0;
};

class BBSNavigateDelegate {
public:
    virtual ~BBSNavigateDelegate() = default;
    // The forum home now on top of a navigation stack, or nil when the host refuses.
    virtual Ref<UIViewController> bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>& from,
                                                                                   bool animated) = 0;
    virtual Ref<UIViewController> bbsNavigateToUserHomePageWithUserID(const std::string& userID, long userRole,
                                                                      const std::string& homePageURL,
                                                                      const Ref<UIViewController>& controller) = 0;
};

// Every operation is optional: a delegate says which it answers.
enum class BBSLogSelector { beginLogPageView, beginLogPageViewSku, endLogPageView };

class BBSLogDelegate {
public:
    virtual ~BBSLogDelegate() = default;
    virtual bool answersLogSelector(BBSLogSelector) const { return true; }
    virtual void beginLogPageView(const std::string&) {}
    virtual void beginLogPageView(const std::string&, const std::optional<std::string>&) {}
    virtual void endLogPageView(const std::string&, long /*navigateType: 0 forward, 1 back*/) {}
};

class BBSUniqueDelegate : public BBSNetworkDelegate,
                          public BBSUserDelegate,
                          public BBSSharingDelegate,
                          public BBSOpenURLDelegate,
                          public BBSNavigateDelegate,
                          public BBSLogDelegate {};
