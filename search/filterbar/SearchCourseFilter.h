#pragma once
// The filters of the course search results: the course type of the strip, the near, subject and
// sort buttons of the course filter bar and the advanced panel's rows. The map row is in the
// panel only while the course type allows a map (one-to-one and offline classes).

#include <string>
#include <vector>

#include "search/filterbar/FilterSet.h"

class UIViewController;

class SearchCourseFilter : public FilterSet {
public:
    Ref<FilterItem> courseTypeFilterItem;
    Ref<FilterItem> nearFilterItem;
    Ref<FilterItem> subjectFilterItem;
    Ref<FilterItem> sortFilterItem;
    Weak<UIViewController> contentViewController;

    void setupFilters() override;
    std::vector<Ref<FilterItem>> mainFilterItems() const override {
        return {courseTypeFilterItem, nearFilterItem, subjectFilterItem, sortFilterItem};
    }
    Ref<FilterItem> subjectItem() const override { return subjectFilterItem; }
    // The course type keeps its value through a reset.
    std::vector<Ref<FilterItem>> resetItems() const override { return {nearFilterItem, subjectFilterItem, sortFilterItem}; }
    std::vector<Ref<FilterItem>> conditionItems() const override {
        return {nearFilterItem, subjectFilterItem, sortFilterItem, mapFilterItem};
    }

    // Stores the type; types 1..4 also name the type item. Only 1 and 2 keep the map row.
    void setSearchCourseType(unsigned long type);
    // "1对1", "线下班课", "直播课", "视频课" for types 1..4.
    static const std::vector<std::string>& courseTypeFilterArray();
};
