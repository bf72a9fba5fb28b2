/*
 * Builds the question page with its fixed settings and reports to the web page when the screen
 * disappears or the app resigns active. Both events end in the same setOnPageVisibility(true)
 * call. Observation starts in viewDidLoad() and ends in the destructor.
 */
#include "qa/Detail/QuestionWebViewController.h"

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIApplication.h"

QuestionWebViewController::~QuestionWebViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<QuestionWebViewController> QuestionWebViewController::pageWithUrl(const std::optional<std::string>& url) {
    auto page = make<QuestionWebViewController>();
    page->isNeedAppearRefresh = true;
    page->setHideBackgroundTitle(true);
    page->setUrl(url);
    page->setName(std::string("问题详情"));
    page->setShowsPullToRefresh(true);
    page->hidesBottomBarWhenPushed = true;
    return page;
}

void QuestionWebViewController::viewDidLoad() {
    BaseWebViewController::viewDidLoad();
    NSNotificationCenter::defaultCenter()->addObserver(self<QuestionWebViewController>(),
                                                       &QuestionWebViewController::applicationWillResignActive,
                                                       UIApplicationWillResignActiveNotification);
}

// Needed besides viewWillDisappear() because UIKit does not call that one when the app merely
// leaves the foreground with this screen still showing.
void QuestionWebViewController::applicationWillResignActive(const NSNotification&) { setOnPageVisibility(true); }

void QuestionWebViewController::viewWillDisappear(bool animated) {
    BaseWebViewController::viewWillDisappear(animated);
    setOnPageVisibility(true);
}
