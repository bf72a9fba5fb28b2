#pragma once
// The three screen classes the map and location layouts scale by: the 4.7-inch class (scale 2,
// 667 points high), the 5.5-inch class (scale 3) and the base class.

#include "platform/uikit/UIScreen.h"

namespace LBSScreenClass {
enum Kind { Base = 0, Inch47 = 1, Inch55 = 2 };

inline Kind kindFor(CGFloat scale, CGFloat height) {
    if (scale == 3) return Inch55;
    if (scale == 2 && height == 667) return Inch47;
    return Base;
}
inline Kind current() {
    auto screen = UIScreen::mainScreen();
    return kindFor(screen->scale(), screen->bounds().size.height);
}
// Base sizes are multiplied by this: screen width / 320 in the larger classes, 1 in the base class.
inline CGFloat factor() { return current() == Base ? 1 : UIScreen::mainScreen()->bounds().size.width / 320; }
// The height of a teacher row and of the map's teacher card.
inline CGFloat teacherRowHeight(Kind kind = current()) {
    switch (kind) {
        case Inch47: return 140;
        case Inch55: return 155;
        default: return 125;
    }
}
}  // namespace LBSScreenClass
