#pragma once
// A navigation bar of a screen's own, for a screen shown without a navigation controller's bar:
// the screen's navigation item on a bar across the top of its view (under the status bar),
// shown and hidden with or without a 0.2-second slide. A navigation controller keeps its own
// bar: on one, these act on that.

#include "platform/uikit/bars/UINavigationBar.h"
#include "platform/uikit/controllers/UIViewController.h"

namespace UIViewController_UINavigationBar {

// Nought on systems whose version begins "6." and while the status bar is hidden.
CGFloat statusBarHeight();
// None until loadNavigationBar.
Ref<UINavigationBar> navigationBar(const Ref<UIViewController>& screen);
void loadNavigationBar(const Ref<UIViewController>& screen);
// Hidden while the screen has no bar of its own.
bool isNavigationBarHidden(const Ref<UIViewController>& screen);
void setNavigationBarHidden(const Ref<UIViewController>& screen, bool hidden);
void setNavigationBarHidden_animated(const Ref<UIViewController>& screen, bool hidden, bool animated);

}  // namespace UIViewController_UINavigationBar
