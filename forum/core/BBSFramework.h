#pragma once
// The forum library's one entry point and its only road to the host. Every host question is
// asked of the facade, which sends it to the delegate set for that question's protocol or, when
// none is, to the unique delegate; it also keeps the unread-message count and runs the profile
// flows the forum's reply codes call for.

#include <functional>
#include <memory>
#include <optional>

#include "forum/core/BBSUniqueDelegate.h"
#include "forum/core/ForumNotifications.h"
#include "platform/uikit/drawing/UIColor.h"

class BBSMessageSettings;
class VXAction;
class WebScriptBridge;
class UIView;

class BBSFramework : public NSObject, public BBSUniqueDelegate {
public:
    static Ref<BBSFramework> sharedInstance();

    // Delegates are held weakly: the host keeps them alive.
    void setUniqueDelegate(const std::shared_ptr<BBSUniqueDelegate>& delegate) { uniqueDelegate_ = delegate; }
    std::shared_ptr<BBSUniqueDelegate> uniqueDelegate() const { return uniqueDelegate_.lock(); }
    std::weak_ptr<BBSNetworkDelegate> networkDelegate;
    std::weak_ptr<BBSUserDelegate> userDelegate;
    std::weak_ptr<BBSSharingDelegate> sharingDelegate;
    std::weak_ptr<BBSOpenURLDelegate> openURLDelegate;
    std::weak_ptr<BBSNavigateDelegate> navigateDelegate;
    std::weak_ptr<BBSLogDelegate> logDelegate;

    // The global navigation-bar look of the whole client.
    void setNavigationBarTintColor(const Ref<UIColor>& tint) { setNavigationBarTintColor(tint, std::nullopt); }
    void setNavigationBarTintColor(const Ref<UIColor>& tint, const std::optional<Json>& titleTextAttributes);
    Ref<UIColor> navigationBarTintColor() const;
    std::optional<Json> navigationBarTitleTextAttributes() const;
    static constexpr const char* kBackImageName = "ic_arrow_back_orange_n.png";

    // The forum registers its URL actions on the router, and its bridge events on every web
    // page from then on.
    void setupActionsWithAction(const Ref<VXAction>& action);
    bool actionsSetUp() const { return actionsSetUp_; }
    // A page's bridge raises "sns_moderatorRequest", "sns_addThread" and "sns_toThreadBrowse" as
    // router links with the page as target, while the page lives.
    void setupActionsWithScriptBridge(const Ref<WebScriptBridge>& bridge, const Ref<UIViewController>& viewController);

    // Keeps the count, stores it under "BBSFramework_messageUnreadCount" and announces it on
    // every write, also of the same value.
    void setMessageUnreadCount(long count);
    long messageUnreadCount() const;

    // --- host questions, routed (BBSFramework(Internal))
    long bbsEnvironmentType() override;
    // The host's base, or the built-in base of the environment when the host gives none.
    std::string bbsBaseURLString() override;
    Json bbsGlobalParametersWithURLString(const std::string& url) override;
    Ref<BBSUser> bbsGetLoginUser() override;
    void bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) override;
    void bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                               UserCallback callback) override;
    bool answersTeacherConfirmation() const override { return true; }
    // A host without it: the callback runs at once with (nil, YES) and the answer is NO.
    bool bbsRequireTeacherConfirmationWithCallback(TeacherCallback callback, const Ref<UIViewController>& controller) override;
    void bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) override;
    void bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) override;
    Ref<UIViewController> bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>& from,
                                                                           bool animated) override;
    Ref<UIViewController> bbsNavigateToUserHomePageWithUserID(const std::string& userID, long userRole,
                                                              const std::string& homePageURL,
                                                              const Ref<UIViewController>& controller) override;
    void beginLogPageView(const std::string& page) override;
    void beginLogPageView(const std::string& page, const std::optional<std::string>& sku) override;
    void endLogPageView(const std::string& page, long navigateType) override;

    // The analytics label of a user's role on the home-page event.
    static std::string homePageRoleLabel(long role);

    // --- profile flows: a login first, then the profile-completion overlay
    void bbsRequireUpdateUserInfoFromViewController(const Ref<UIViewController>& controller, UserCallback callback);
    void bbsRequireModifyNicknameFromViewController(const Ref<UIViewController>& controller, UserCallback callback);
    void bbsRequireModifyAvatarFromViewController(const Ref<UIViewController>& controller, UserCallback callback);
    // The overlay that asks for a nickname and an avatar, shown over the view with the user; it
    // calls the callback when the profile was saved. `BBSUserInfoCompletingView` unless a caller
    // puts another in its place.
    using CompletingOverlay = std::function<void(const Ref<BBSUser>& user, const Ref<UIView>& superview, UserCallback callback)>;
    static CompletingOverlay& completingOverlay();

    // --- the forum message switches for the host (BBSFramework+MessageSettings.cpp): a load gives
    // the switches only for code 1 with a mapping result, an update answers with the record sent.
    using MessageSettingsCallback =
        std::function<void(const Ref<BBSMessageSettings>& settings, bool succeeded, const std::optional<std::string>& message)>;
    void loadMessageSettingsWithCallback(MessageSettingsCallback callback);
    void updateMessageSettings(const Ref<BBSMessageSettings>& settings, MessageSettingsCallback callback);

private:
    template <class Protocol> std::shared_ptr<Protocol> pick(const std::weak_ptr<Protocol>& own) const;
    void showCompletingOverlay(const Ref<BBSUser>& user, const Ref<UIViewController>& controller, UserCallback callback);

    std::weak_ptr<BBSUniqueDelegate> uniqueDelegate_;
    bool actionsSetUp_ = false;
    bool pageEventsInstalled_ = false;
};
