#pragma once
// A filter row of check boxes side by side, one per on/off item; a tap stores the box's state in
// its item and tells the owner.

#include <functional>
#include <vector>

#include "location/nearby/filters/FilterOptionCell.h"
#include "search/filters/FilterItem.h"

class SingleButton;
class SearchFilterMulptleCheckboxCell;

class SearchFilterMulptleCheckboxCellDelegate {
public:
    virtual ~SearchFilterMulptleCheckboxCellDelegate() = default;
    virtual void searchFilterMulptleCheckboxCellDidChanged(const Ref<SearchFilterMulptleCheckboxCell>& cell) { (void)cell; }
};

class SearchFilterMulptleCheckboxCell : public FilterOptionCell {
public:
    using FilterOptionCell::FilterOptionCell;
    static constexpr long kFirstTag = 11;

    // The owner keeps the items.
    const std::vector<Weak<FilterItem>>& filterItems() const { return filterItems_; }
    void setFilterItems(const std::vector<Ref<FilterItem>>& items);
    Weak<SearchFilterMulptleCheckboxCellDelegate> delegate;
    std::function<void()> valueChangedBlock;
    void setDelegate(const Weak<SearchFilterMulptleCheckboxCellDelegate>& d) { delegate = d; }
    void setValueChangedBlock(std::function<void()> block) { valueChangedBlock = std::move(block); }
    void selectAction(const Ref<NSObject>& sender);

    void setUpView() override;
    void layoutSubviews() override;

private:
    std::vector<Weak<FilterItem>> filterItems_;
};
