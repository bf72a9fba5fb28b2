/*
 * Derives row scales from the main screen's shorter side, measured on the first call and then
 * kept, so later rotation does not change them.
 */
#include "video/channel/QVLAdaptiveScale.h"

#include <algorithm>
#include <mutex>

#include "platform/uikit/UIScreen.h"

double QVLScreenShortSide() {
    static std::once_flag once;
    static double side = 320;
    std::call_once(once, [] {
        auto bounds = UIScreen::mainScreen()->bounds();
        side = std::min(bounds.size.width, bounds.size.height);
    });
    return side;
}

std::pair<double, double> QVLAdaptiveScale(double margin) {
    const double base = 320 - margin;
    // With a margin of 20 on a screen 375 wide this gives 355 / 300, about 1.18, and a base of
    // 300.
    return {(QVLScreenShortSide() - margin) / base, base};
}
