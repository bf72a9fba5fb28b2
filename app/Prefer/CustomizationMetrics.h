#pragma once
// Where the identity and interest picker puts its parts on each screen class. Short screens
// (480 high) lift the heading and the buttons and lower the identity row less; a 2x screen 667
// high and any 3x screen move the row 40 further down, and a 3x screen draws bigger subject
// bubbles on a wider ring.

#include "platform/uikit/CGGeometry.h"

struct CustomizationMetrics {
    enum ScreenClass { kShort, kRegular, kTall, kPlus };

    CGFloat headingTop;       // the heading's y
    CGFloat okAboveBottom;    // the OK button's y is the view's height less this
    CGFloat skipAboveBottom;  // skip (and the onboarding back button): the screen's height less this
    CGFloat rowTop;           // top of the identity row (Y0)
    CGFloat centreDrop;       // the subject step's centre lies this far below the view's middle
    CGFloat subjectSide;      // a subject bubble's width and height
    CGFloat ringRadius;       // distance of the subject bubbles from the centre

    static ScreenClass screenClassOf(CGSize screenSize, CGFloat scale) {
        if (scale == 3) return kPlus;
        if (screenSize.height == 480) return kShort;
        if (scale == 2 && screenSize.height == 667) return kTall;
        return kRegular;
    }
    static CustomizationMetrics forClass(ScreenClass c) {
        static constexpr CustomizationMetrics kTable[] = {
            /* kShort   */ {50, 90, 30, 184, 0, 55, 100},
            /* kRegular */ {110, 110, 50, 244, 20, 55, 100},
            /* kTall    */ {110, 110, 50, 284, 20, 55, 100},
            /* kPlus    */ {110, 110, 50, 284, 20, 65, 110},
        };
        return kTable[c];
    }
    // The main screen's class.
    static CustomizationMetrics current();
};
