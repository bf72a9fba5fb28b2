/*
 * Derives layout numbers from the screen and system at each call. At 2x, 375 x 667, system 7, the
 * factor is 375 / 320, and a 603 high page leaves 603 - 49 - 64 - 100 = 390.
 */
#include "search/cards/SearchScale.h"

#include <cstdlib>

#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"

bool searchScreenIsLarge() {
    auto screen = UIScreen::mainScreen();
    return (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
}

double searchScreenScale() { return searchScreenIsLarge() ? UIScreen::mainScreen()->bounds().size.width / 320 : 1; }

double searchTopBarsHeight() { return std::strtod(UIDevice::currentDevice()->systemVersion().c_str(), nullptr) >= 7 ? 64 : 44; }

double searchFilterPopupRoom(double pageHeight) {
    return pageHeight - 49 - searchTopBarsHeight() - (searchScreenIsLarge() ? 100 : 60);
}
