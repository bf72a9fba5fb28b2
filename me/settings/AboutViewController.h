#pragma once
// The about-us page (type 1: the local page, with the app's version and the year written into
// it after each load) or, for any other type, the terms of use from the mobile site.

#include "routing/BaseWebViewController.h"

class AboutViewController : public BaseWebViewController {
public:
    long type = 1;

    // The two scripts run after every finished load.
    static std::vector<std::string> pageScripts(const std::string& version, long year);

    void setUpView() override;
    void webViewDidFinishLoad(const Ref<UIWebView>& webView) override;
    void onClose(const Ref<NSObject>& sender) override;
};
