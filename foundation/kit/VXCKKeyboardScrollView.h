#pragma once
// A scroll view that keeps its edited field above the keyboard.
#include "foundation/kit/detail/KeyboardAwareView.h"

class VXCKKeyboardScrollView : public ::detail::KeyboardAwareView<UIScrollView> {
public:
    using KeyboardAwareView::KeyboardAwareView;
};
