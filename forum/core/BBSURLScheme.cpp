/*
 * Turns links named by an action into forum screens, and builds such links for the bridge. Setup
 * binds a handler to each action name on the router, so it has to run before a link can open
 * anything. A handler reads its numbers leniently from the link's JSON and, except for the forum
 * page itself, which the framework opens, hands a new screen to one shared routine that picks the
 * stack to push on. Starting a thread and applying as moderator pass through a login callback
 * first, holding the target weakly while they wait. The bridge half runs the other way, from an
 * event and payload to a link's text.
 */
#include "forum/core/BBSURLScheme.h"

#include "forum/ui/screen/UIViewController+BBS.h"
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "forum/core/BBSFramework.h"
#include "forum/core/BBSViewController.h"
#include "forum/groups/pages/BBSGroupManagerApplicationViewController.h"
#include "forum/groups/BBSGroupPages.h"
#include "forum/groups/BBSGroupsAPI.h"
#include "forum/personal/BBSMessagesViewController.h"
#include "forum/post/BBSPostTopicViewController.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/thread/comments/BBSCommentViewController.h"
#include "forum/ui/BBSViewKit.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/controllers/UITabBarController.h"
#include "ui/base/screens/BaseNavigationController.h"
#include "ui/base/hud/HUDView.h"

namespace {
// Fallback for a groupID absent from a login-gated link, where the plain opening links fall back
// to 0. Text too large for 64 bits also reads as this value, because strtoll clamps.
constexpr int64_t kMissingLoginNumber = std::numeric_limits<int64_t>::max();

// A link's field as a number: absent or null gives the fallback; text reads as its leading
// integer, as the router's texts are read everywhere.
int64_t linkNumber(const Json& params, const char* key, int64_t fallback) {
    // The fallback covers only absent, null and non-numeric kinds such as a bool or an object.
    // Text always goes through strtoll: "12abc" gives 12, and "abc" gives 0 rather than the
    // fallback.
    const Json& value = jsonValue(params, key);
    if (value.is_null()) return fallback;
    if (value.is_number()) return value.get<int64_t>();
    if (!value.is_string()) return fallback;
    return std::strtoll(value.get<std::string>().c_str(), nullptr, 10);
}
std::string linkText(const Json& params, const char* key) { return jsonText(params, key); }

// The navigation test comes first because a navigation controller is itself a view controller, and
// asking it for its own navigationController would look for an enclosing stack instead. A tab bar
// is treated as a plain screen here, so its selected tab is not searched.
Ref<UINavigationController> stackOf(const Ref<NSObject>& target) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(target)) return navigation;
    if (auto screen = std::dynamic_pointer_cast<UIViewController>(target)) return screen->navigationController();
    return nullptr;
}

// The screen a tab bar shows, or a stack's top.
Ref<UIViewController> topOf(const Ref<UIViewController>& screen) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(screen)) return navigation->topViewController();
    return screen;
}

}  // namespace

Ref<BBSURLScheme> BBSURLScheme::shareInstance() { return Singletons::shared<BBSURLScheme>(); }

// This list is kept by hand beside the handler table in setupURLSchemeWithAction; a new action has
// to be added to both.
const std::vector<std::string>& BBSURLScheme::actionNames() {
    static const std::vector<std::string> names{"sns_moderatorRequest",   "sns_addThread",   "sns_toForumCommentBrowse",
                                                "sns_toForumMessageList", "sns_toForumPage", "sns_toThreadBrowse",
                                                "sns_toThreadInfo"};
    return names;
}

