#pragma once
// The filters of the institution search: the nearby, subject and sort buttons of the
// institution bar, and the advanced panel's rows: the all-types mark, four check boxes and the
// map switch. The all-types mark is never sent.

#include <functional>
#include <vector>

#include "search/filterbar/FilterSet.h"

class UIViewController;

class SearchOrgnizationFilter : public FilterSet {
public:
    Ref<FilterItem> nearFilterItem;
    Ref<FilterItem> subjectFilterItem;
    Ref<FilterItem> sortFilterItem;
    Ref<FilterItem> noLimitFilterItem;
    Weak<UIViewController> contentViewController;
    // Reloads the panel's table after the all-types row cleared the check boxes.
    std::function<void()> reloadContent;

    void setupFilters() override;
    std::vector<Ref<FilterItem>> mainFilterItems() const override { return {nearFilterItem, subjectFilterItem, sortFilterItem}; }
    Ref<FilterItem> subjectItem() const override { return subjectFilterItem; }
    std::vector<Ref<FilterItem>> conditionItems() const override {
        return {nearFilterItem, subjectFilterItem, sortFilterItem, mapFilterItem};
    }
    size_t firstPanelIndex() const override { return 1; }
    size_t firstTakeBackIndex() const override { return 0; }

    // The copy the panel edits; the all-types row clears that copy, so closing the panel
    // without confirming leaves the set's own filters as they were.
    std::vector<FilterElement> panelFilterItems();

private:
    std::vector<FilterElement> panelCopies_;
};
