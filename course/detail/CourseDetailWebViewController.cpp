/*
 * Shows a web page in a tab, loads it on the first appearance and manages a button that jumps back
 * to the top. The controller makes itself the delegate of the web view's scroll view, so each
 * scroll reaches scrollViewDidScroll, which creates, shows or hides the button.
 */
#include "course/detail/CourseDetailWebViewController.h"

#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/bars/UINavigationBar.h"

void CourseDetailWebViewController::viewDidLoad() {
    // Turned off ahead of the base set-up, because loading is left to the first appearance of the
    // tab.
    isAutoLoadWeb = false;
    BaseWebViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    if (webView) {
        webView->setFrame(view()->bounds());
        webView->scrollView()->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<CourseDetailWebViewController>()));
    }
    isNeedAppearRefresh = false;
}

Ref<UIScrollView> CourseDetailWebViewController::getScrollView() {
    (void)view();
    return webView ? webView->scrollView() : nullptr;
}

bool CourseDetailWebViewController::courseDetailViewDidAppeared() {
    if (!isLoaded) {
        // Set before the address is looked at, so a tab without one is not tried again on the next
        // appearance.
        isLoaded = true;
        // An institution without an evaluation address has nothing to load.
        if (url() && !url()->empty()) loadWebData();
    }
    return true;
}

void CourseDetailWebViewController::scrollViewDidScroll(const Ref<UIScrollView>& scrollView) {
    double w = view()->bounds().size.width, h = view()->bounds().size.height;
    // Made on the first scroll and placed at y = h, just below the visible area, which matches
    // popShown_ starting as false.
    if (!popButton) {
        popButton = UIButton::buttonWithType(UIButtonTypeCustom);
        popButton->setBackgroundImage(UIImage::imageNamed("ic_top_black_n.png"), UIControlStateNormal);
        popButton->setFrame({w - 59, h, 44, 44});
        popButton->addTarget(self<CourseDetailWebViewController>(), &CourseDetailWebViewController::popButtonAction,
                             UIControlEventTouchUpInside);
        view()->addSubview(popButton);
    }
    double y = scrollView->contentOffset().y;
    // Two thresholds keep the button from flickering. With a 600-point scroll view it appears past
    // 600, stays while the offset falls to 300, and goes away below 40; in between, the previous
    // state holds.
    bool show = y > scrollView->frame().size.height ? true : (y < 40 ? false : popShown_);
    if (show == popShown_) return;
    popShown_ = show;
    auto f = popButton->frame();
    // The button is 44 points high, so h - 59 leaves 15 points beneath it, equal to the margin on
    // its right.
    f.origin.y = show ? h - 59 : h;
    popButton->setFrame(f);
}

void CourseDetailWebViewController::popButtonAction(const Ref<NSObject>&) {
    auto scroller = webView->scrollView();
    scroller->setContentOffset({0, scroller->contentInset().top}, true);
    scroller->bounces = true;
}
