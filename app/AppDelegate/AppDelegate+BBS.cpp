// The forum library's host: server, fields, user and login, profile update, sharing, URLs,
// the forum home and the page-view log; and the forum's unread count from IM commands.
#include <fmt/format.h>

#include "account/share/ShareTool.h"
#include "app/AppDelegate/AppDelegate.h"
#include "app/AppDelegate/MessagesDeliverManager.h"
#include "app/Base/UserDefaultTool.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "app/TabBar/RQCustomTabBar.h"
#include "forum/core/BBSFramework.h"
#include "forum/core/BBSViewController.h"
#include "forum/ui/screen/UIViewController+BBS.h"
#include "foundation/common/VXAction.h"
#include "foundation/statistics/VXLogStat.h"
#include "im/core/Models/IMMessage.h"
#include "im/core/Models/IMMessageBody.h"
#include "im/core/Service/VXIMManager.h"
#include "network/api/APIClient+Account.h"
#include "network/core/AppConfig.h"
#include "network/core/NetTool.h"
#include "network/core/Response.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {
constexpr long kDiscoverTab = 2;
constexpr unsigned long kLongestNickname = 8;  // characters
}  // namespace

// Makes the app delegate the forum's host and connects the two sources of its unread count: IM
// commands set the number through didReceiveCommand, and the logout notification puts it back to
// zero.
void AppDelegate::setupBBSFramework() {
    auto forum = BBSFramework::sharedInstance();
    auto me = self<AppDelegate>();
    forum->setUniqueDelegate(std::static_pointer_cast<BBSUniqueDelegate>(me));
    forum->setNavigationBarTintColor(UIColor_VXCommon::vx_orange(), std::nullopt);
    forum->setupActionsWithAction(VXAction::shareInstance());
    UIViewController_BBS::bbs_setLogStatEnabled(true);
    VXIMManager::shareInstance()->addCmdMessageDelegate(std::static_pointer_cast<IMCmdMessageDelegate>(me));
    NSNotificationCenter::defaultCenter()->addObserver(me, &AppDelegate::bbsAppDidLoginOutWithNotification,
                                                       kAppLoginOutNotification);
}

// Maps 1 to 0 and 2 to 1; any other mode, 0 and negative numbers included, gives 2.
long AppDelegate::bbsEnvironmentForTestMode(long testMode) {
    switch (testMode) {
        case 1: return 0;
        case 2: return 1;
        default: return 2;
    }
}

// Only the last message of a batch counts, since each command carries a full count and not an
// increase: counts of 3 and then 5 leave 5. If the last one is not a command with an object as
// payload, the whole batch is ignored, while a count that cannot be read as a number sets 0.
void AppDelegate::didReceiveCommand(const std::vector<Ref<IMMessage>>& messages) {
    if (messages.empty() || !messages.back()) return;
    auto command = std::dynamic_pointer_cast<IMCmdMessageBody>(messages.back()->messageBody);
    if (!command || !command->payload.is_object()) return;
    BBSFramework::sharedInstance()->setMessageUnreadCount(jsonAsLong(jsonValue(command->payload, "count")).value_or(0));
}

// Without this the next user would start with the unread count of the one who left.
void AppDelegate::bbsAppDidLoginOutWithNotification(const NSNotification&) {
    BBSFramework::sharedInstance()->setMessageUnreadCount(0);
}

long AppDelegate::bbsEnvironmentType() { return bbsEnvironmentForTestMode(UIApplication_AppConfig::appConfig()->testMode()); }

std::string AppDelegate::bbsBaseURLString() { return UIApplication_AppConfig::appConfig()->baseUrl().value_or(""); }

Json AppDelegate::bbsGlobalParametersWithURLString(const std::string& url) {
    return NetTool::setCommonPostParams(Json(), url, true);
}

// Gives null for an anonymous session or when no user is stored, which the callers take as not
// signed in. Each call builds a new BBSUser, so changing the returned object does not change the
// stored user.
Ref<BBSUser> AppDelegate::bbsGetLoginUser() {
    auto store = UserDefaultTool::shareInstance();
    if (store->isAnonymous()) return nullptr;
    auto stored = store->getUserInfoDic();
    if (!stored) return nullptr;
    auto user = make<BBSUser>();
    // Parsing stops at the first character that is not a digit, so a missing or non-numeric number
    // becomes ID 0 and not an error.
    user->ID = std::strtoll(stored->number.value_or("0").c_str(), nullptr, 10);
    user->userRole = 2;
    user->nickname = stored->nickname.value_or("");
    user->avatarURLString = stored->avatar_url.value_or("");
    user->hasNicknameAndAvatar = !user->nickname.empty() && !user->avatarURLString.empty();
    if (auto city = store->getCity()) user->cityID = fmt::format("{}", city->city_id);
    return user;
}

