/*
 * Ties a loading wheel to the web view's loads and turns a pull at the top into a return to the
 * enclosing scroll view. didInit makes the view its own web and scroll delegate; the scroll
 * callbacks pass each drag on to pullFreshView, which has this view as its delegate, and the load
 * callbacks share the counter webViewLoads.
 */
#include "routing/WebDetailView.h"

#include "platform/uikit/drawing/UIColor.h"

WebDetailView::~WebDetailView() { delegate.reset(); }

void WebDetailView::didInit() {
    UIWebView::didInit();
    // Comes before the scroll delegate is set, because the scroll callbacks use pullFreshView
    // directly.
    addRefreshView();
    scalesPageToFit = true;
    delegate = std::static_pointer_cast<UIWebViewDelegate>(self<WebDetailView>());
    scrollView()->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<WebDetailView>()));
    indicator = make<UIActivityIndicatorView>(UIActivityIndicatorViewStyleGray);
    indicator->setFrame(CGRectMake(0, 0, 50, 50));
    indicator->setCenter(CGPointMake(frame().size.width / 2, (frame().size.height - 44) / 2));
    addSubview(indicator);
}

void WebDetailView::loadUrl(const std::string& url) { loadRequest(NSURLRequest::requestWithURL(NSURL::URLWithString(url))); }

void WebDetailView::addRefreshView() {
    double height = NLPullDownRefreshView::kTriggerHeight;
    if (!pullFreshView) {
        // Lies just above the content, from -height to 0, so it is out of sight until the page is
        // pulled down.
        pullFreshView = make<NLPullDownRefreshView>(CGRectMake(0, -height, frame().size.width, height));
        pullFreshView->setBackgroundColor(UIColor::clearColor());
    }
    if (!pullFreshView->superview())
        pullFreshView->setupWithOwner_delegate(scrollView(),
                                               std::static_pointer_cast<NLPullDownRefreshViewDelegate>(self<WebDetailView>()));
}

// The containing page scrolls back to its own content.
void WebDetailView::pullDownRefreshDidFinish() {
    pullFreshView->stopLoading();
    // Inside any other kind of parent, only the refresh view's loading state ends.
    auto container = std::dynamic_pointer_cast<UIScrollView>(superview());
    if (!container) return;
    UIView::animateWithDuration(
        0.35, 0, UIViewAnimationOptionCurveEaseOut, [container] { container->setContentInset(UIEdgeInsetsMake(0, 0, 0, 0)); },
        nullptr);
    container->bounces = true;
}

void WebDetailView::scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) {
    pullFreshView->scrollViewWillBeginDragging(scrollView);
}
void WebDetailView::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) { pullFreshView->scrollViewDidScroll(scrollView); }
void WebDetailView::scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) {
    pullFreshView->scrollViewDidEndDragging_willDecelerate(scrollView, decelerate);
}

void WebDetailView::webViewDidStartLoad(const Ref<UIWebView>&) {
    // One page may start several loads, for example one per frame; only the step from 0 to 1
    // starts the wheel.
    if (webViewLoads == 0) indicator->startAnimating();
    ++webViewLoads;
}

void WebDetailView::webViewDidFinishLoad(const Ref<UIWebView>&) {
    // Tested before the decrement, so 1 means the last running load: after two starts, the first
    // finish leaves the wheel turning and the second stops it.
    if (webViewLoads == 1) indicator->stopAnimating();
    --webViewLoads;
}

void WebDetailView::webView_didFailLoadWithError(const Ref<UIWebView>&, const Ref<NSError>&) {
    --webViewLoads;
    indicator->stopAnimating();
}