void BBSURLScheme::setupURLSchemeWithAction(const Ref<VXAction>& router) {
    // Stored before the null check, so passing null clears the router kept earlier and registers
    // nothing.
    action = router;
    if (!router) return;
    // The instance keeps the router, so the handlers refer back to it weakly; it lives as long
    // as the process.
    Weak<BBSURLScheme> me = self<BBSURLScheme>();
    using Open = void (*)(const Ref<BBSURLScheme>&, const Ref<NSObject>&, const Json&);
    // The lambdas capture nothing, which lets them convert to plain function pointers. They
    // receive the instance as an argument, already locked by the registering loop.
    const std::pair<const char*, Open> rows[] = {
        {"sns_moderatorRequest",
         [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json& p) { s->moderatorRequest(t, p); }},
        {"sns_addThread", [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json& p) { s->addThread(t, p); }},
        {"sns_toForumCommentBrowse",
         [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json& p) {
             auto page = make<BBSCommentViewController>();
             page->postsid = linkNumber(p, "post_id", 0);
             s->gotoTargetViewControllerFrom(t, page, true, 1);
         }},
        {"sns_toForumMessageList",
         [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json&) {
             s->gotoTargetViewControllerFrom(t, make<BBSMessagesViewController>(), true, 1);
         }},
        {"sns_toForumPage",
         [](const Ref<BBSURLScheme>&, const Ref<NSObject>& t, const Json&) {
             // A target that is not a view controller reaches the framework as null, since the
             // cast fails quietly.
             BBSFramework::sharedInstance()->bbsNavigateToBBSViewControllerFromViewController(
                 std::dynamic_pointer_cast<UIViewController>(t), true);
         }},
        {"sns_toThreadBrowse",
         [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json& p) {
             s->gotoTargetViewControllerFrom(t, make<BBSGroupTabsViewController>(linkNumber(p, "group_id", 0), 0), true, 1);
         }},
        {"sns_toThreadInfo",
         [](const Ref<BBSURLScheme>& s, const Ref<NSObject>& t, const Json& p) {
             auto page = make<BBSArticleDetailsViewController>();
             page->threadId = linkNumber(p, "thread_id", 0);
             s->gotoTargetViewControllerFrom(t, page, true, 1);
         }},
    };
    // The function pointer is copied into each handler because this table is gone once setup
    // returns. The copy is spelled out as an init-capture since C++17 lambdas cannot reliably
    // capture a structured binding by name.
    for (const auto& [name, open] : rows)
        router->on(name, [me, open = open](const Ref<NSObject>& target, const std::optional<Json>& data) {
            // A link without data becomes an empty object, so each field read from it takes its
            // fallback.
            if (auto scheme = me.lock()) open(scheme, target, data.value_or(Json::object()));
        });
}

// --- login-gated actions

void BBSURLScheme::addThread(const Ref<NSObject>& target, const Json& params) {
    // The resolved screen only serves as the host for the login; the composer is later opened from
    // the original target. With no screen to host the login, the action ends here.
    auto from = transformTargetViewController(target);
    if (!from) return;
    // Read before the login so that the callback carries finished text and not the link. An absent
    // groupID becomes "9223372036854775807".
    const std::string groupID = std::to_string(linkNumber(params, "groupID", kMissingLoginNumber));
    Weak<BBSURLScheme> weak = self<BBSURLScheme>();
    Weak<NSObject> weakTarget = target;
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak, weakTarget, groupID](const Ref<BBSUser>&, bool success, const std::optional<std::string>&) {
            auto me = weak.lock();
            auto target = weakTarget.lock();
            // The login may end long after the link was opened; if the target has been released
            // meanwhile, nothing opens.
            if (!success || !me || !target) return;
            auto composer = make<BBSPostTopicViewController>();
            composer->groupID = groupID;
            me->gotoTargetViewControllerFrom(target, composer, true, 0);
        },
        from);
}

