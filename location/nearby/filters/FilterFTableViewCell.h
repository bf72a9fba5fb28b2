#pragma once
// The panel's "综合不限" row: a white card with rounded corners, a tick while chosen.

#include "location/nearby/filters/FilterOptionCell.h"
#include "search/filters/FilterItem.h"

class FilterFTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    Ref<FilterItem> item;
    // Another item than the one held shows its name.
    void setFilterItem(const Ref<FilterItem>& filterItem);
    Json data;
    void setData(const Json& option);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
};
