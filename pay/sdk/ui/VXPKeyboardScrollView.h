#pragma once
// A scroll view of the library's forms, kept clear of the keyboard.

#include "pay/sdk/ui/VXPKeyBoardHelper.h"

class VXPKeyboardScrollView : public VXPKeyboardAware<UIScrollView> {
public:
    using VXPKeyboardAware<UIScrollView>::VXPKeyboardAware;
};
