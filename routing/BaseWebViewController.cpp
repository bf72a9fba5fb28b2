/*
 * Shows a web page in a native screen and lets that page drive native features through messages.
 * Setting up the views starts the first load, if automatic loading is on, from a local file or
 * from an address extended with screen and network fields. Each navigation is then checked:
 * ordinary ones proceed, while bridge messages are held back, tested against the sending document,
 * confirmed by the page and only then delivered. The load callbacks share one counter that
 * controls the spinner and the moment the title and tags are read. Payloads for share and
 * favourite are stored, and the bar buttons act on them when tapped.
 */
#include "routing/BaseWebViewController.h"

#include <cmath>

#include "app/Base/UserDefaultTool.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/api/APIClient+Teacher.h"
#include "network/core/AppConfig.h"
#include "network/core/Response.h"
#include "platform/foundation/coding/JsonReader.h"
#include "platform/foundation/NSLog.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/foundation/storage/Settings.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UIBarButtonItem.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIWindow.h"
#include "routing/NSURLRequest+utils.h"
#include "routing/bridge/WebPageServices.h"
#include "ui/base/hud/HUDView.h"
#include "ui/base/hud/LoadFailedView.h"
#include "ui/base/refresh/BaseRefreshHeaderView.h"
#include "ui/base/refresh/UIScrollView+PullToRefresh.h"

