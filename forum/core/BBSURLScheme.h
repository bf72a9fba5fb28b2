#pragma once
// The forum's URL actions on the host's action router: each builds a forum screen from the
// link's fields and opens it on the target's stack, bringing the forum home up through the host
// first when that stack holds none. "sns_moderatorRequest" and "sns_addThread" ask for a login
// first.

#include <optional>
#include <string>
#include <vector>

#include "foundation/common/VXAction.h"
#include "platform/uikit/controllers/UIViewController.h"

class BBSURLScheme : public NSObject {
public:
    static Ref<BBSURLScheme> shareInstance();

    // The router's defaults, for a router that has none.
    static constexpr const char* kDefaultScheme = "diziruzeziv";
    static constexpr const char* kDefaultHost = "o.c";
    static constexpr const char* kDefaultActionKey = "a";
    // The actions, in the order they are registered.
    static const std::vector<std::string>& actionNames();

    Ref<VXAction> action;
    // Keeps the router and registers one handler per action on it; twice registers twice.
    void setupURLSchemeWithAction(const Ref<VXAction>& router);

    // Opens the screen from the target: pushed on a stack that holds a forum home, else on the
    // one the host brings up, else presented in a navigation controller of its own.
    void gotoTargetViewControllerFrom(const Ref<NSObject>& target, const Ref<UIViewController>& pushVC, bool animated,
                                      long callBackType);
    // The screen to present a login from: a stack's top, a tab bar's selected (its top), else
    // the target; nil for an empty stack.
    static Ref<UIViewController> transformTargetViewController(const Ref<NSObject>& target);
    static void showPromptViewWithContent(const std::string& content, const Ref<NSObject>& target);
    // 0 shows, 1 hides the forum's loading indicator; other types do nothing.
    static void showOrHideCustomLoadingViewWithType(long type, const Ref<NSObject>& target);
    static std::optional<std::string> decodeFromPercentEscapeString(const std::optional<std::string>& text);

    // The router URL of a page's bridge event; nil for an event that is not one of the three.
    // Every value is percent-encoded, so a value holding "&" or "=" stays one value.
    static std::optional<std::string> bridgeEventURLString(const Ref<VXAction>& router, const std::string& event,
                                                           const Json& payload);
    static const std::vector<std::string>& bridgeEventNames();

private:
    void moderatorRequest(const Ref<NSObject>& target, const Json& params);
    void addThread(const Ref<NSObject>& target, const Json& params);
};
