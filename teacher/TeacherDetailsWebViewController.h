#pragma once
// A teacher detail tab that shows a server page in place of native rows: the page's header
// above the web content, the scroll area grown to the loaded document's height, and the ad
// banner below it. The detail page builds its tabs from home, courses and album only; this
// one plugs in through the same tab contract.

#include <optional>
#include <string>

#include "platform/uikit/controls/UIActivityIndicatorView.h"
#include "platform/webkit/UIWebView.h"
#include "teacher/TeacherDetailTabViewController.h"

class VX_Simple_BannerView;

class TeacherDetailsWebViewController : public TeacherDetailTabViewController, public UIWebViewDelegate {
public:
    ~TeacherDetailsWebViewController() override;

    std::optional<std::string> url;
    void setUrl(const std::optional<std::string>& address) { url = address; }
    Ref<UIScrollView> scrollView() { return getScrollView(); }
    Ref<UIWebView> webView;
    Ref<UIActivityIndicatorView> indicator;
    Ref<VX_Simple_BannerView> simple_bannerView;  // made on the first finished load with an ad
    int webViewLoads = 0;
    bool init = false;  // the first load has been started

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void refreshAction();
    void loadWebData();
    void showBannerView();

    void webViewDidStartLoad(const Ref<UIWebView>& webView) override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const Ref<UIWebView>& webView, const Ref<NSError>& error) override;

private:
    void setUpView() override;
    void stopIndicatorIfIdle();
};
