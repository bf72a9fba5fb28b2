#pragma once
// The "no limit" row of the advanced panel: a tap ticks it (it never unticks itself; the panel's
// rule does), tells the panel and runs the item's own action.

#include <functional>

#include "location/nearby/filters/FilterOptionCell.h"
#include "platform/uikit/controls/UIControl.h"
#include "search/filters/FilterItem.h"

class SearchFilterCheckmarkCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    static constexpr CGFloat kRowHeight = 40;

    Ref<FilterItem> filterItem;
    Ref<UIControl> control;
    std::function<void()> valueChangedBlock;
    void setValueChangedBlock(std::function<void()> block) { valueChangedBlock = std::move(block); }

    // A new item shows its name; every call shows the tick from the item's value.
    void setFilterItem(const Ref<FilterItem>& item);
    void clickAction(const Ref<NSObject>& sender);

    void setUpView() override;
    void layoutSubviews() override;

private:
    void showTick(bool on);
};
