/*
 * Turns URLs into screens. didInit configures the shared VXAction and registers a closure for each
 * row of actions(); when a URL matches one, the closure calls perform, which applies the login
 * gate and then runs the row's method. sendTotarget_handleWithUrl tries these actions first and
 * opens a web page for other addresses. The application shell set with setHost is held weakly and
 * is needed for signing in and for pushing without a target.
 */
#include "routing/VXSURLScheme.h"

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/VXAction.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLSchemeHost.h"
#include "platform/foundation/coding/Json.h"
#include "ui/base/ScreenKeys.h"

Ref<VXSURLScheme> VXSURLScheme::shareInstance() { return Singletons::shared<VXSURLScheme>(); }

void VXSURLScheme::didInit() {
    auto action = VXAction::shareInstance();
    action->scheme = "diziruzeziv";
    action->host = "o.c";
    action->actionKey = "a";
    addURLScheme();
}

void VXSURLScheme::addURLScheme() {
    auto action = VXAction::shareInstance();
    for (const Action& row : actions()) {
        // The row is copied into the closure, which outlives this loop. Missing data becomes an
        // empty object, so an action's method can read its parameters without testing for null.
        action->on(row.name, [row](const Ref<NSObject>& target, const std::optional<Json>& data) {
            shareInstance()->perform(row, data.value_or(Json::object()), target);
        });
    }
}

void VXSURLScheme::setHost(const Weak<VXSURLSchemeHost>& host) { shareInstance()->host_ = host; }

Ref<VXSURLSchemeHost> VXSURLScheme::host() const {
    auto host = host_.lock();
    if (!host) NSLog("URL router: no application shell to open the page with");
    return host;
}

// The login gate: the action's method at once, or after a successful sign-in. The login
// closure keeps the router, the parameters and the target until it runs or is dropped.
void VXSURLScheme::perform(const Action& action, const Params& params, const Ref<NSObject>& target) {
    auto store = UserDefaultTool::shareInstance();
    bool needsLogin = action.gate == Gate::anonymous      ? store->isAnonymous()
                      : action.gate == Gate::accountType1 ? store->accountType() == 1
                                                          : false;
    if (!needsLogin) {
        (this->*action.method)(params, target);
        return;
    }
    auto shell = host();
    // Without a shell there is no login page to show, so the action is dropped; host() has already
    // logged it.
    if (!shell) return;
    auto me = self<VXSURLScheme>();
    ActionMethod method = action.method;
    shell->gotoLoginView([me, method, params, target] { ((*me).*method)(params, target); });
}

Ref<BaseWebViewController> VXSURLScheme::sendTotarget_handleWithUrl(const Ref<NSObject>& target, const std::string& url) {
    // Called for its effect: the first use creates the router, whose set-up registers the actions
    // looked up on the next line.
    shareInstance();
    // Null is returned when an action took the URL as well as when no page could be made, so
    // callers cannot read it as a failure.
    if (VXAction::shareInstance()->sendTotarget(target, NSURL::URLWithString(url))) return nullptr;
    if (url.empty()) return nullptr;

    // The question mark is part of the match: a lesson address without a query opens in the plain
    // web page.
    bool live = url.find("/live/lesson?") != std::string::npos;
    Ref<UIViewController> made =
        live ? kOnlineWebViewController.make(url) : kBaseWebViewController.make(url, std::nullopt, false);
    if (!made) return nullptr;

    auto navigation = std::dynamic_pointer_cast<UINavigationController>(target);
    auto controller = std::dynamic_pointer_cast<UIViewController>(target);
    if (!navigation && controller) navigation = controller->navigationController();
    if (navigation) {
        made->hidesBottomBarWhenPushed = true;
        navigation->pushViewController(made, true);
    } else if (controller) {
        // A controller outside any navigation controller presents the page instead. For a target
        // that is no controller at all, the page is returned without being shown.
        controller->presentViewController(made, true, nullptr);
    }
    return std::dynamic_pointer_cast<BaseWebViewController>(made);
}

void VXSURLScheme::gotoVCForm_pushVC_animated(const Ref<NSObject>& target, const Ref<UIViewController>& page, bool animated) {
    if (!page) return;
    Ref<UINavigationController> navigation;
    // No target means the shell's root navigation controller. A target of another kind leaves
    // navigation empty, and the page is logged and not pushed.
    if (!target) {
        if (auto shell = host()) navigation = shell->rootNavigationController();
    } else if (auto nav = std::dynamic_pointer_cast<UINavigationController>(target)) {
        navigation = nav;
    } else if (auto controller = std::dynamic_pointer_cast<UIViewController>(target)) {
        navigation = controller->navigationController();
    }
    if (!navigation) {
        NSLog("URL router: {} has no navigation controller to be pushed on", page->className());
        return;
    }
    navigation->pushViewController(page, animated);
}

void VXSURLScheme::pushHidingBottomBar(const Ref<NSObject>& target, const Ref<UIViewController>& page) {
    if (!page) return;
    // Has to be set before the push, which is when UIKit reads it.
    page->hidesBottomBarWhenPushed = true;
    gotoVCForm_pushVC_animated(target, page, true);
}

void VXSURLScheme::openWebPage(const Ref<NSObject>& target, const std::optional<std::string>& url,
                               const std::optional<std::string>& name, bool hideBackgroundTitle) {
    pushHidingBottomBar(target, kBaseWebViewController.make(url, name, hideBackgroundTitle));
}
