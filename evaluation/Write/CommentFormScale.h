#pragma once
// The evaluation forms' width factor: the 4.7-inch and the 3x screens draw their rows wider, in
// proportion to a 320-point width; every other screen at 1.

#include "platform/uikit/UIScreen.h"

inline CGFloat commentFormScale() {
    auto screen = UIScreen::mainScreen();
    const CGSize size = screen->bounds().size;
    if ((screen->scale() == 2 && size.height == 667) || screen->scale() == 3) return size.width / 320;
    return 1;
}
