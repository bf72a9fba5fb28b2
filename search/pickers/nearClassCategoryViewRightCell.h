#pragma once
// A right row of the area picker: its title between two hairlines from x 15; chosen, white with
// an orange title.

#include "search/pickers/CategoryTitleCell.h"

class nearClassCategoryViewRightCell : public CategoryTitleCell {
public:
    using CategoryTitleCell::CategoryTitleCell;

protected:
    CGFloat lineInset() const override { return 15; }
    void showState(bool selected) override;
};