// With a user at hand the callback runs at once, before this returns, and nothing is presented.
// Otherwise it waits for the login page's dismissBlock, so callers must cope with both timings.
void AppDelegate::bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) {
    if (auto user = bbsGetLoginUser()) {
        if (callback) callback(user, true, std::nullopt);
        return;
    }
    auto login = kNewLoginViewController.makeAs<BaseViewController>();
    if (!login) return;
    // The page keeps the block, so a strong reference here would let the page hold the app
    // delegate alive.
    Weak<AppDelegate> weak = self<AppDelegate>();
    login->dismissBlock = [weak, callback] {
        auto me = weak.lock();
        if (!me || !callback) return;
        // Read again because nobody was signed in when the page was opened; if that is still so,
        // the callback gets null and false.
        auto user = me->bbsGetLoginUser();
        callback(user, user != nullptr, std::nullopt);
    };
    auto navigation = make<BaseNavigationController>(std::static_pointer_cast<UIViewController>(login));
    navigation->setNavigationBarHidden(true, false);
    Ref<UIViewController> over = controller ? controller : std::static_pointer_cast<UIViewController>(mainNavgationController);
    if (over) over->presentViewController(navigation, true, nullptr);
}

// Checks the input, sends the change, and touches the stored user only after the server has
// accepted it. A refused input reaches the callback at once, while the server's answer comes
// later.
void AppDelegate::bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                                        UserCallback callback) {
    auto user = bbsGetLoginUser();
    // Captures by reference, which is fine only because it is used before the function returns;
    // the reply handlers below outlive the call and so copy what they need.
    auto refuse = [&](const char* message) {
        if (callback) callback(user, false, std::string(message));
    };
    if (nickname.empty()) return refuse("请输入昵称");
    // A length of 8 passes and 9 is refused.
    if (NSString_length(nickname) > kLongestNickname) return refuse("昵称过长");
    bool hasAvatar = user && !user->avatarURLString.empty();
    // An empty avatarID means that the picture is unchanged, which is accepted only if the user
    // already has one.
    if (avatarID.empty() && !hasAvatar) return refuse("请上传头像");

    // An unchanged avatar goes as null and not as an empty string.
    Json avatar = avatarID.empty() ? Json() : Json(avatarID);
    APIClient::networkStudent_center_updateInfoWithRealname(
        Json(), nickname, Json(), Json(), Json(), avatar,
        [user, nickname, avatarURL, callback](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (reply && reply->code == ResponseCodeSuccess) {
                // The stored user is replaced by the server's version, and stays as it was if no
                // model can be built from the reply.
                if (auto stored = UserModel::initWithDic(jsonValue(reply->result, "user")))
                    UserDefaultTool::shareInstance()->setUserInfoDic(stored);
                // The forum's copy was made before the request, so it is brought up to date by
                // hand before the callback receives it. An empty avatarURL keeps the old picture.
                if (user) {
                    user->nickname = nickname;
                    if (!avatarURL.empty()) user->avatarURLString = avatarURL;
                    user->hasNicknameAndAvatar = true;
                }
                if (callback) callback(user, true, std::nullopt);
            } else if (callback) {
                callback(user, false, reply ? reply->message : std::string("网络错误"));
            }
        },
        [user, callback](auto&&...) {
            if (callback) callback(user, false, std::string("网络错误"));
        });
}

void AppDelegate::bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) {
    ShareTool::shareMultContent(content, controller);
}

void AppDelegate::bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) {
    VXSURLScheme::sendTotarget_handleWithUrl(controller, url);
}

// Returns the forum page that is on show afterwards, or null if checkUserAction stops the move or
// the selected tab has no navigation controller. The given source controller is not used.
Ref<UIViewController> AppDelegate::bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>&, bool animated) {
    if (MessagesDeliverManager::checkUserAction()) return nullptr;
    // The tab has to change first, because the navigation controller below is taken from whichever
    // tab is selected.
    if (customTabBar) customTabBar->setSelectedIndex(kDiscoverTab);
    auto nav =
        mainController ? std::dynamic_pointer_cast<UINavigationController>(mainController->selectedViewController()) : nullptr;
    if (!nav) return nullptr;
    // A forum page already on top is returned as it is, so repeated calls do not stack up copies.
    if (auto forum = std::dynamic_pointer_cast<BBSViewController>(nav->topViewController())) return forum;
    auto home = make<MyBBSViewController>();
    home->setShowInTabBarController(false);
    nav->pushViewController(home, animated);
    return home;
}

// Only the URL decides where this goes; the user ID and the number after it are ignored.
Ref<UIViewController> AppDelegate::bbsNavigateToUserHomePageWithUserID(const std::string&, long, const std::string& homePageURL,
                                                                       const Ref<UIViewController>& controller) {
    return VXSURLScheme::sendTotarget_handleWithUrl(controller, homePageURL);
}

void AppDelegate::beginLogPageView(const std::string& page) { VXLogStat::beginLogPageView(page); }

void AppDelegate::beginLogPageView(const std::string& page, const std::optional<std::string>& sku) {
    VXLogStat::beginLogPageView(page, std::nullopt, sku);
}

void AppDelegate::endLogPageView(const std::string& page, long navigateType) {
    // Only 1 is passed on as 1 and any other value becomes 0, so a negative type never reaches the
    // unsigned cast.
    VXLogStat::endLogPageView(page, static_cast<unsigned long>(navigateType == 1 ? 1 : 0));
}