namespace {
// The tags are how later calls find these two items again among the right-hand bar items, so a
// second payload from the page does not add a second button. They must differ from each other and
// from any other tag used on that side.
constexpr long kFavouriteItemTag = 100;
constexpr long kShareItemTag = 101;
// These heights set the top edge of the web view: 64 below a visible bar in portrait, 52 in
// landscape, and 20 when only the status bar is above it.
constexpr CGFloat kBarHeight = 64;
constexpr CGFloat kLandscapeBarHeight = 52;
constexpr CGFloat kStatusBarHeight = 20;
// A favourite that already exists answers this code.
constexpr long kAlreadyFavouriteCode = 3000;

// Takes a colour as 0xRRGGBB and makes it opaque. 0x5E8EC6 splits into 94, 142 and 198, each
// divided by 255.
Ref<UIColor> rgb(int hex) {
    return UIColor::colorWithRed(((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, 1);
}

std::string lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The two product web domains of the allow-list.
std::vector<std::string> productWebDomains() {
    std::vector<std::string> out;
    Json list = Settings::shared()->value("web.whitelistDomains");
    // A setting that is not a list gives no domains, so no host matches. Empty entries are left
    // out because the suffix test in isWhitelistDomain would let an empty domain match a host that
    // ends in a dot.
    if (list.is_array())
        for (auto& entry : list)
            if (entry.is_string() && !entry.get<std::string>().empty()) out.push_back(lower(entry.get<std::string>()));
    return out;
}

// Percent-escapes in UTF-8 every byte but letters, digits, "-_.~" and the characters in `keep`.
std::string percentEscape(const std::string& text, const std::string& keep = "") {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Reading each byte as unsigned keeps c >> 4 within 0 to 15, the range of the digit table. A
    // space becomes "%20", and the two UTF-8 bytes of "é" become "%C3%A9". std::isalnum follows
    // the C locale; in the default one, bytes of 0x80 and above are not letters and so get
    // escaped.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
            keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Splits a query into keys and values in their original order, keeping duplicates and leaving
// percent escapes undecoded. "a=1&&b" gives ("a", "1") and ("b", "").
std::vector<std::pair<std::string, std::string>> queryPairs(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t start = 0;
    // start may equal the size, for an empty query or after a trailing "&". substr accepts that
    // position and returns an empty part, which is skipped.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        std::string part = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            // The split is at the first "=", so "k=x=y" gives the value "x=y". Without any "=",
            // substr(0, npos) takes the whole part as the key.
            auto eq = part.find('=');
            pairs.emplace_back(part.substr(0, eq), eq == std::string::npos ? "" : part.substr(eq + 1));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pairs;
}

// Turns a JSON value into plain text: a string loses its quotes, null becomes empty, and booleans,
// arrays and objects stay JSON. An id sent as 42 or as "42" therefore ends up as the same text.
std::string jsonTextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return NSNumberText(value);
    return value.is_null() ? "" : value.dump();
}

bool isPortraitLayout(UIInterfaceOrientation orientation) {
    return orientation == UIInterfaceOrientationPortrait ||
           UIApplication::sharedApplication()->statusBarOrientation() == UIInterfaceOrientationPortraitUpsideDown;
}
}  // namespace

BaseWebViewController::BaseWebViewController() = default;

BaseWebViewController::~BaseWebViewController() {
    // backAction also calls close, so an extension can be told twice about the same screen and has
    // to accept that. It receives a raw pointer that is invalid soon after this call, so it must
    // let go of the screen here.
    for (auto& extension : WebPageServices::shareInstance()->extensions)
        if (extension.close) extension.close(this);
    if (webView) {
        // The delegate is detached before the load is stopped, so that the stop cannot report back
        // to a screen that is being destroyed.
        webView->delegate.reset();
        webView->stopLoading();
        webView->scrollView()->contentOffsetKVO.removeObservers(this);
    }
    NSNotificationCenter::defaultCenter()->removeObserver(this);
    // The handlers are taken off while the bridge still exists, and the bridge is released before
    // the web view it works with.
    if (scriptBridge)
        for (auto& type : bridgeHandlerTypes()) scriptBridge->unregisterHandler(type);
    scriptBridge.reset();
    webView.reset();
}

void BaseWebViewController::setName(const std::optional<std::string>& name) {
    // A name that is set, even an empty one, takes precedence over the document's own title in
    // webViewDidFinishLoad. Passing nullopt leaves the bar as it is until the next completed load
    // picks the page's title.
    name_ = name;
    if (name) setTitle(*name);
}

// --- set-up ------------------------------------------------------------------------------

void BaseWebViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setUpView();
    // The web view decides navigations on later run-loop turns, so every decision, the first
    // one included, finds the bridge in place.
    addJSListener();
}

void BaseWebViewController::setUpView() {
    setTitle(name_.value_or(""));
    // lastTitle_ follows what the bar shows, so that setTitleAgain can restore it after the bar
    // buttons change.
    lastTitle_ = name_.value_or("");
    CGRect bounds = view()->bounds();
    // The web view starts below the 64-point bar and fills the rest: in a view of 375 by 667 it is
    // 375 by 603. The autoresizing mask keeps those margins when the view changes size.
    webView = make<UIWebView>(CGRectMake(0, kBarHeight, bounds.size.width, bounds.size.height - kBarHeight));
    webView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    webView->setBackgroundColor(rgb(0xF8F8F9));
    webView->scalesPageToFit = true;
    // Must be set before loadWebData runs further down, or the callbacks of the first load would
    // be missed and webViewLoads would not count it.
    webView->delegate = std::dynamic_pointer_cast<UIWebViewDelegate>(self<BaseWebViewController>());
    view()->addSubview(webView);

    // The label is created only if it has not been hidden by now; setHideBackgroundTitle later
    // acts on an existing label only.
    if (!hideBackgroundTitle_) {
        tipLabel = make<UILabel>(CGRectMake(0, 0, webView->frame().size.width, 44));
        tipLabel->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleBottomMargin;
        tipLabel->setBackgroundColor(UIColor::clearColor());
        tipLabel->setFont(UIFont::systemFontOfSize(10));
        tipLabel->textColor = rgb(0x666666);
        tipLabel->textAlignment = NSTextAlignmentCenter;
        tipLabel->setText("由" + Settings::shared()->string("web.providerHost") + "提供");
        // Lying behind the scroll view, the label shows only where the page does not cover it,
        // such as when the page is pulled down.
        webView->insertSubviewBelow(tipLabel, webView->scrollView());
    }

    indicator = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicator->setFrame(CGRectMake(0, 0, 50, 50));
    indicator->autoresizingMask = UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
                                  UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin;
    indicator->setCenter(CGPointMake(bounds.size.width / 2, (bounds.size.height - 44) / 2));
    view()->addSubview(indicator);

    // The address or local path has to be set before the view loads for this to use it. With
    // automatic loading off, someone else must call loadWebData.
    if (isAutoLoadWeb) loadWebData();

    auto nav = navigationController();
    // The close button is added only when the navigation stack was itself presented and this
    // screen is the one showing. In a stack that was not presented, there would be nothing for
    // onClose to dismiss.
    if (nav && nav->presentingViewController() && nav->visibleViewController().get() == this) {
        auto close = UIButton::buttonWithType(UIButtonTypeCustom);
        close->setFrame(CGRectMake(0, 0, 40, 30));
        close->setTitle("关闭", UIControlStateNormal);
        close->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        close->setTitleColor(rgb(0x5E8EC6), UIControlStateNormal);
        close->addTarget(self<BaseWebViewController>(), &BaseWebViewController::onClose, UIControlEventTouchUpInside);
        addLeftBarButtonItem(make<UIBarButtonItem>(std::static_pointer_cast<UIView>(close)));
    }
    setUpRefershHeaderView();
}

void BaseWebViewController::setUpRefershHeaderView() {
    auto scroll = webView->scrollView();
    // The handler is kept with the scroll view, which belongs to the web view. A strong reference
    // here would make the two keep each other alive.
    Weak<UIWebView> weakWeb = webView;
    UIScrollView_PullToRefresh::addPullToRefreshWithActionHandler(scroll, [weakWeb] {
        // Pulling reloads the page currently shown, which may be one the user has followed a link
        // to; loadWebData would go back to the screen's own address.
        if (auto web = weakWeb.lock()) web->reload();
    });
    // setShowsPullToRefresh may have been called before there was a web view, when it could only
    // store the flag, so the stored value is applied here.
    UIScrollView_PullToRefresh::setShowsPullToRefresh(scroll, showsPullToRefresh_);
    headerView = make<BaseRefreshHeaderView>(CGRectMake(0, 0, view()->bounds().size.width, 60));
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(scroll)) pull->setCustomView(headerView, PullToRefreshStateAll);
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    scroll->contentOffsetKVO.observe(self(), [weak](const CGPoint&, const CGPoint& offset) {
        if (auto screen = weak.lock()) screen->scrollViewOffsetChanged(offset);
    });
}

