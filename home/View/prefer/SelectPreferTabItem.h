#pragma once
// One tab of the interest intro strip: its title and, when given, the colour of the title and
// of the indicator under it while it is current.

#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/drawing/UIColor.h"

class SelectPreferTabItem : public NSObject {
public:
    std::string title;
    Ref<UIColor> titleColor;
};
