#pragma once
// The table of the library's table screens, kept clear of the keyboard.

#include "pay/sdk/ui/VXPKeyBoardHelper.h"
#include "platform/uikit/scrolling/UITableView.h"

class VXPKeyboardTableView : public VXPKeyboardAware<UITableView> {
public:
    using VXPKeyboardAware<UITableView>::VXPKeyboardAware;
};