// Runs at each change of the scroll offset. It passes the pull control's state to the header and
// sizes the arrow to match how far the page has been pulled.
void BaseWebViewController::scrollViewOffsetChanged(CGPoint offset) {
    if (!showsPullToRefresh_ || !webView || !headerView) return;
    auto scroll = webView->scrollView();
    auto pull = UIScrollView_PullToRefresh::pullToRefreshView(scroll);
    if (!pull) return;
    headerView->setState(static_cast<uint64_t>(pull->state()));
    auto arrow = headerView->arrowImage();
    // The arrow is scaled only while a finger is dragging and the control has not been triggered.
    // In other cases it returns to full size, so no partial scale is left over.
    if (pull->state() != PullToRefreshStateStopped || !scroll->isDragging()) {
        arrow->setTransform(CGAffineTransformIdentity);
        return;
    }
    CGFloat insetTop = scroll->contentInset().top;
    CGFloat controlTop = pull->frame().origin.y;
    CGFloat height = pull->frame().size.height;
    // The arrow grows from 0.6 to 1 as the header comes into view. With no inset, a height of 60
    // and the control at -60, an offset of -30 gives 0.6 + 0.4 * 30 / 60 = 0.8. The height test
    // prevents a division by zero.
    if (offset.y >= controlTop - insetTop && offset.y <= -insetTop && height > 0) {
        CGFloat scale = 0.6 + 0.4 * (-insetTop - offset.y) / height;
        arrow->setTransform(CGAffineTransformMakeScale(scale, scale));
    }
}

void BaseWebViewController::setHideBackgroundTitle(bool hide) {
    // The flag is kept for setUpView, which reads it if the label has not been built yet.
    hideBackgroundTitle_ = hide;
    if (tipLabel) tipLabel->setHidden(hide);
}

void BaseWebViewController::setShowsPullToRefresh(bool shows) {
    showsPullToRefresh_ = shows;
    if (webView) UIScrollView_PullToRefresh::setShowsPullToRefresh(webView->scrollView(), shows);
    // Turning the pull header on also hides the label, since both would appear above a pulled-down
    // page. Turning it off again does not bring the label back.
    if (shows) setHideBackgroundTitle(true);
}

// --- loading -----------------------------------------------------------------------------

void BaseWebViewController::loadWebData() {
    // Done before the request is made, so the cookie is in place for the first request too.
    NSURLRequest_utils::setVXHttpCookie();
    if (!webView) return;
    // A local path takes precedence: url_ is used only while localUrl is missing or empty, and
    // local files get no extra fields.
    if (localUrl && !localUrl->empty()) {
        webView->loadRequest(NSURLRequest::requestWithURL(NSURL::fileURLWithPath(*localUrl)));
        return;
    }
    std::optional<std::string> address = url_;
    // Only allow-listed addresses receive the screen and network fields; others are loaded
    // unchanged. The result stays in a local copy, so url_ does not gather another set of fields
    // with each load.
    if (isWhitelistDomain(address)) address = withScreenWidthURL(address);
    webView->loadRequest(NSURLRequest::requestWithURL(address ? NSURL::URLWithString(*address) : nullptr));
}

void BaseWebViewController::reloadWebView() {
    if (webView) webView->reload();
}

void BaseWebViewController::reloadWebView(const NSNotification& notification) {
    // Any user info in the notification means starting again from the screen's own address;
    // without it the page currently shown is reloaded.
    if (!notification.userInfo.is_null()) loadWebData();
    else reloadWebView();
}

void BaseWebViewController::reloadWebViewWithUrl(const std::string& text) {
    // Empty text means a plain reload. Text that does not parse as a URL changes nothing: url_ is
    // replaced only after the parse succeeds, so the previous address remains usable.
    if (text.empty()) return reloadWebView();
    auto parsed = NSURL::URLWithString(text);
    if (!parsed) return;
    url_ = text;
    loadWebData();
}

