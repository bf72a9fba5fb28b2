#pragma once
// A web view for a page shown inside another scrolling screen: a loading wheel turns while
// any of its loads runs, and pulling the page down past its header (44 points) takes the user
// back to the containing page.

#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/webkit/UIWebView.h"
#include "routing/NLPullDownRefreshView.h"

class WebDetailView : public UIWebView,
                      public UIWebViewDelegate,
                      public UIScrollViewDelegate,
                      public NLPullDownRefreshViewDelegate {
public:
    explicit WebDetailView(CGRect frame) : UIWebView(frame) {}
    ~WebDetailView() override;
    void didInit() override;

    Ref<NLPullDownRefreshView> pullFreshView;
    Ref<UIActivityIndicatorView> indicator;
    long webViewLoads = 0;

    // A request for the text's URL (one without URL when the text makes none).
    void loadUrl(const std::string& url);
    void addRefreshView();
    void pullDownRefreshDidFinish() override;

    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidScroll(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDragging_willDecelerate(const Ref<UIScrollView>& scrollView, bool decelerate) override;

    void webViewDidStartLoad(const Ref<UIWebView>& webView) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;
};
