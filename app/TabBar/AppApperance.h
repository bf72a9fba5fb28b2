#pragma once
// The app-wide look of bar buttons.
#include "platform/foundation/NSObject.h"

class AppApperance : public NSObject {
public:
    // Bar-button titles of every navigation bar: the system font of size 14.
    static void setUpAppearance();
};
