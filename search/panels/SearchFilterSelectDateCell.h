#pragma once
// The date-range row of the advanced panel: the group's name over two read-only date fields
// joined by a dash. A tap on a field runs the actions of the group's "start_date" or "end_date"
// sub-items; choosing the date and writing it into the sub-item is theirs, never the row's.

#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/editing/UITextField.h"
#include "search/filters/FilterItemGroup.h"
#include "ui/base/BaseTableViewCell.h"

class SearchFilterSelectDateCell : public BaseTableViewCell {
public:
    using BaseTableViewCell::BaseTableViewCell;
    static constexpr const char* kPlaceholder = "年/月/日";
    static constexpr const char* kStartKey = "start_date";
    static constexpr const char* kEndKey = "end_date";

    Ref<FilterItemGroup> filterItem;
    Ref<UILabel> titleLabel;
    Ref<UITextField> startTime, endTime;

    // A new group shows its name; every call lays the dates out again.
    void setFilterItem(const Ref<FilterItemGroup>& group);
    static CGFloat heightWith(const Ref<FilterItem>&) { return 70; }
    void startTimeClick();
    void endTimeClick();

    void setUpView() override;
    void layoutSubviews() override;

private:
    void runActions(const char* key);
};
