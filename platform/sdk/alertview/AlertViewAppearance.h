#pragma once
// The appearance of the alert-view package: a title colour per button kind.

#include <map>

#include "platform/foundation/NSObject.h"

class AlertViewAppearance : public NSObject {
public:
    static Ref<AlertViewAppearance> appearance();
    // Colour as 0xRRGGBB.
    void setButtonTitleColor(unsigned rgb, long buttonKind);
    std::map<long, unsigned> buttonTitleColors;
};