void BaseWebViewController::refreshAction(const Ref<NSObject>&) { reloadWebView(); }

void BaseWebViewController::setLoginCookie() {
    if (!webView) return;
    auto request = webView->request();
    // Needs a current request with a host, so nothing happens before the first load or for a local
    // file, whose URL has no host.
    if (request && request->URL && !request->URL->host().empty()) NSURLRequest_utils::setVXHttpCookie();
}

std::optional<std::string> BaseWebViewController::withScreenWidthURL(const std::optional<std::string>& url) {
    // Missing addresses do reach this point, because isWhitelistDomain accepts them in some test
    // modes.
    if (!url) return std::nullopt;
    auto screen = UIScreen::mainScreen();
    // The width is cut to whole points and then multiplied by the scale: a screen 375 points wide
    // at scale 2 gives sw=375 and pw=750.
    long width = static_cast<long>(screen->bounds().size.width);
    long pixels = static_cast<long>(static_cast<float>(screen->scale()) * static_cast<float>(width));
    std::vector<std::pair<std::string, std::string>> fields{{"sw", std::to_string(width)}, {"pw", std::to_string(pixels)}};
    auto reach = NetworkReachabilityManager::sharedManager();
    // Any mobile connection is reported as "3G". With no connection the field is left out, and
    // containPrivatePar then answers false for the resulting address.
    if (reach->isReachableViaWiFi()) fields.emplace_back("net", "wifi");
    else if (reach->isReachableViaWWAN()) fields.emplace_back("net", "3G");
    fields.emplace_back("s", "d");
    std::string joined;
    for (auto& [key, value] : fields) joined += (joined.empty() ? "" : "&") + percentEscape(key) + "=" + percentEscape(value);

    // The fragment is cut off first and put back last, since anything after "#" would not count as
    // query. It also keeps a "?" inside the fragment from being taken for a query. On Wi-Fi
    // "page?x=1#top" becomes "page?x=1&sw=375&pw=750&net=wifi&s=d#top".
    std::string text = *url, fragment;
    if (auto hash = text.find('#'); hash != std::string::npos) {
        fragment = text.substr(hash);
        text.resize(hash);
    }
    bool hasQuery = text.find('?') != std::string::npos;
    return text + (hasQuery ? "&" : "?") + joined + fragment;
}

// Tells whether an address already carries the fields added by withScreenWidthURL. Only the
// presence of the three keys counts, not their values, and "s" is not looked at.
bool BaseWebViewController::containPrivatePar(const std::string& url) {
    auto parsed = NSURL::URLWithString(url);
    if (!parsed || !parsed->query()) return false;
    bool net = false, sw = false, pw = false;
    for (auto& [key, value] : queryPairs(*parsed->query())) {
        net = net || key == "net";
        sw = sw || key == "sw";
        pw = pw || key == "pw";
    }
    return net && sw && pw;
}

// Because "%" is kept, text that is already escaped is not escaped twice: "%20" stays "%20", while
// a plain space becomes "%20".
std::string BaseWebViewController::clearUrl(const std::string& text) {
    // What may stand in a URL stays; everything else is escaped.
    return percentEscape(text, "!*'();:@&=+$,/?#[]%");
}

bool BaseWebViewController::isWhitelistDomain(const std::optional<std::string>& url) {
    // In these modes the answer is true before the address is even looked at. This affects both
    // the fields added in loadWebData and the documents accepted by isTrustedDocument.
    long mode = UIApplication_AppConfig::appConfig()->testMode();
    if (mode == 1 || mode == 3 || mode == 4) return true;
    if (!url) return false;
    auto parsed = NSURL::URLWithString(*url);
    if (!parsed) return false;
    // The host is lowercased like the configured domains, so upper and lower case make no
    // difference. An address without a host is refused.
    std::string host = lower(parsed->host());
    if (host.empty()) return false;
    for (auto& domain : productWebDomains()) {
        if (host == domain) return true;
        // Subdomains match only at a dot: for "example.com", "m.example.com" passes, but
        // "myexample.com" does not, as the character before the suffix is "y". The size test comes
        // first because the unsigned subtractions after it would otherwise wrap around.
        if (host.size() > domain.size() + 1 && host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
            host[host.size() - domain.size() - 1] == '.')
            return true;
    }
    return false;
}

// --- navigation decisions and load progress ------------------------------------------------

