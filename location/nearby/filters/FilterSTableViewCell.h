#pragma once
// A panel row that opens a filter screen: "name:choice" (the default text while nothing is
// chosen) and an edit arrow.

#include "location/nearby/filters/FilterOptionCell.h"
#include "search/filters/FilterItem.h"

class FilterSTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    Ref<FilterItem> item;
    unsigned long style = 0;  // kept, changes nothing
    void setFilterItem(const Ref<FilterItem>& filterItem);

    void setUpView() override;
    void layoutSubviews() override;
};
