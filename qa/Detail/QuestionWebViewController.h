#pragma once
// A question's detail page ("问题详情"): the web page screen, which tells the page it is being
// hidden when the screen goes away or the app resigns active.

#include "routing/BaseWebViewController.h"

class QuestionWebViewController : public BaseWebViewController {
public:
    ~QuestionWebViewController() override;
    // The settings both openers make: reload on appearance, no host line, pull to refresh,
    // the fixed title, no tab bar.
    static Ref<QuestionWebViewController> pageWithUrl(const std::optional<std::string>& url);

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void applicationWillResignActive(const NSNotification& notification);
};
