/*
 * Carries the forum's questions to the host and the host's answers back. A question goes through
 * `pick`, which looks up a living delegate anew on each call, so a host may set, swap or drop
 * delegates at any time; with none alive the answer is a neutral one such as 0, null or the
 * built-in base. The profile flows use the same road: they ask for a login first and, from its
 * callback, put the completion overlay over the asking page. Web page events take another path,
 * from the page's bridge through `BBSURLScheme` to the router as URLs.
 */
#include "forum/core/BBSFramework.h"

#include <fmt/format.h>

#include "forum/core/BBSURLScheme.h"
#include "forum/personal/BBSUserInfoCompletingView.h"
#include "platform/foundation/NSURL.h"
#include "platform/webkit/WebScriptBridge.h"
#include "routing/BaseWebViewController.h"
#include "routing/bridge/WebPageServices.h"
#include "foundation/statistics/VXLogStat.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/storage/NSUserDefaults.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

namespace {
// Setter and getter share this key; changing it would leave counts that are already stored unread.
constexpr const char* kUnreadCountKey = "BBSFramework_messageUnreadCount";

// The built-in forum API bases, one per environment; settings so a deployment can move them.
std::string builtInBase(long environment) {
    // Only 0 and 1 are told apart, so an unknown environment number gets the production base.
    auto settings = Settings::shared();
    switch (environment) {
        case 0: return settings->string("forum.baseURL.development", "http://dev-forum-api.quorvel.com");
        case 1: return settings->string("forum.baseURL.beta", "http://beta-forum-api.quorvel.com");
        default: return settings->string("forum.baseURL.production", "https://forum-api.quorvel.com");
    }
}

// The library's debug-log hook: lines are dropped.
void debugLog(const std::string&) {}

// Tint and title attributes are replaced as a pair: the setter that takes only a tint passes
// nullopt and so clears attributes set before.
struct BarLook {
    Ref<UIColor> tint;
    std::optional<Json> attributes;
};
// One look for the process, made on first use; it belongs to no instance of the facade.
BarLook& barLook() {
    static BarLook look;
    return look;
}
}  // namespace

Ref<BBSFramework> BBSFramework::sharedInstance() { return Singletons::shared<BBSFramework>(); }

// An expired delegate counts as one never set, so the unique delegate steps in. The returned
// shared pointer keeps the host's object alive until the caller's call has ended. The facade is
// itself a `BBSUniqueDelegate`, so it must not be set as its own delegate: its calls would come
// back to it without end.
template <class Protocol> std::shared_ptr<Protocol> BBSFramework::pick(const std::weak_ptr<Protocol>& own) const {
    if (auto delegate = own.lock()) return delegate;
    return uniqueDelegate_.lock();
}

void BBSFramework::setNavigationBarTintColor(const Ref<UIColor>& tint, const std::optional<Json>& titleTextAttributes) {
    // Kept for the forum's screens to read; the client's bars take the look from its own
    // navigation controller.
    barLook() = {tint, titleTextAttributes};
}

Ref<UIColor> BBSFramework::navigationBarTintColor() const { return barLook().tint; }
std::optional<Json> BBSFramework::navigationBarTitleTextAttributes() const { return barLook().attributes; }

void BBSFramework::setupActionsWithAction(const Ref<VXAction>& action) {
    // A null action turns the flag off again, yet is still handed to the URL scheme below.
    actionsSetUp_ = action != nullptr;
    BBSURLScheme::shareInstance()->setupURLSchemeWithAction(action);
    // The extension is added once however often the actions are set up; a second copy would
    // register and unregister the events twice for a page.
    if (pageEventsInstalled_) return;
    pageEventsInstalled_ = true;
    WebPageServices::Extension events;
    events.addHandlers = [](const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>& page) {
        sharedInstance()->setupActionsWithScriptBridge(bridge, page);
    };
    // Unregisters by the same name list that registration walks, so a name added to that list is
    // covered on both sides.
    events.removeHandlers = [](const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>&) {
        for (const auto& event : BBSURLScheme::bridgeEventNames()) bridge->unregisterHandler(event);
    };
    WebPageServices::shareInstance()->extensions.push_back(std::move(events));
}

void BBSFramework::setupActionsWithScriptBridge(const Ref<WebScriptBridge>& bridge, const Ref<UIViewController>& viewController) {
    if (!bridge) return;
    // Held weakly, because a handler kept by the bridge would otherwise keep the page alive.
    Weak<UIViewController> page = viewController;
    // Read once per bridge: handlers registered earlier keep the router they captured, even if the
    // scheme is given another action later.
    Ref<VXAction> router = BBSURLScheme::shareInstance()->action;
    for (const auto& event : BBSURLScheme::bridgeEventNames())
        bridge->registerHandler(event, [page, router, event](const Ref<UIWebView>&, const Json& payload) {
            auto screen = page.lock();
            // An event that arrives after the page is gone, or with no router set, is dropped
            // without a reply.
            if (!screen || !router) return;
            // The event name and payload become URL text, then an `NSURL`, then a router call; if
            // either conversion gives nothing the event ends here.
            auto text = BBSURLScheme::bridgeEventURLString(router, event, payload);
            auto url = text ? NSURL::URLWithString(*text) : nullptr;
            if (url) router->sendTotarget(screen, url);
        });
}

