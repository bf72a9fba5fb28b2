#pragma once
// An option row of the sex screen: a white card, a tick and a blue caption while chosen.

#include "location/nearby/filters/FilterOptionCell.h"

class FilterSexTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    Json data;
    void setData(const Json& option);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
};