bool BaseWebViewController::webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& web,
                                                                              const Ref<NSURLRequest>& request,
                                                                              UIWebViewNavigationType) {
    std::string address = request && request->URL ? request->URL->absoluteString() : "";
    // A bridge address is a message, not a page to open, so every path below returns false. The
    // code below also uses request without a null test, which relies on isBridgeURL answering
    // false for an empty address.
    if (!WebScriptBridge::isBridgeURL(address)) return true;
    // The sending document: the main document, or the page shown when the main document is
    // the message itself.
    std::string sender = request->mainDocumentURL ? request->mainDocumentURL->absoluteString() : "";
    if (sender.empty() || WebScriptBridge::isBridgeURL(sender)) sender = web ? web->pageURL() : "";
    if (!isTrustedDocument(sender)) {
        NSLog("web page: a bridge message from {} was dropped", sender);
        return false;
    }
    // The engine does not say which frame sent a navigation, so the main document must claim
    // the message as its own: a frame of another site inside an allowed page cannot.
    // One parse decides and delivers, so a message cannot read one way to the check and
    // another to the bridge.
    // The page's answer is awaited without holding the main thread; messages are delivered in
    // the order they came.
    auto message = WebScriptBridge::parseMessage(address);
    // Without a web view there is no page to ask, and a message that cannot be parsed has nothing
    // to deliver.
    if (!web || !message) {
        NSLog("web page: a bridge message the page did not send was dropped");
        return false;
    }
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    Weak<UIWebView> weakWeb = web;
    // The answer may arrive after the screen has closed, so the screen, the view and the bridge
    // are checked again before delivery. The message is copied into the block because the local
    // one ends with this method.
    askClaimedByPage(web, *message, [weak, weakWeb, message = *message](bool claimed) {
        if (!claimed) return NSLog("web page: a bridge message the page did not send was dropped");
        auto screen = weak.lock();
        auto view = weakWeb.lock();
        if (screen && view && screen->scriptBridge) screen->scriptBridge->deliver(message, view);
    });
    return false;
}

bool BaseWebViewController::isTrustedDocument(const std::string& sender) {
    auto document = NSURL::URLWithString(sender);
    // Anything that is not a file, including text that does not parse, is judged by the
    // allow-list.
    if (!document || !document->isFileURL()) return isWhitelistDomain(sender);
    // Local files pass only from the app's own resources.
    std::string root = NSURL::fileURLWithPath(Settings::resourcesPath())->absoluteString();
    // The closing slash makes the prefix test stop at a folder boundary; without it a root of
    // "/app/res" would also match files in "/app/res2".
    if (!root.empty() && root.back() != '/') root += '/';
    const std::string& path = document->absoluteString();
    // The prefix test compares text only, so a path that begins with the root and then climbs out
    // through "/../" has to be refused separately.
    return path.compare(0, root.size(), root) == 0 && path.find("/../") == std::string::npos;
}

// Reports through done whether the page recognises the message as its own. For other hosts and for
// missing ids, done runs before this method returns; otherwise it runs when the page's answer
// arrives.
void BaseWebViewController::askClaimedByPage(const Ref<UIWebView>& web, const WebScriptBridge::Message& message,
                                             std::function<void(bool)> done) {
    // An event by the page's id; an acknowledgement of the client's own event as the page
    // recorded it when it sent it. Other messages are dropped by the bridge anyway.
    Json id;
    // An acknowledgement has no id field of its own, so one is built from its path: a path of "12"
    // gives "callback12".
    if (message.host == "event") id = jsonValue(message.event, "id");
    else if (message.host == "callback") id = "callback" + message.path;
    else return done(true);
    if (!id.is_string()) return done(false);  // no object, or no id of the page's: nothing to deliver
    // dump() writes the id as a quoted and escaped literal, so a quote inside it cannot end the
    // string early. If the page lacks the bridge object or its _claim function, the expression is
    // false, and any answer other than "true" counts as unclaimed.
    web->evaluateJavaScript("!!(window.QuorvelBridge && QuorvelBridge._claim && QuorvelBridge._claim(" + id.dump() + "))",
                            [done = std::move(done)](const std::string& answer) { done(answer == "true"); });
}

// A page with frames can report several starts. webViewLoads counts those still open, and the
// spinner starts only when it rises from 0 to 1. A new load also removes the failure view left by
// an earlier one.
void BaseWebViewController::webViewDidStartLoad(const Ref<UIWebView>&) {
    if (webView) LoadFailedView::hideFailedViewForView(webView);
    if (webViewLoads == 0 && indicator) indicator->startAnimating();
    ++webViewLoads;
}

