#pragma once
// A table view that keeps its edited field above the keyboard.
#include "foundation/kit/detail/KeyboardAwareView.h"
#include "platform/uikit/scrolling/UITableView.h"

class VXCKKeyboardTableView : public ::detail::KeyboardAwareView<UITableView> {
public:
    using KeyboardAwareView::KeyboardAwareView;
};