void BBSFramework::setMessageUnreadCount(long count) {
    // Stored before it is announced, so an observer that reads `messageUnreadCount` in its handler
    // gets the new value. The count is not checked: a negative one is stored as given.
    NSUserDefaults::standardUserDefaults()->setInteger(count, kUnreadCountKey);
    NSNotificationCenter::defaultCenter()->postNotificationName(BBSMessageUnreadCountDidChangeNotification, self());
}

// A count never stored reads as 0.
long BBSFramework::messageUnreadCount() const { return NSUserDefaults::standardUserDefaults()->integerForKey(kUnreadCountKey); }

// --- network

long BBSFramework::bbsEnvironmentType() {
    auto delegate = pick(networkDelegate);
    // With no delegate this is 0, the number `builtInBase` maps to the development base.
    return delegate ? delegate->bbsEnvironmentType() : 0;
}

std::string BBSFramework::bbsBaseURLString() {
    auto delegate = pick(networkDelegate);
    std::string base = delegate ? delegate->bbsBaseURLString() : "";
    // An empty string from the host counts as no answer, and only then is the environment asked
    // for. With no delegate at all: base "", type 0, development base.
    return base.empty() ? builtInBase(bbsEnvironmentType()) : base;
}

Json BBSFramework::bbsGlobalParametersWithURLString(const std::string& url) {
    auto delegate = pick(networkDelegate);
    // The null Json given without a delegate is turned into an empty object by
    // `BBSNetwork::globalParametersWithURLString`.
    return delegate ? delegate->bbsGlobalParametersWithURLString(url) : Json();
}

// --- user

Ref<BBSUser> BBSFramework::bbsGetLoginUser() {
    auto delegate = pick(userDelegate);
    // Null stands both for nobody logged in and for no host to ask.
    return delegate ? delegate->bbsGetLoginUser() : nullptr;
}

void BBSFramework::bbsRequireUserLoginWithCallback(UserCallback callback, const Ref<UIViewController>& controller) {
    // With no delegate the callback is not called, so the profile flows built on this end
    // silently; a caller must not wait on it.
    if (auto delegate = pick(userDelegate)) delegate->bbsRequireUserLoginWithCallback(std::move(callback), controller);
}

void BBSFramework::bbsUpdateUserNickname(const std::string& nickname, const std::string& avatarID, const std::string& avatarURL,
                                         UserCallback callback) {
    if (auto delegate = pick(userDelegate)) delegate->bbsUpdateUserNickname(nickname, avatarID, avatarURL, std::move(callback));
}

bool BBSFramework::bbsRequireTeacherConfirmationWithCallback(TeacherCallback callback, const Ref<UIViewController>& controller) {
    auto delegate = pick(userDelegate);
    // A host may take the user protocol without this question, so it is asked whether it answers
    // first. The callback is moved only inside this branch and is still whole for the fallback
    // below.
    if (delegate && delegate->answersTeacherConfirmation())
        return delegate->bbsRequireTeacherConfirmationWithCallback(std::move(callback), controller);
    if (callback) callback(nullptr, true);
    return false;
}

// --- sharing, URLs, navigation

void BBSFramework::bbsShareWithDictionary(const Json& content, const Ref<UIViewController>& controller) {
    if (auto delegate = pick(sharingDelegate)) delegate->bbsShareWithDictionary(content, controller);
}

void BBSFramework::bbsOpenURLString(const std::string& url, const Ref<UIViewController>& controller) {
    if (auto delegate = pick(openURLDelegate)) delegate->bbsOpenURLString(url, controller);
}

Ref<UIViewController> BBSFramework::bbsNavigateToBBSViewControllerFromViewController(const Ref<UIViewController>& from,
                                                                                     bool animated) {
    auto delegate = pick(navigateDelegate);
    return delegate ? delegate->bbsNavigateToBBSViewControllerFromViewController(from, animated) : nullptr;
}

// Only 2 and 0 have words; another role goes out as its number, so 1 gives "1".
std::string BBSFramework::homePageRoleLabel(long role) {
    if (role == 2) return "学生";
    if (role == 0) return "老师";
    return std::to_string(role);
}

Ref<UIViewController> BBSFramework::bbsNavigateToUserHomePageWithUserID(const std::string& userID, long userRole,
                                                                        const std::string& homePageURL,
                                                                        const Ref<UIViewController>& controller) {
    // Logged before the delegate is looked up, so the click counts even when no host opens the
    // page.
    VXLogStat::event("BBS_UmengClickUserHomePage", homePageRoleLabel(userRole), std::nullopt);
    auto delegate = pick(navigateDelegate);
    return delegate ? delegate->bbsNavigateToUserHomePageWithUserID(userID, userRole, homePageURL, controller) : nullptr;
}

// --- page log