// Runs in up to three asynchronous steps: login, then teacher confirmation, then either a form to
// fill in or an application sent directly. Each step locks the weak target again, so a released
// screen ends the chain without keeping it alive.
void BBSURLScheme::moderatorRequest(const Ref<NSObject>& target, const Json& params) {
    auto from = transformTargetViewController(target);
    if (!from) return;
    Weak<BBSURLScheme> weak = self<BBSURLScheme>();
    Weak<NSObject> weakTarget = target;
    BBSFramework::sharedInstance()->bbsRequireUserLoginWithCallback(
        [weak, weakTarget, params](const Ref<BBSUser>& user, bool success, const std::optional<std::string>&) {
            auto target = weakTarget.lock();
            if (!success || !user || !weak.lock() || !target) return;
            // The application is the signed-in user's own, whoever the link names.
            const int64_t groupID = linkNumber(params, "groupID", kMissingLoginNumber);
            const int64_t userID = user->ID;
            const int64_t userRole = user->userRole;
            // Shared between this scope and the callback, so that the code after the call can tell
            // whether the callback has already run.
            auto calledBack = std::make_shared<bool>(false);
            auto screen = std::dynamic_pointer_cast<UIViewController>(target);
            bool busy = BBSFramework::sharedInstance()->bbsRequireTeacherConfirmationWithCallback(
                [weak, weakTarget, params, groupID, userID, userRole, calledBack](const Ref<BBSTeacherConfirmation>& confirmation,
                                                                                  bool goOn) {
                    *calledBack = true;
                    auto target = weakTarget.lock();
                    // Hidden before the checks below, so the indicator also goes away when the
                    // user does not go on. A target already released is harmless, because the
                    // helper returns when it finds no holder.
                    showOrHideCustomLoadingViewWithType(1, target);
                    auto me = weak.lock();
                    if (!goOn || !me || !target) return;
                    // Going on without a confirmation means the details are still to be entered,
                    // so the form opens with the group's texts from the link. With a confirmation,
                    // its name, ID number and photo are sent at once.
                    if (!confirmation) {
                        auto form = make<BBSGroupManagerApplicationViewController>(
                            groupID, userID, userRole, linkText(params, "groupName"), linkText(params, "groupAvatar"),
                            linkText(params, "managerProtocolUrl"));
                        me->gotoTargetViewControllerFrom(target, form, true, 0);
                        return;
                    }
                    // Shown again because the callback hid the indicator on entry; both outcomes
                    // of the request hide it.
                    showOrHideCustomLoadingViewWithType(0, target);
                    // The photo ID is text and is sent as its leading integer, so text that does
                    // not start with a number goes out as 0.
                    const Json fields{{"groupID", groupID},
                                      {"userID", userID},
                                      {"userRole", userRole},
                                      {"realName", confirmation->realName},
                                      {"idNumber", confirmation->idNumber},
                                      {"storageID", std::strtoll(confirmation->photoID.c_str(), nullptr, 10)},
                                      {"words", "认证老师申请管理员"}};
                    BBSGroupsAPI::managerApplication(
                        fields,
                        [weakTarget](const Json& reply, const Json&, const Ref<VXCNRequestParams>&, const BBSNetwork::Failure&) {
                            auto target = weakTarget.lock();
                            showOrHideCustomLoadingViewWithType(1, target);
                            // Code 1 counts as success and gets the fixed text; with another code
                            // the user sees the reply's own message.
                            showPromptViewWithContent(
                                jsonLong(reply, "code") == 1 ? std::string("管理员申请成功") : jsonText(reply, "message"),
                                target);
                        },
                        [weakTarget](const Ref<NSError>&, const Ref<VXCNRequestParams>&) {
                            auto target = weakTarget.lock();
                            showOrHideCustomLoadingViewWithType(1, target);
                            showPromptViewWithContent("网络请求失败", target);
                        });
                },
                screen);
            // A host that answered at once has nothing left to wait for.
            if (busy && !*calledBack) showOrHideCustomLoadingViewWithType(0, target);
        },
        from);
}

// --- opening a screen

void BBSURLScheme::gotoTargetViewControllerFrom(const Ref<NSObject>& target, const Ref<UIViewController>& pushVC, bool animated,
                                                long /*callBackType*/) {
    if (!pushVC) return;
    // A stack that already holds a forum screen at any depth takes the new page directly, so the
    // forum is not opened a second time.
    if (auto stack = stackOf(target)) {
        for (const auto& screen : stack->viewControllers())
            if (std::dynamic_pointer_cast<BBSViewController>(screen)) {
                stack->pushViewController(pushVC, animated);
                return;
            }
    }
    auto targetScreen = std::dynamic_pointer_cast<UIViewController>(target);
    // Otherwise the framework is asked for a forum screen first, so that the new page can go on
    // top of it. If it gives none, the original target serves as the base.
    Ref<NSObject> base = BBSFramework::sharedInstance()->bbsNavigateToBBSViewControllerFromViewController(targetScreen, false);
    if (!base) base = target;
    if (auto stack = stackOf(base)) {
        stack->pushViewController(pushVC, animated);
        return;
    }
    auto presenter = std::dynamic_pointer_cast<UIViewController>(base);
    if (!presenter) return;
    // With no stack to push on, the page becomes the root of its own navigation controller and is
    // presented. A root has no back button, hence the dismiss button added before presenting.
    auto own = make<BaseNavigationController>(pushVC);
    UIViewController_BBS::bbsSetupDismissBarButtonItem(pushVC);
    presenter->presentViewController(own, animated);
}

// Finds the visible screen behind a container: a stack gives its top, and a tab bar gives its
// selected tab or, if that tab is a stack, the top of it. The result is null for a tab bar with
// nothing selected and for a target that is not a view controller.
Ref<UIViewController> BBSURLScheme::transformTargetViewController(const Ref<NSObject>& target) {
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(target)) return navigation->topViewController();
    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(target)) {
        auto selected = tabs->selectedViewController();
        return selected ? topOf(selected) : nullptr;
    }
    return std::dynamic_pointer_cast<UIViewController>(target);
}

