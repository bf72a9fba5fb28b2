#pragma once
// The cell of a cell-mode row. Binding moves the weak links: the former row forgets this cell,
// the new row names it. A row kind's cell calls the base first, then draws from `cellMode`.

#include "contacts/group/table/BaseCellMode.h"
#include "platform/uikit/scrolling/UITableViewCell.h"

class BaseModeCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    Ref<BaseCellMode> cellMode() const { return cellMode_.lock(); }
    virtual void setMyCellMode(const Ref<BaseCellMode>& mode);

private:
    Weak<BaseCellMode> cellMode_;
};
