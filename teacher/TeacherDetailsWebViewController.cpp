#include "teacher/TeacherDetailsWebViewController.h"

#include <cstdlib>

#include "app/Base/NSDictionary+utils.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "routing/NSURLRequest+utils.h"
#include "teacher/View/rows/VX_Simple_BannerView.h"

namespace {
// The bars of the host page above and below the tab.
constexpr double kBars = 64 + 40 + 40;
constexpr double kShortPageGap = 40;
}  // namespace

TeacherDetailsWebViewController::~TeacherDetailsWebViewController() {
    if (webView) {
        webView->stopLoading();
        webView->delegate.reset();
    }
}

void TeacherDetailsWebViewController::viewDidLoad() {
    TeacherDetailTabViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    setUpView();
    setScrollViewOffset();
}

void TeacherDetailsWebViewController::setUpView() {
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleDefault, true);
    auto scroll = getScrollView();
    const CGRect bounds = view()->bounds();
    scroll->setFrame(bounds);
    scroll->setBackgroundColor(UIColor::clearColor());
    scroll->setContentSize({bounds.size.width, bounds.size.height - kBars});

    webView = make<UIWebView>(bounds);
    webView->scalesPageToFit = true;
    webView->delegate = self<TeacherDetailsWebViewController>();
    webView->opaque = false;
    webView->setBackgroundColor(UIColor::clearColor());
    webView->scrollView()->scrollEnabled = false;
    webView->scrollView()->setDelegate(self<TeacherDetailsWebViewController>());
    scroll->addSubview(webView);

    indicator = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicator->setFrame({0, 0, 50, 50});
    indicator->setCenter({webView->frame().size.width / 2, 100});
    webView->addSubview(indicator);
}

void TeacherDetailsWebViewController::viewDidAppear(bool animated) {
    TeacherDetailTabViewController::viewDidAppear(animated);
    if (init) return;
    init = true;
    loadWebData();
}

void TeacherDetailsWebViewController::loadWebData() {
    if (!webView) return;
    auto address = BaseWebViewController::withScreenWidthURL(url);
    auto request = NSURLRequest::requestWithURL(address ? NSURL::URLWithString(*address) : nullptr);
    // The login cookies go only to the client's own web hosts.
    if (BaseWebViewController::isWhitelistDomain(address)) NSURLRequest_utils::setVXHttpCookie();
    webView->loadRequest(request);
}

void TeacherDetailsWebViewController::refreshAction() {
    if (webView) webView->reload();
}

void TeacherDetailsWebViewController::webViewDidStartLoad(const Ref<UIWebView>&) {
    if (webViewLoads == 0) indicator->startAnimating();
    ++webViewLoads;
}

void TeacherDetailsWebViewController::stopIndicatorIfIdle() {
    if (webViewLoads > 0) --webViewLoads;
    if (webViewLoads == 0) indicator->stopAnimating();
}

void TeacherDetailsWebViewController::webViewDidFinishLoad(const Ref<UIWebView>& web) {
    stopIndicatorIfIdle();
    auto scroll = getScrollView();
    double height = std::strtod(web->stringByEvaluatingJavaScriptFromString("document.body.offsetHeight").c_str(), nullptr);
    if (height < scroll->frame().size.height) height = scroll->frame().size.height - kShortPageGap;
    CGRect frame = webView->frame();
    webView->setFrame({frame.origin.x, frame.origin.y, frame.size.width, height});
    // Recomputed from the document on every load, so a second load does not stack banners.
    scroll->setContentSize({scroll->contentSize().width, height});
    showBannerView();
}

void TeacherDetailsWebViewController::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>&) {
    stopIndicatorIfIdle();
}

void TeacherDetailsWebViewController::showBannerView() {
    if (!ad_info.is_object()) return;
    auto scroll = getScrollView();
    if (!simple_bannerView) {
        simple_bannerView =
            make<VX_Simple_BannerView>(CGRect{0, 0, view()->bounds().size.width, VX_Simple_BannerView::bannerHeight()});
        auto weak = weakSelf<TeacherDetailsWebViewController>();
        simple_bannerView->tapAction = [weak](const Json&) {
            auto me = weak.lock();
            if (!me || !me->navigationController()) return;
            auto page = make<BaseWebViewController>();
            Json address = NSDictionary_utils::stringValueForKey(me->ad_info, "url", Json());
            page->setUrl(address.is_string() ? std::optional<std::string>(address.get<std::string>()) : std::nullopt);
            me->navigationController()->pushViewController(page, true);
        };
    }
    CGRect frame = simple_bannerView->frame();
    simple_bannerView->setFrame({frame.origin.x, scroll->contentSize().height, frame.size.width, frame.size.height});
    simple_bannerView->setData(ad_info);
    scroll->setContentSize({scroll->contentSize().width, scroll->contentSize().height + frame.size.height});
    if (simple_bannerView->superview() != scroll) scroll->addSubview(simple_bannerView);
}