void BBSURLScheme::showPromptViewWithContent(const std::string& content, const Ref<NSObject>& target) {
    Ref<UINavigationController> holder;
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(target)) {
        holder = navigation;
    } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(target)) {
        auto selected = tabs->selectedViewController();
        if (!selected) return;
        holder = std::dynamic_pointer_cast<UINavigationController>(selected);
        if (!holder) holder = selected->navigationController();
    } else if (auto screen = std::dynamic_pointer_cast<UIViewController>(target)) {
        holder = screen->navigationController();
    }
    // The message is drawn on a navigation controller's view, so a screen outside any stack shows
    // nothing.
    if (holder) HUDView::showMessage(content, holder->view(), 2.0);
}

// Type 0 shows and type 1 hides; other values do nothing. Both resolve the view from the target in
// the same way, so a hide should be given the same target as its show.
void BBSURLScheme::showOrHideCustomLoadingViewWithType(long type, const Ref<NSObject>& target) {
    if (type != 0 && type != 1) return;
    Ref<UIViewController> holder;
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(target)) {
        holder = navigation->topViewController();
    } else if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(target)) {
        auto selected = tabs->selectedViewController();
        holder = selected ? topOf(selected) : nullptr;
    } else if (auto screen = std::dynamic_pointer_cast<UIViewController>(target)) {
        // A plain screen uses its stack's view, whereas a target that is itself a stack uses its
        // top screen's view.
        holder = screen->navigationController();
    }
    if (!holder) return;
    if (type == 0) BBSViewKit::showProgress(holder->view());
    else BBSViewKit::hideProgress(holder->view());
}

std::optional<std::string> BBSURLScheme::decodeFromPercentEscapeString(const std::optional<std::string>& text) {
    // Empty text answers nullopt just as missing text does, so callers cannot tell the two apart.
    if (!text || text->empty()) return std::nullopt;
    return NSString_stringByRemovingPercentEncoding(*text);
}

// --- bridge events

const std::vector<std::string>& BBSURLScheme::bridgeEventNames() {
    // Each name here needs its own branch in bridgeEventURLString, which answers nullopt for
    // others.
    static const std::vector<std::string> names{"sns_moderatorRequest", "sns_addThread", "sns_toThreadBrowse"};
    return names;
}

std::optional<std::string> BBSURLScheme::bridgeEventURLString(const Ref<VXAction>& router, const std::string& event,
                                                              const Json& payload) {
    // Everything outside these characters is percent-encoded, so a value cannot break the query
    // apart: "a&b" becomes "a%26b".
    static const NSCharacterSet kUnreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    auto escape = [](const std::string& text) {
        return NSString_stringByAddingPercentEncodingWithAllowedCharacters(text, kUnreserved);
    };
    // A missing value prints as the formatter's text for nil; the ids print empty instead.
    auto value = [&](const char* key, bool emptyWhenMissing) {
        const Json& v = jsonValue(payload, key);
        if (v.is_string()) return escape(v.get<std::string>());
        if (v.is_null()) return emptyWhenMissing ? std::string() : std::string("(null)");
        // Numbers and booleans are written as their JSON text, so 7 gives "7" and true gives
        // "true".
        return escape(v.dump());
    };
    // Scheme, host and action key fall back to their defaults one by one, so a router may set only
    // some of them. The event is joined unescaped, but only the three names matched below ever get
    // returned in a link.
    std::string url = (router && router->scheme ? *router->scheme : std::string(kDefaultScheme)) + "://" +
                      (router && router->host ? *router->host : std::string(kDefaultHost)) + "?" +
                      (router && router->actionKey ? *router->actionKey : std::string(kDefaultActionKey)) + "=" + event;
    if (event == "sns_moderatorRequest") {
        url += "&groupID=" + value("groupID", true);
        for (const char* key : {"groupName", "groupAvatar", "userID", "userRole", "managerProtocolUrl"})
            url += std::string("&") + key + "=" + value(key, false);
    } else if (event == "sns_addThread") {
        url += "&groupID=" + value("groupID", true);
    } else if (event == "sns_toThreadBrowse") {
        // This event spells its key group_id, as the sns_toThreadBrowse handler reads it, while
        // the other two use groupID. A payload with group_id 42 ends the link in
        // "=sns_toThreadBrowse&group_id=42".
        url += "&group_id=" + value("group_id", true);
    } else {
        return std::nullopt;
    }
    return url;
}
