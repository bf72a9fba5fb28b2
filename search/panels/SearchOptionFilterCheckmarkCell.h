#pragma once
// A row of a single-choice filter list: the option's name, a tick on the chosen row and a tap
// area over the whole row.

#include <functional>

#include "location/nearby/filters/FilterOptionCell.h"
#include "platform/uikit/controls/UIControl.h"
#include "search/filterbar/SearchFilterOptionModel.h"

class SearchOptionFilterCheckmarkCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    static constexpr CGFloat kRowHeight = 40;

    Ref<SearchFilterOptionModel> optionItem;
    std::function<void(const Ref<SearchFilterOptionModel>&)> didChangeBlock;
    Ref<UIControl> control;

    void setOptionItem(const Ref<SearchFilterOptionModel>& option, bool isSelected);
    void setDidChangeBlock(std::function<void(const Ref<SearchFilterOptionModel>&)> block) { didChangeBlock = std::move(block); }
    // Shows the choice at once, before the list reacts.
    void clickAction(const Ref<NSObject>& sender);

    void setUpView() override;
    void layoutSubviews() override;

private:
    void showChosen(bool chosen);
};
