/*
 * Shows one of two web pages, chosen by type, under a matching title. setUpView picks the address,
 * lets the base class build the page and then starts the load itself; when a load finishes, short
 * scripts write the app's version and the current year into the page.
 */
#include "me/settings/AboutViewController.h"

#include "network/core/AppConfig.h"
#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/time/NSDate.h"
#include "platform/foundation/time/NSCalendar.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {
constexpr const char* kTermsPath = "/guide/clause";

// The text as a single-quoted script string: quotes, backslashes and line breaks escaped.
std::string quoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash goes in ahead of the character it protects, so it's becomes it\'s and does
        // not end the script string early.
        if (c == '\'' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}
}  // namespace

std::vector<std::string> AboutViewController::pageScripts(const std::string& version, long year) {
    // Version 2.1 gives an assignment ending in '2.1'. The year needs no escaping, as to_string
    // yields only digits and perhaps a sign.
    return {"document.getElementById(\"version\").innerHTML = '" + quoted(version) + "'",
            "document.getElementById(\"copyRightYear\").innerHTML = '" + std::to_string(year) + "'"};
}

void AboutViewController::setUpView() {
    if (type == 1) localUrl = NSBundle::mainBundle()->pathForResource("about", "html");
    else setUrl(UIApplication_AppConfig::appConfig()->mobileUrl().value_or("") + kTermsPath);
    // Set before the base set-up, because the load is started by hand at the end of this method.
    isAutoLoadWeb = false;
    BaseWebViewController::setUpView();
    setTitle(type == 1 ? "关于我们" : "使用条款");
    setHideBackgroundTitle(true);
    loadWebData();
}

void AboutViewController::webViewDidFinishLoad(const Ref<UIWebView>& web) {
    BaseWebViewController::webViewDidFinishLoad(web);
    const std::string version =
        jsonAsText(NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleShortVersionString")).value_or("");
    const long year = NSCalendar::currentCalendar()->component(NSCalendarUnitYear, NSDate::date());
    for (const auto& script : pageScripts(version, year)) web->stringByEvaluatingJavaScriptFromString(script);
}

void AboutViewController::onClose(const Ref<NSObject>&) {
    if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
