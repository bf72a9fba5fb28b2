#pragma once
// The table of the table screens; it adds nothing to the platform's table.
#include "platform/uikit/scrolling/UITableView.h"

class BaseTableView : public UITableView {
public:
    using UITableView::UITableView;
};
