#pragma once
// An option row of a single-choice section: a tick and a blue caption while chosen; a chosen row takes no touches, so a section always keeps one choice.

#include "location/nearby/filters/FilterOptionCell.h"

class FilterCrowdTableViewCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    Json data;
    // A null datum keeps the previous one.
    void setData(const Json& option);
    // 0 to 2 show the line, 3 (a section's last row) hides it.
    void setCellStyle(int style) override;

    void setUpView() override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
};
