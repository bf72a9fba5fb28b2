#pragma once
// The pay library's web page (the service agreement, the one-step pay help): the page as its
// web view loads it, under a thin bar that creeps towards 95 % while a load runs and fills up
// and hides once it ends.

#include <optional>
#include <string>

#include "foundation/base/VXCFTimer.h"
#include "pay/sdk/screens/VXPBaseViewController.h"
#include "platform/uikit/controls/UIProgressView.h"
#include "platform/webkit/UIWebView.h"

class VXPWebPageViewController : public VXPBaseViewController, public UIWebViewDelegate {
public:
    VXPWebPageViewController() = default;
    explicit VXPWebPageViewController(std::string urlPath) : urlPath(std::move(urlPath)) {}
    ~VXPWebPageViewController() override;

    // The address shown; every web load the page starts replaces it.
    std::string urlPath;
    bool finished = false;
    Ref<UIWebView> webView();
    Ref<UIProgressView> progressBar();
    Ref<VXCFTimer> progressBarTimer;

    void viewDidLoad() override;
    void close();
    // One step of the bar.
    void timerCallback();

    bool webView_shouldStartLoadWithRequest_navigationType(const Ref<UIWebView>& webView, const Ref<NSURLRequest>& request,
                                                           UIWebViewNavigationType navigationType) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;

private:
    Ref<UIWebView> webView_;
    Ref<UIProgressView> progressBar_;
};
