#pragma once
// One tab's look in the drawn tab bar.
#include <string>

#include "platform/uikit/images/UIImage.h"

class RQItem : public NSObject {
public:
    std::string title;
    Ref<UIImage> iconNormal;
    Ref<UIImage> iconSelected;  // also while highlighted
    Ref<UIImage> bgImage;       // the button's background while selected
};
