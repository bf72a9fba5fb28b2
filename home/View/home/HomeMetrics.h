#pragma once
// The home page's larger-screen rule: on a 2× screen 667 pt high and on any 3× screen some
// sizes grow with the screen width; elsewhere they keep their base value.

#include "platform/uikit/UIScreen.h"

namespace HomeMetrics {
inline bool isWideScreen() {
    auto screen = UIScreen::mainScreen();
    return (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
}
inline CGFloat screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
// v × (screen width − 30) / 290 on wide screens.
inline CGFloat scaledByContent(CGFloat v) { return isWideScreen() ? v * (screenWidth() - 30) / 290 : v; }
// v × screen width / 320 on wide screens.
inline CGFloat scaledByWidth(CGFloat v) { return isWideScreen() ? v * screenWidth() / 320 : v; }
inline CGFloat pixel() { return 1 / UIScreen::mainScreen()->scale(); }
}  // namespace HomeMetrics
