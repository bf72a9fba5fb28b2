#pragma once
// Filter items shown together as one row; the set that holds the list merges each item itself.

#include <vector>

#include "search/filters/FilterItem.h"

class FilterItemArray : public NSObject {
public:
    std::vector<Ref<FilterItem>> items;

    void addFilterItem(const Ref<FilterItem>& item) {
        if (item) items.push_back(item);
    }
    void reset() {
        for (auto& item : items) item->reset();
    }
    // Deep: every item copied.
    Ref<FilterItemArray> copy() const {
        auto other = make<FilterItemArray>();
        for (auto& item : items) other->items.push_back(item->copy());
        return other;
    }
};
