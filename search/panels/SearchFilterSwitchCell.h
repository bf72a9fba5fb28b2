#pragma once
// A filter row with an on/off switch (the map mode): a tap on the row or on the switch flips it
// and stores the state in the item as a switch value.

#include "location/nearby/filters/FilterOptionCell.h"
#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/controls/UISwitch.h"
#include "search/filters/FilterItem.h"

class SearchFilterSwitchCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    static constexpr CGFloat kRowHeight = 40;

    Ref<FilterItem> filterItem;
    Ref<UIControl> control;
    Ref<UISwitch> filterSwitch;

    // A new item shows its name; every call sets the switch to the item's value.
    void setFilterItem(const Ref<FilterItem>& item);
    void valueChanged(const Ref<NSObject>& sender);
    void clickAction(const Ref<NSObject>& sender);

    void setUpView() override;
    void layoutSubviews() override;

private:
    void store();
};
