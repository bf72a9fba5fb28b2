#include "search/SearchScale.h"

#include "platform/uikit/UIScreen.h"

double searchScreenScale() {
    auto screen = UIScreen::mainScreen();
    CGRect bounds = screen->bounds();
    bool grows = (screen->scale() == 2 && bounds.size.height == 667) || screen->scale() == 3;
    return grows ? bounds.size.width / 320 : 1;
}
