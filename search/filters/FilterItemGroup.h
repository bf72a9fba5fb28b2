#pragma once
// A filter row made of several request fields (a start and an end date): its own key and value
// are never sent; its dictionary is the union of its sub-items'.

#include <vector>

#include "search/filters/FilterItem.h"

class FilterItemGroup : public FilterItem {
public:
    std::vector<Ref<FilterItem>> items;

    void addFilterItem(const Ref<FilterItem>& item) {
        if (item) items.push_back(item);
    }

    void reset() override;
    Json toDictinary() const override;
    bool carriesValue() const override;
    Ref<FilterItem> copy() const override;
};