void BaseWebViewController::webViewDidFinishLoad(const Ref<UIWebView>& web) {
    --webViewLoads;
    // While other frames are still loading, the title and tags are not read yet; only the finish
    // that brings the count to zero goes on.
    if (webViewLoads != 0) return;
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(web->scrollView())) pull->stopAnimating();
    if (indicator) indicator->stopAnimating();
    // The title and the page's two tags in one call into the page (each call waits for its process).
    Json read = jsonParse(web->stringByEvaluatingJavaScriptFromString(
        "(function(){function m(n){var e=document.querySelector('meta[name=\"'+n+'\"]');"
        "return e?(e.getAttribute('content')||''):'';}"
        "return JSON.stringify({title:document.title,page:m('qvl-page'),sku:m('qvl-sku')});})()"));
    std::string shown = name_ ? *name_ : jsonString(read, "title");
    setTitle(shown);
    lastTitle_ = shown;
    page_type = jsonString(read, "page");
    sku = jsonString(read, "sku");
    auto request = web->request();
    std::string address = request && request->URL ? request->URL->absoluteString() : "";
    // Comes after the tags are read because they are part of the entry. viewWillDisappear ends the
    // page view with the page_type stored here.
    VXLogStat::beginLogPageView(className(), page_type, sku, address);
}

void BaseWebViewController::webView_didFailLoadWithError(const Ref<UIWebView>& web, const Ref<NSError>& error) {
    // The count and both indicators are dealt with before the error is examined, so a cancelled
    // load also stops the spinner and the pull header.
    --webViewLoads;
    if (indicator) indicator->stopAnimating();
    if (auto pull = UIScrollView_PullToRefresh::pullToRefreshView(web->scrollView())) pull->stopAnimating();
    // This code is reported when a load is stopped or replaced by a newer one. That is no failure
    // to the user, so no failure view is shown.
    if (error && error->code == NSURLErrorCancelled) return;
    auto failed = LoadFailedView::showFailedViewAddedTo(web, web->bounds());
    if (!failed) return;
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    // Retrying starts from the screen's own address, since after a failed first load the web view
    // may have no page to reload.
    failed->reloadBlock = [weak] {
        if (auto screen = weak.lock()) screen->loadWebData();
    };
}

// --- appearance, back and close ----------------------------------------------------------

void BaseWebViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // When refreshing on appearance is wanted, setting isRefreshAfterShowPhotos to false skips the
    // reload for one appearance only, because the next line turns it on again.
    if (isNeedAppearRefresh && isRefreshAfterShowPhotos && webView) loadWebData();
    isRefreshAfterShowPhotos = true;
}

void BaseWebViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    // The page may have been turned to landscape; the device is put back to portrait so that the
    // next screen does not start sideways.
    UIDevice::currentDevice()->setOrientation(UIDeviceOrientationPortrait);
    VXLogStat::endLogPageView(className(), page_type);
}

void BaseWebViewController::backAction(const Ref<NSObject>& sender) {
    if (auto nav = navigationController()) {
        std::vector<Ref<UIViewController>> stack;
        auto current = nav->viewControllers();
        // Rebuilds the stack without the scanner screens, so going back does not lead into the
        // camera again: home, ScanQRViewController, this screen becomes home, this screen. The
        // swap is not animated and comes before the base class handles the step back.
        for (size_t i = 0; i < current.size(); ++i) {
            auto& screen = current[i];
            // Every screen except the root is marked to hide the tab bar.
            if (i > 0) screen->hidesBottomBarWhenPushed = true;
            if (screen.get() != this && screen->className() == "ScanQRViewController") continue;
            stack.push_back(screen);
        }
        nav->setViewControllers(stack, false);
    }
    for (auto& extension : WebPageServices::shareInstance()->extensions)
        if (extension.close) extension.close(this);
    BaseViewController::backAction(sender);
}

void BaseWebViewController::onClose(const Ref<NSObject>&) {
    auto nav = navigationController();
    // When there is a navigation stack it is dismissed as a whole; otherwise the screen dismisses
    // itself. dismissBlock runs after the animation, and only if the screen still exists by then.
    Ref<UIViewController> presented = nav ? std::static_pointer_cast<UIViewController>(nav) : self<UIViewController>();
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    presented->dismissViewControllerAnimated(true, [weak] {
        auto screen = weak.lock();
        if (screen && screen->dismissBlock) screen->dismissBlock();
    });
}

void BaseWebViewController::logAction(std::function<void()> block) { loginAction(std::move(block)); }

void BaseWebViewController::logInSuccessAction() { setLogin(); }

// --- share and favourite buttons ---------------------------------------------------------

void BaseWebViewController::setTitleAgain() { setTitle(lastTitle_); }

void BaseWebViewController::setShareInfo(const Json& payload) {
    // Stored on every call, while the button is added once, so a tap shares the most recent
    // payload.
    shareInfo = payload;
    addShareButton();
    setTitleAgain();
}

