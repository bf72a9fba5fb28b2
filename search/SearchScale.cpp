#include "search/SearchScale.h"

#include <cstdlib>

#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"

bool searchScreenIsLarge() {
    auto screen = UIScreen::mainScreen();
    return (screen->scale() == 2 && screen->bounds().size.height == 667) || screen->scale() == 3;
}

double searchScreenScale() { return searchScreenIsLarge() ? UIScreen::mainScreen()->bounds().size.width / 320 : 1; }

double searchFilterPopupRoom(double pageHeight) {
    const bool modernBars = std::strtod(UIDevice::currentDevice()->systemVersion().c_str(), nullptr) >= 7;
    return pageHeight - 49 - (modernBars ? 64 : 44) - (searchScreenIsLarge() ? 100 : 60);
}
