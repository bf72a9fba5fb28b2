/*
 * Makes plain one-line centred labels with a clear background, and marks the home page for reload
 * by walking from the application delegate to the root of the first tab.
 */
#include "app/Prefer/detail/PreferShared.h"

#include "app/AppDelegate/AppDelegate.h"
#include "app/TabBar/MainTabBarViewController.h"
#include "home/HomeViewController.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/controllers/UINavigationController.h"

namespace prefer_detail {

Ref<UILabel> centredLabel(CGRect frame, CGFloat fontSize, const Ref<UIColor>& colour, const char* text) {
    auto l = make<UILabel>(frame);
    l->setBackgroundColor(UIColor::clearColor());
    l->setFont(UIFont::systemFontOfSize(fontSize));
    l->textColor = colour;
    l->textAlignment = NSTextAlignmentCenter;
    l->setText(text);
    return l;
}

void markHomeForReload() {
    auto delegate = AppDelegate::sharedAppDelegate();
    // Each link of the walk may be absent, for instance before the tabs exist. The walk then ends
    // quietly and marks nothing; the empty check also has to come before front().
    if (!delegate || !delegate->mainController || delegate->mainController->viewControllers().empty()) return;
    auto first = std::dynamic_pointer_cast<UINavigationController>(delegate->mainController->viewControllers().front());
    if (!first || first->viewControllers().empty()) return;
    if (auto home = std::dynamic_pointer_cast<HomeViewController>(first->viewControllers().front())) home->setNeedRefresh(true);
}

}  // namespace prefer_detail
