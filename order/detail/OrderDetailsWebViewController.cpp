/*
 * Shows one order's detail page and tidies the navigation stack around it. Loading adds the
 * buy-again button, unless isHideBuy is set, and registers for order changes, which reload the
 * page. Once on screen, it drops pay results and other web pages from the stack, and back then
 * looks for two known screens by class name. isHideBuy must be set before the view loads, while
 * teacherNumber is read when the button is tapped.
 */
#include "order/detail/OrderDetailsWebViewController.h"

#include "network/core/AppConfig.h"
#include "order/OrderColors.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {

// Screens a detail page reached through a purchase goes back past; they are known here by name.
constexpr const char* kPayResultClass = "NewPayResultViewController";
// Where back returns to, nearest the bottom of the stack first.
constexpr const char* kBackTargets[] = {"TeacherDetailsAViewController", "MyOrdersViewController"};

}  // namespace

std::string OrderDetailsWebViewController::teacherPageURL(const std::string& teacherNumber) {
    // These are the unreserved characters of RFC 3986, so a slash or question mark in the number
    // can't open a new path segment or a query: "a/b" goes in as "a%2Fb". The set is built once,
    // on the first call.
    static const NSCharacterSet unreserved =
        NSCharacterSet::characterSetWithCharactersInString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    return UIApplication_AppConfig::appConfig()->mobileUrl().value_or("") + "/" +
           NSString_stringByAddingPercentEncodingWithAllowedCharacters(teacherNumber, unreserved);
}

void OrderDetailsWebViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    isNeedAppearRefresh = true;
    setHideBackgroundTitle(true);
    if (!isHideBuy) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame(CGRectMake(0, 0, 70, 44));
        button->setTitle(std::string("再次购买"), UIControlStateNormal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleColor(orderRGB(67, 124, 190), UIControlStateNormal);
        button->addTarget(self<OrderDetailsWebViewController>(), &OrderDetailsWebViewController::buyBtnPressed,
                          UIControlEventTouchUpInside);
        addRightBarButtonItems({make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button))});
    }
    NSNotificationCenter::defaultCenter()->addObserver(self<BaseWebViewController>(), &BaseWebViewController::reloadWebView,
                                                       kAppOrderVCRefreshNotification);
}

void OrderDetailsWebViewController::viewDidAppear(bool animated) {
    BaseWebViewController::viewDidAppear(animated);
    auto nav = navigationController();
    if (!nav) return;
    std::vector<Ref<UIViewController>> kept;
    for (const auto& screen : nav->viewControllers()) {
        // The test against this is needed because the page is itself a BaseWebViewController and
        // would otherwise drop itself.
        if (screen.get() != this &&
            (screen->className() == kPayResultClass || std::dynamic_pointer_cast<BaseWebViewController>(screen)))
            continue;
        kept.push_back(screen);
    }
    // Assigned only when something was dropped, and without animation, because the page on show
    // stays.
    if (kept.size() != nav->viewControllers().size()) nav->setViewControllers(kept, false);
}

void OrderDetailsWebViewController::buyBtnPressed() {
    auto page = make<BaseWebViewController>();
    page->setUrl(teacherPageURL(teacherNumber));
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

void OrderDetailsWebViewController::backAction(const Ref<NSObject>&) {
    auto nav = navigationController();
    if (!nav) return;
    // Names form the outer loop, so the teacher's page wins over the orders screen wherever each
    // stands in the stack. With neither there, back goes up one screen.
    for (const char* name : kBackTargets)
        for (const auto& screen : nav->viewControllers())
            if (screen->className() == name) {
                nav->popToViewController(screen, true);
                return;
            }
    nav->popViewControllerAnimated(true);
}
