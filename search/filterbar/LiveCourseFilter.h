#pragma once
// The filter of the live and class course lists: the course bar's items and chip rows, made with
// every item at its default and no course type. Conditions by key also reach the course type and
// the sort, which are main items here.

#include "search/filterbar/SearchCourseBFilter.h"

class LiveCourseFilter : public SearchCourseBFilter {
public:
    std::vector<Ref<FilterItem>> conditionItems() const override { return {courseTypeFilterItem, sortFilterItem}; }
};
