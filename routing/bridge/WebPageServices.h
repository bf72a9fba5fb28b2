#pragma once
// What web pages ask of libraries that sit above routing (sharing, paying, the consultation
// pop-up, the live class and the forum): each owning library sets its entry at start-up.
// An entry nobody set logs and does nothing, so a page never fails for a library not there.
//
// Screens a page opens are made through their keys instead (ui/base/ScreenKeys.h): each
// handler reads the page's JSON into the key's typed arguments, as the router's actions do.

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/coding/Json.h"
#include "platform/foundation/NSObject.h"
#include "platform/uikit/controllers/UIViewController.h"

class BaseWebViewController;
class WebScriptBridge;

class WebPageServices : public NSObject {
public:
    static Ref<WebPageServices> shareInstance();

    // The share panel with a page's share information.
    std::function<void(const Json& shareInfo, const Ref<UIViewController>& screen)> shareMultContent;
    // A share on one channel (channel codes of the share service).
    std::function<void(const Json& content, long shareType, const Ref<UIViewController>& screen)> shareContent;
    // The pay page of an order, opened from `target`.
    std::function<void(const std::string& orderId, const Ref<UIViewController>& target)> createPayController;
    // The pay-password page; `callBack` runs when it reports back.
    std::function<void(const Ref<UIViewController>& target, std::function<void()> callBack)> createSetPwdController;
    std::function<void(const std::string& purchaseId, const Ref<UIViewController>& target, bool haveHud, bool isSuccess)>
        toPayResult;
    // A payment: `callback(result, errorCode)`, result 0 succeeded, 1 failed, 2 cancelled.
    std::function<void(const Json& orderId, const Json& money, long payAction, bool notShowResultSuc,
                       std::function<void(long result, long errorCode)> callback)>
        payWithOrderId;
    // Anonymous consultation of the application delegate.
    std::function<void(const Ref<UIViewController>& screen, std::function<void()> finished)> anonymousAdvisoryService;
    // The visitor's consultation from `screen` (a page's or the teacher and course pages' "咨询客服"),
    // through anonymousAdvisoryService with a finished closure that does nothing; logged when unset.
    void consultAnonymously(const Ref<UIViewController>& screen);
    // The consultation pop-up with its two routes.
    std::function<void(const Ref<UIViewController>& screen, std::function<void()> login, std::function<void()> anonymous)>
        showConsultation;
    // The cancel (type 0) or appeal (type 1) pop-up of an order, over the screen.
    std::function<void(long type, const std::string& purchaseId, const Ref<UIViewController>& screen)> showCancelOrderPopView;
    // Offers to save the service numbers to the contacts.
    std::function<void()> saveCallNumber;

    // Handlers that other libraries add to every web page (the live class, the forum): each is
    // called once the page's own handlers are registered, and `removeHandlers` when it goes.
    struct Extension {
        std::function<void(const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>& screen)> addHandlers;
        std::function<void(const Ref<WebScriptBridge>& bridge, const Ref<BaseWebViewController>& screen)> removeHandlers;
        // The screen is leaving (the live class closes).
        // A screen that is being destroyed comes as a plain pointer.
        std::function<void(BaseWebViewController* screen)> close;
    };
    std::vector<Extension> extensions;
};
