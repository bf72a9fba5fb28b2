#pragma once
// What every way into an account shares once the server has answered with a login result
// ({auth_token, im_token, user, login_activity?}): the change-of-user clearing, storing the
// login, the IM sign-in as a student and the "kAppLoginInNotification" announcement, and the
// login-activity page. The pages decide where in their flow they run these.

#include <functional>
#include <optional>
#include <string>

#include "app/Base/Model/UserModel.h"
#include "platform/foundation/coding/JsonFwd.h"
#include "platform/foundation/NSObject.h"

class UIViewController;

// What a social sign-in or binding sends of the share SDK's stored credential.
struct SocialCredential {
    std::string uid, token;
    std::string expired;  // the expiry moment as local "yyyy-MM-dd HH:mm:ss", the server's format
    std::string unionid;
};

class AccountSession : public NSObject {
public:
    static Ref<AccountSession> shareInstance();

    // The application's drop of the previous user's data (tokens, cached replies, per-user
    // choices, icon badge). Set once at start-up by the application; unset, nothing is cleared.
    std::function<void()> cleanUserCacheData;

    // Clears the previous user's data when a user is stored whose number differs from `user`'s.
    void clearIfAnotherUser(const Ref<UserModel>& user);
    // Steps of the completion up to the announcement: clear on a change of user, store the
    // tokens and the user, sign in to IM (role 2) and, when `announce`, post
    // "kAppLoginInNotification". Returns the new user (nil when the result holds none).
    Ref<UserModel> storeLoginResult(const Json& result, bool announce = true);
    // The IM sign-in of a stored login: the token, the user number as a 64-bit id, name, avatar.
    static void loginIM(const std::optional<std::string>& imToken, const Ref<UserModel>& user);
    static void postLoginIn();
    // The stored credential of a share platform (none when it is not authorised); the union id
    // only when `withUnionid`.
    static std::optional<SocialCredential> socialCredential(long platform, bool withUnionid);

    // The login result's activity page {url, title} when its url is present and not empty.
    static std::optional<std::pair<std::string, std::string>> loginActivity(const Json& result);
    // The web page of a login activity, taking the presenter's dismiss closure.
    static Ref<UIViewController> makeActivityPage(const std::string& title, const std::string& url,
                                                  std::function<void()> dismissBlock);
    // The end of a way into an account: the result's activity page pushed on `page`'s stack
    // (which stays presented), else the presented stack dismissed, then `dismissBlock`.
    static void showActivityOrDismiss(const Ref<UIViewController>& page, const Json& result, std::function<void()> dismissBlock);
    // Dismisses the presented stack `page` is in; `completion` runs when it has gone.
    static void dismissStack(const Ref<UIViewController>& page, std::function<void()> completion);
};
