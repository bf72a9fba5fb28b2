#pragma once
// The filters of a teacher search: the nearby area, subject and sort buttons of the teacher
// filter bar, and the advanced panel's eleven rows ending with the map switch.

#include "platform/foundation/NSObject.h"
#include "search/filterbar/FilterSet.h"

class UIViewController;

class SearchTeacherFilter : public FilterSet {
public:
    Ref<FilterItem> nearFilterItem;
    Ref<FilterItem> subjectFilterItem;
    Ref<FilterItem> sortFilterItem;
    // The advanced panel the bar made for this set; not owned.
    Weak<UIViewController> contentViewController;

    void setupFilters() override;
    std::vector<Ref<FilterItem>> mainFilterItems() const override { return {nearFilterItem, subjectFilterItem, sortFilterItem}; }
    Ref<FilterItem> subjectItem() const override { return subjectFilterItem; }
    std::vector<Ref<FilterItem>> conditionItems() const override {
        return {nearFilterItem, subjectFilterItem, sortFilterItem, mapFilterItem};
    }
};
