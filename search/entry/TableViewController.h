#pragma once

#include "platform/foundation/NSObject.h"

class UITableView;

// A controller whose page has one table the display controller adjusts.
class TableViewController {
public:
    virtual ~TableViewController() = default;
    virtual Ref<UITableView> searchResultsTableView() const = 0;
};
