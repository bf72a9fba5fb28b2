#pragma once
// A left row of the pickers: its title in grey; chosen, it turns white between two hairlines.

#include "search/pickers/CategoryTitleCell.h"

class NewClassCategoryLeftTableViewCell : public CategoryTitleCell {
public:
    using CategoryTitleCell::CategoryTitleCell;

protected:
    void showState(bool selected) override;
};
