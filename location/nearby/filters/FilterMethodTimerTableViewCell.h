#pragma once
// An option row of a multiple choice (lesson ways, teaching days): a tick box, shown for type 1 only.

#include "location/nearby/filters/FilterOptionCell.h"

class FilterMethodTimerTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    int type = 0;  // set before the datum; 1 shows the tick box
    Json data;
    void setData(const Json& option);

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
};
