#pragma once
// A row of the teaching-range screen: a district or subway line (type 1, a tick while chosen)
// or the fold row of the subway lines (any other type, an edit arrow); level 1 indents the
// caption.

#include "location/nearby/filters/FilterOptionCell.h"

class FilterRangeTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    int type = 0;
    int level = 0;
    Json data;  // anything with a "name"
    void setData(const Json& area);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
};