void BBSFramework::beginLogPageView(const std::string& page) {
    debugLog(fmt::format("[LOG-PV] beginLogPageView: {}", page));
    auto delegate = pick(logDelegate);
    // Each log call is optional for the host, so the delegate is asked about this very selector
    // before it is called.
    if (delegate && delegate->answersLogSelector(BBSLogSelector::beginLogPageView)) delegate->beginLogPageView(page);
}

void BBSFramework::beginLogPageView(const std::string& page, const std::optional<std::string>& sku) {
    // No sku takes the plain call and its selector. An empty sku is still a sku and stays on this
    // path, where a host that answers only the plain selector hears nothing.
    if (!sku) return beginLogPageView(page);
    debugLog(fmt::format("[LOG-PV] beginLogPageView:sku: {}, {}", page, *sku));
    auto delegate = pick(logDelegate);
    if (delegate && delegate->answersLogSelector(BBSLogSelector::beginLogPageViewSku)) delegate->beginLogPageView(page, sku);
}

void BBSFramework::endLogPageView(const std::string& page, long navigateType) {
    // Only this text folds the type into two words, 0 forward and the rest backward; the delegate
    // gets the number itself.
    debugLog(fmt::format("[LOG-PV] endLogPageView:navigateType: {}, {}", page,
                         navigateType == 0 ? "navigate forward" : "navigate backward"));
    auto delegate = pick(logDelegate);
    if (delegate && delegate->answersLogSelector(BBSLogSelector::endLogPageView)) delegate->endLogPageView(page, navigateType);
}

// --- profile flows

BBSFramework::CompletingOverlay& BBSFramework::completingOverlay() {
    // Handed out by reference, so assigning to it swaps the overlay for the whole process; empty,
    // as at the start, it means the built-in view.
    static CompletingOverlay overlay;
    return overlay;
}

void BBSFramework::showCompletingOverlay(const Ref<BBSUser>& user, const Ref<UIViewController>& controller,
                                         UserCallback callback) {
    // The controller's view is used only if already loaded, since asking for it would load it.
    // Otherwise the root view of the key window takes the overlay.
    Ref<UIView> over = controller && controller->isViewLoaded() ? controller->view() : nullptr;
    if (!over) {
        auto window = UIApplication::sharedApplication()->keyWindow();
        auto root = window ? window->rootViewController() : nullptr;
        over = root ? root->view() : nullptr;
    }
    // With no view to cover, nothing is shown and the callback does not run.
    if (!over) return;
    if (auto& overlay = completingOverlay()) overlay(user, over, std::move(callback));
    else BBSUserInfoCompletingView::completingViewWithUser(user, over, std::move(callback));
}

void BBSFramework::bbsRequireUpdateUserInfoFromViewController(const Ref<UIViewController>& controller, UserCallback callback) {
    // Facade and page are captured weakly, so a login left pending keeps neither alive.
    Weak<BBSFramework> weak = self<BBSFramework>();
    Weak<UIViewController> asking = controller;
    bbsRequireUserLoginWithCallback(
        [weak, asking, callback](const Ref<BBSUser>& user, bool, const std::optional<std::string>& message) {
            // Decided by the user alone, not by the success flag. No user: the callback gets the
            // login's message. A complete profile: it succeeds at once without an overlay.
            if (!user) {
                if (callback) callback(nullptr, false, message);
            } else if (user->hasNicknameAndAvatar) {
                if (callback) callback(user, true, std::nullopt);
            } else if (auto me = weak.lock()) {
                // If the page has gone by now, `asking.lock()` is null and the overlay goes over
                // the key window's root view.
                me->showCompletingOverlay(user, asking.lock(), callback);
            }
        },
        controller);
}

void BBSFramework::bbsRequireModifyNicknameFromViewController(const Ref<UIViewController>& controller, UserCallback callback) {
    Weak<BBSFramework> weak = self<BBSFramework>();
    Weak<UIViewController> asking = controller;
    bbsRequireUserLoginWithCallback(
        [weak, asking, callback](const Ref<BBSUser>& user, bool success, const std::optional<std::string>&) {
            // Unlike the update flow, a failed login ends here without calling back. A complete
            // profile is no reason to stop, since the wish is to change it.
            if (!success || !user) return;
            if (auto me = weak.lock()) me->showCompletingOverlay(user, asking.lock(), callback);
        },
        controller);
}

void BBSFramework::bbsRequireModifyAvatarFromViewController(const Ref<UIViewController>& controller, UserCallback callback) {
    Weak<BBSFramework> weak = self<BBSFramework>();
    Weak<UIViewController> asking = controller;
    bbsRequireUserLoginWithCallback(
        [weak, asking, callback](const Ref<BBSUser>& user, bool success, const std::optional<std::string>&) {
            if (!success || !user) return;
            // Cleared before the overlay gets the user, so it arrives there without an avatar.
            // This changes the user object itself, not a copy: whoever shares it sees the empty
            // URL too.
            user->avatarURLString.clear();
            if (auto me = weak.lock()) me->showCompletingOverlay(user, asking.lock(), callback);
        },
        controller);
}
