/*
 * Shows a web page under a progress bar that a timer moves. viewDidLoad builds both views and
 * sends the first request; the web view's delegate calls then accept or refuse each load, start
 * the timer and set finished, which timerCallback reads to choose between creeping and filling.
 * The bar follows time, not the amount loaded. urlPath is first the address to open and later that
 * of the latest accepted web load, against which failures are compared.
 */
#include "pay/sdk/web/VXPWebPageViewController.h"

#include <regex>

#include "foundation/base/log/VXCFLog.h"
#include "pay/sdk/ui/UIViewController+vxp.h"
#include "platform/foundation/threads/NSRunLoop.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace {
constexpr double kWebProgressStepSeconds = 0.01667;
constexpr double kWebProgressBarHeight = 3;

// Pages and phone links open; any other scheme (an app's own, javascript:, file:) is refused,
// since the address comes from the pay server and from the links of the page it names.
bool webPageSchemeAllowed(const std::string& scheme) {
    std::string lower;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char c : scheme) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "http" || lower == "https" || lower == "tel";
}
}  // namespace

VXPWebPageViewController::~VXPWebPageViewController() {
    if (progressBarTimer) progressBarTimer->invalidate();
    if (webView_) {
        // The delegate is cleared before loading stops, so stopping cannot call back into an
        // object being destroyed.
        webView_->delegate.reset();
        webView_->stopLoading();
    }
}

Ref<UIWebView> VXPWebPageViewController::webView() {
    if (!webView_) {
        webView_ = make<UIWebView>(view()->bounds());
        webView_->delegate = self<VXPWebPageViewController>();
        webView_->scrollView()->scrollsToTop = true;
        webView_->setBackgroundColor(UIColor::clearColor());
        webView_->opaque = false;
    }
    return webView_;
}

Ref<UIProgressView> VXPWebPageViewController::progressBar() {
    if (!progressBar_) {
        progressBar_ = make<UIProgressView>(UIProgressViewStyleDefault);
        progressBar_->trackTintColor = UIColor::clearColor();
        progressBar_->setProgress(0);
    }
    return progressBar_;
}

void VXPWebPageViewController::viewDidLoad() {
    VXPBaseViewController::viewDidLoad();
    hidesBottomBarWhenPushed = true;
    edgesForExtendedLayout = UIRectEdgeNone;
    UIViewController_vxp::vxp_setBack(self<UIViewController>());
    auto web = webView();
    web->setFrame(view()->bounds());
    web->autoresizingMask = UIViewAutoresizing(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    view()->addSubview(web);
    auto bar = progressBar();
    bar->setFrame({{0, 0}, {view()->bounds().size.width, kWebProgressBarHeight}});
    bar->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    // Added after the web view, so the bar is drawn over the top edge of the page.
    view()->addSubview(bar);
    finished = false;
    // An address that gives no URL is only logged. The bar then stays still, since the timer
    // starts in the delegate call for a web load.
    if (auto url = NSURL::URLWithString(urlPath)) web->loadRequest(NSURLRequest::requestWithURL(url));
    else VXCFLog::error("错误%s", "网页地址不合法");
}

void VXPWebPageViewController::close() {
    if (auto n = navigationController()) n->popViewControllerAnimated(true);
}

void VXPWebPageViewController::timerCallback() {
    auto bar = progressBar();
    if (!finished) {
        bar->setHidden(false);
        // From 0 the cap of 0.95 is reached after about 95 steps, roughly 1.6 seconds; the bar
        // then waits there for finished.
        bar->setProgress(std::min(bar->progress() + 0.01f, 0.95f));
        return;
    }
    // Hiding takes a step of its own: from 0.95 one step fills the bar and the next hides it and
    // drops the timer, so the full bar is seen briefly.
    if (bar->progress() >= 1) {
        bar->setHidden(true);
        if (progressBarTimer) progressBarTimer->invalidate();
        progressBarTimer = nullptr;
        return;
    }
    bar->setProgress(bar->progress() + 0.1f);
}

bool VXPWebPageViewController::webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>&,
                                                                                 const Ref<NSURLRequest>& request,
                                                                                 UIWebViewNavigationType) {
    // Without a request or URL both strings are empty, and the empty scheme is refused below.
    const std::string address = request && request->URL ? request->URL->absoluteString() : "";
    const std::string scheme = request && request->URL ? request->URL->scheme() : "";
    if (!webPageSchemeAllowed(scheme)) {
        VXCFLog::error("错误%s", "不支持的链接");
        return false;
    }
    static const std::regex web("https?", std::regex::icase);
    // The match is tied to the start of the scheme. Of the schemes let through above only tel
    // fails it, so a phone link is allowed without touching the bar, finished or urlPath.
    if (std::regex_search(scheme, web, std::regex_constants::match_continuous)) {
        progressBar()->setProgress(0);
        finished = false;
        urlPath = address;
        // One timer per page: a load that follows another restarts the bar.
        if (progressBarTimer) progressBarTimer->invalidate();
        progressBarTimer = VXCFTimer::scheduledTimerWithTimeInterval(
            kWebProgressStepSeconds, self<NSObject>(), &VXPWebPageViewController::timerCallback, NSDefaultRunLoopMode);
    }
    return true;
}

// Only the flag changes here; the running timer sees it on its next step and fills the bar.
void VXPWebPageViewController::webViewDidFinishLoad(const Ref<UIWebView>&) { finished = true; }

void VXPWebPageViewController::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>& error) {
    if (!error) return;
    // An error that names no failing address is treated like that of a page part and does not end
    // the bar.
    auto failing = error->userInfo.find(NSURLErrorFailingURLErrorKey);
    // A failed part of the page (a frame, another address) leaves the page's own load running.
    if (failing != error->userInfo.end() && failing->second == urlPath) finished = true;
}
