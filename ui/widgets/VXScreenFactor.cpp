/*
 * Gives layouts one multiplier against a width of 320 points: a 375 by 667 screen at 2× yields 375
 * / 320, about 1.17.
 */
#include "ui/widgets/VXScreenFactor.h"

#include <cfloat>
#include <cmath>

#include "platform/uikit/UIScreen.h"

namespace VXScreenFactor {
double widthFactor() {
    auto screen = UIScreen::mainScreen();
    CGSize size = screen->bounds().size;
    CGFloat scale = screen->scale();
    bool wide =
        std::fabs(scale - 3) < DBL_EPSILON || (std::fabs(scale - 2) < DBL_EPSILON && std::fabs(size.height - 667) < DBL_EPSILON);
    return wide ? size.width / 320.0 : 1.0;
}
}  // namespace VXScreenFactor
