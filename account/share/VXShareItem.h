#pragma once
// One destination of the share panel: its title, icon and what a tap does.
#include <functional>
#include <string>

#include "platform/uikit/images/UIImage.h"

class VXShareItem : public NSObject {
public:
    std::string title;
    Ref<UIImage> icon;
    std::function<void()> clickHandler;
};