void BaseWebViewController::addShareButton() {
    for (auto& item : getRightBarButtonItems())
        if (item->tag == kShareItemTag) return;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(view()->bounds().size.width - 80, 0, 40, 44));
    button->setImage(UIImage::imageNamed("ic_detail_evalution_orange_n"), UIControlStateNormal);
    button->accessibilityIdentifier = "web-share";
    button->addTarget(self<BaseWebViewController>(), &BaseWebViewController::gotoShare, UIControlEventTouchUpInside);
    auto item = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
    item->tag = kShareItemTag;
    // The share item is appended to the items already there, leaving a favourite button ahead of
    // it. setCollectInfo keeps the same order when it comes second.
    auto items = getRightBarButtonItems();
    items.push_back(item);
    addRightBarButtonItems(items);
}

void BaseWebViewController::gotoShare(const Ref<NSObject>&) {
    if (shareInfo.is_null()) return;
    // The share panel is supplied from outside through the page services. If none is registered, a
    // tap only writes a log line.
    auto& share = WebPageServices::shareInstance()->shareMultContent;
    if (!share) return NSLog("web page: no share panel");
    share(shareInfo, self<UIViewController>());
}

void BaseWebViewController::setCollectInfo(const Json& payload) {
    collectPayload = payload;
    bool state = jsonBool(payload, "fav_status");
    auto items = getRightBarButtonItems();
    // With a favourite button already in the bar, only its selected state is updated. The new
    // payload was stored above, so the next tap uses it.
    for (auto& item : items) {
        if (item->tag != kFavouriteItemTag) continue;
        if (auto button = collectionBtn.lock()) button->setSelected(state);
        return;
    }
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRectMake(view()->bounds().size.width - 40, 0, 40, 44));
    button->setImage(UIImage::imageNamed("ic_detail_collect_line_orange_n"), UIControlStateNormal);
    button->setImage(UIImage::imageNamed("ic_detail_collect_orange_n"), UIControlStateSelected);
    button->adjustsImageWhenHighlighted = false;
    button->accessibilityIdentifier = "web-favourite";
    button->setSelected(state);
    button->addTarget(self<BaseWebViewController>(), &BaseWebViewController::collectionBtnAction, UIControlEventTouchUpInside);
    // The screen refers to the button weakly; once the button is gone, collectionBtnAction finds
    // nothing and returns.
    collectionBtn = button;
    auto item = make<UIBarButtonItem>(std::static_pointer_cast<UIView>(button));
    item->tag = kFavouriteItemTag;
    // find_if returns the end when there is no share item, so the insert then simply appends. With
    // one present, [share] becomes [favourite, share].
    auto share = std::find_if(items.begin(), items.end(), [](const Ref<UIBarButtonItem>& i) { return i->tag == kShareItemTag; });
    items.insert(share, item);
    addRightBarButtonItems(items);
    setTitleAgain();
}

void BaseWebViewController::collectionBtnAction(const Ref<NSObject>& sender) {
    auto button = collectionBtn.lock();
    if (!button) return;
    Weak<BaseWebViewController> weak = self<BaseWebViewController>();
    // A user who is not logged in is sent to log in first, and the same tap is then repeated from
    // the start, provided the screen still exists.
    if (UserDefaultTool::shareInstance()->isAnonymous()) {
        logAction([weak, sender] {
            if (auto screen = weak.lock()) screen->collectionBtnAction(sender);
        });
        return;
    }
    auto window = UIApplication::sharedApplication()->keyWindow();
    auto hud = HUDView::showHUDAddedTo(window ? std::static_pointer_cast<UIView>(window) : view(), true);
    Weak<UIButton> weakButton = button;
    Weak<HUDView> weakHud = hud;
    // Undoes the early toggle made below when the request fails. Like the other helpers it holds
    // its view weakly, so a reply that arrives after the view is gone has no effect on it.
    auto flipBack = [weakButton] {
        if (auto b = weakButton.lock()) b->setSelected(!b->isSelected());
    };
    auto showError = [weakHud](const std::string& text) {
        if (auto h = weakHud.lock()) h->showError(text, 2);
    };
    // The old state decides the request, removing if selected and adding if not, and must be read
    // before the toggle. The button shows the new state at once, without waiting for the server.
    bool wasSelected = button->isSelected();
    button->setSelected(!wasSelected);
    if (wasSelected) {
        APIClient::networkPostStudentCenterNewDelFavoriteWithNumber(
            jsonValue(collectPayload, "number"), jsonValue(collectPayload, "type"),
            [weakHud, flipBack, showError](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
                if (reply && reply->code == 1) {
                    if (auto h = weakHud.lock()) h->showSuccess(reply->message, 2);
                    return;
                }
                flipBack();
                showError(reply ? reply->message : "请求失败");
            },
            [flipBack, showError](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
                flipBack();
                showError(error ? error->localizedDescription : "请求失败");
            });
        return;
    }
    // Cleared before the request, so the id of an earlier favourite does not remain if this one
    // fails or its reply carries no id.
    collectionID.reset();
    APIClient::networkPostStudentCenterNewAddFavoriteWithPayload(
        collectPayload,
        [weak, weakHud, weakButton, flipBack, showError](const Ref<Response>& reply, const Json&, const Ref<VXCNRequestParams>&) {
            if (reply && reply->code == 1) {
                if (auto h = weakHud.lock()) h->showSuccess(reply->message, 2);
                if (auto screen = weak.lock()) {
                    Json id = jsonValue(reply->result, "id");
                    if (!id.is_null()) screen->collectionID = jsonTextOf(id);
                }
                return;
            }
            // For the already-favourite code the button goes from selected to unselected here and
            // back to selected on the next step, ending in line with the server. The message is
            // still shown as an error.
            flipBack();
            if (reply && reply->code == kAlreadyFavouriteCode)
                if (auto b = weakButton.lock()) b->setSelected(true);
            showError(reply ? reply->message : "请求失败");
        },
        [flipBack, showError](const Ref<NSError>& error, const Ref<VXCNRequestParams>&) {
            flipBack();
            showError(error ? error->localizedDescription : "请求失败");
        });
}

