#include "account/signin/AccountSession.h"

#include "app/Base/UserDefaultTool.h"
#include "im/core/Service/VXIMManager.h"
#include "platform/foundation/coding/Json.h"
#include "platform/foundation/time/NSDateFormatter.h"
#include "platform/sdk/share/ShareSDK.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "routing/BaseWebViewController.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/screens/BaseNavigationController.h"

namespace {
// The web page takes the presenter's closure when its interface has one.
template <class Page> void handDismissBlock(Page& page, std::function<void()> block) {
    if constexpr (requires { page.dismissBlock = block; }) page.dismissBlock = std::move(block);
    else (void)block;
}
}  // namespace

Ref<AccountSession> AccountSession::shareInstance() { return Singletons::shared<AccountSession>(); }

void AccountSession::clearIfAnotherUser(const Ref<UserModel>& user) {
    auto stored = UserDefaultTool::shareInstance()->getUserInfoDic();
    if (!stored) return;
    if (stored->number.value_or("") == (user ? user->number.value_or("") : "")) return;
    if (cleanUserCacheData) cleanUserCacheData();
}

Ref<UserModel> AccountSession::storeLoginResult(const Json& result, bool announce) {
    const Json& userInfo = jsonObject(result, "user");
    auto user = UserModel::initWithDic(userInfo);
    clearIfAnotherUser(user);
    auto imToken = jsonOptString(result, "im_token");
    UserDefaultTool::shareInstance()->fillInfoToken(jsonOptString(result, "auth_token"), imToken, false, userInfo);
    loginIM(imToken, user);
    if (announce) postLoginIn();
    return user;
}

void AccountSession::loginIM(const std::optional<std::string>& imToken, const Ref<UserModel>& user) {
    long id = 0;
    if (user && user->number) {
        try {
            id = std::stol(*user->number);
        } catch (const std::exception&) {
            id = 0;  // a number the server sent as no number: IM sees user 0, as integerValue would
        }
    }
    VXIMManager::shareInstance()->loginWithOauthToken(imToken, id, user ? user->name.value_or("") : "",
                                                      user ? user->avatar_url.value_or("") : "", 2);
}

void AccountSession::postLoginIn() { NSNotificationCenter::defaultCenter()->postNotificationName(kAppLoginInNotification); }

std::optional<std::pair<std::string, std::string>> AccountSession::loginActivity(const Json& result) {
    const Json& activity = jsonObject(result, "login_activity");
    std::string url = jsonText(activity, "url");
    if (url.empty()) return std::nullopt;
    return std::pair{url, jsonText(activity, "title")};
}

Ref<UIViewController> AccountSession::makeActivityPage(const std::string& title, const std::string& url,
                                                       std::function<void()> dismissBlock) {
    auto page = make<BaseWebViewController>();
    page->setTitle(title);
    page->setUrl(url);
    // The web page runs the closure after its "关闭" has dismissed the stack.
    handDismissBlock(*page, std::move(dismissBlock));
    return page;
}

void AccountSession::showActivityOrDismiss(const Ref<UIViewController>& page, const Json& result,
                                           std::function<void()> dismissBlock) {
    auto nav = page->navigationController();
    if (auto activity = loginActivity(result); activity && nav)
        return nav->pushViewController(makeActivityPage(activity->second, activity->first, std::move(dismissBlock)), true);
    dismissStack(page, std::move(dismissBlock));
}

void AccountSession::dismissStack(const Ref<UIViewController>& page, std::function<void()> completion) {
    auto nav = page->navigationController();
    Ref<UIViewController> presented = nav ? std::static_pointer_cast<UIViewController>(nav) : page;
    if (auto presenter = presented->presentingViewController()) presenter->dismissViewControllerAnimated(true, completion);
    else if (completion) completion();
}

std::optional<SocialCredential> AccountSession::socialCredential(long platform, bool withUnionid) {
    auto credential = ShareSDK::shared()->getCredential(platform);
    if (!credential) return std::nullopt;
    auto formatter = make<NSDateFormatter>();
    formatter->setDateFormat("yyyy-MM-dd HH:mm:ss");
    return SocialCredential{credential->uid, credential->token, formatter->stringFromDate(credential->expired),
                            withUnionid ? jsonText(credential->extInfo, "unionid") : ""};
}
