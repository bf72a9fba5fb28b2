#pragma once
// A filter row showing the filter's name, its chosen text (or the default text) and an arrow; its
// owner handles the tap.

#include "location/nearby/filters/FilterOptionCell.h"
#include "search/filters/FilterItem.h"

class SearchFilterDetailDisclosureCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;

    Ref<FilterItem> filterItem;
    Ref<UILabel> detailTitleLabel;

    void setFilterItem(const Ref<FilterItem>& item);

    void setUpView() override;
    void layoutSubviews() override;
};