// --- orientation -------------------------------------------------------------------------

void BaseWebViewController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    sendOrientationChange();
    gestureChanged(orientation);
    changeViewFrameFromOrientation(orientation);
}

void BaseWebViewController::viewWillTransitionToSize(CGSize) {
    sendOrientationChange();
    // Only a size is passed in, so the orientation is taken from the status bar.
    auto orientation = UIApplication::sharedApplication()->statusBarOrientation();
    changeViewFrameFromOrientation(orientation);
    gestureChanged(orientation);
}

void BaseWebViewController::gestureChanged(UIInterfaceOrientation orientation) {
    // The swipe back from the edge works only in upright portrait. The recognizer belongs to the
    // navigation controller, so the setting applies to the whole stack.
    if (auto nav = navigationController())
        nav->interactivePopGestureRecognizer()->enabled = orientation == UIInterfaceOrientationPortrait;
}

void BaseWebViewController::changeViewFrameFromOrientation(UIInterfaceOrientation orientation) {
    if (!webView) return;
    bool portrait = isPortraitLayout(orientation);
    // A screen without a custom bar is treated like one whose bar is hidden.
    bool barHidden = !customNavBar || customNavBar->isHidden();
    CGFloat barHeight = portrait ? kBarHeight : kLandscapeBarHeight;
    if (customNavBar) {
        CGRect bar = customNavBar->frame();
        customNavBar->setFrame(CGRectMake(bar.origin.x, bar.origin.y, bar.size.width, barHeight));
    }
    if (!portrait) UIApplication::sharedApplication()->setStatusBarHidden(false);
    // In landscape with a view height of 375, a visible bar gives a top of 52 and a web view
    // height of 323; a hidden one gives 20 and 355.
    CGFloat top = barHidden ? kStatusBarHeight : barHeight;
    CGRect frame = webView->frame();
    webView->setFrame(CGRectMake(frame.origin.x, top, frame.size.width, view()->bounds().size.height - top));
}

// --- picture upload hooks ------------------------------------------------------------------

void BaseWebViewController::imagePickerController_didFinishPickingMediaWithInfo(const Ref<UIImagePickerController>& picker,
                                                                                const UIImagePickerMediaInfo& info) {
    // A picture from any other source is not sent, but the picker is closed all the same.
    if (picker->sourceType == UIImagePickerControllerSourceTypeCamera ||
        picker->sourceType == UIImagePickerControllerSourceTypePhotoLibrary)
        sendIamge(info.originalImage);
    picker->dismissViewControllerAnimated(true);
}

void BaseWebViewController::imagePickerControllerDidCancel(const Ref<UIImagePickerController>& picker) {
    picker->dismissViewControllerAnimated(true);
}

void BaseWebViewController::pushScreen(const Ref<UIViewController>& screen, bool withoutTabBar,
                                       const Ref<UINavigationController>& on) {
    if (!screen) return;
    // An explicitly given stack takes precedence over the screen's own, which lets a caller push
    // elsewhere.
    auto nav = on ? on : navigationController();
    if (!nav) return NSLog("web page: no navigation stack for {}", screen->className());
    // Has to be set before the push, since UIKit reads it at that moment. With withoutTabBar
    // false, the screen keeps whatever value it already had.
    if (withoutTabBar) screen->hidesBottomBarWhenPushed = true;
    nav->pushViewController(screen, true);
}
