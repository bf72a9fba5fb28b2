/*
 * Connects the account pages to code that knows them only through screen keys and shared services.
 * One call stores the cleanup callback on the session, installs two share handlers for web pages
 * and gives every key used here a maker. A maker builds a new page, fills in what the opener
 * passed and returns it as a plain UIViewController. Until this has run, none of these hooks is
 * set from here.
 */
#include "account/AccountScreens.h"

#include "account/signin/AccountSession.h"
#include "account/binding/BindingThirdViewController.h"
#include "account/signin/ForgetCodeViewController.h"
#include "account/signin/NewInputPhoneNumberViewController.h"
#include "account/signin/NewLoginViewController.h"
#include "account/signup/NewRegisterViewController.h"
#include "account/signup/RegisterViewController.h"
#include "account/share/ShareTool.h"
#include "account/share/ShareViewController.h"
#include "platform/foundation/coding/Json.h"
#include "routing/bridge/WebPageServices.h"
#include "ui/base/ScreenKeys.h"

void registerAccountScreens(std::function<void()> cleanUserCacheData) {
    // The callback is moved into the shared session, so the parameter is empty from here on and
    // must not be used further down.
    AccountSession::shareInstance()->cleanUserCacheData = std::move(cleanUserCacheData);
    // A web page's share button opens the client's share panel with the page's share info.
    WebPageServices::shareInstance()->shareMultContent = [](const Json& info, const Ref<UIViewController>& screen) {
        ShareTool::shareMultContent(info, screen);
    };
    // A web page's one-channel share ("doShare") and the course page's Moments and WeChat buttons.
    WebPageServices::shareInstance()->shareContent = [](const Json& info, long shareType, const Ref<UIViewController>& screen) {
        ShareTool::shareContent(info, shareType, screen);
    };
    kNewLoginViewController.registerMaker([](ScreenArgs::LoginFields fields) {
        auto page = make<NewLoginViewController>();
        // The field is set before the page is handed out, so it is in place by the time the opener
        // shows it.
        page->loginType = fields.loginType;
        return std::static_pointer_cast<UIViewController>(page);
    });
    kNewInputPhoneNumberViewController.registerMaker([](Json credential) {
        auto page = make<NewInputPhoneNumberViewController>();
        page->setCredential(credential);
        return std::static_pointer_cast<UIViewController>(page);
    });
    kBindingThirdViewController.registerMaker([](std::shared_ptr<Json> snsDic) {
        auto page = make<BindingThirdViewController>();
        // A null pointer keeps the empty object the page creates for itself, because the page
        // dereferences snsDic without a check. A given pointer is shared and not cloned, so
        // bindings changed on the page show in the opener's dictionary.
        if (snsDic) page->snsDic = std::move(snsDic);
        return std::static_pointer_cast<UIViewController>(page);
    });
    kShareViewController.registerMaker([] { return std::static_pointer_cast<UIViewController>(make<ShareViewController>()); });
    kForgetCodeViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<ForgetCodeViewController>()); });
    kRegisterViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<RegisterViewController>()); });
    kNewRegisterViewController.registerMaker(
        [] { return std::static_pointer_cast<UIViewController>(make<NewRegisterViewController>()); });
}
