#pragma once
// The filters of the nearby-teacher search: video, class courses, the teacher's sex and
// identity, the lesson ways and the teaching days, turned into the request's fields.

#include <vector>

#include "search/filters/FilterItemGroup.h"

class LbsFilters : public NSObject {
public:
    LbsFilters();
    // Indexes of the elements, which are also the rows of the filter panel.
    enum : size_t { kNoLimit = 0, kVideo = 1, kHasClass = 2, kTeacher = 3, kApproach = 4, kDate = 5 };

    std::vector<Ref<FilterItem>> filterItems;
    void setFilterItems(std::vector<Ref<FilterItem>> items) { filterItems = std::move(items); }

    void reset();
    Json toDictinary() const;
    bool isDefaultValue() const;
    void updateWithDictinary(const Json& values);

    // The option rows ({"name", "key"}) of the crowd, lesson-way and teaching-time screens.
    static Json sexOptions();
    static Json teacherTypeOptions();
    static Json approachOptions();
    static Json dateOptions();
};
