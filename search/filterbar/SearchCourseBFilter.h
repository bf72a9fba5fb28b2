#pragma once
// The filters of the secondary bar over the live, video and local course lists: the course type
// the list was opened for, a sort button, rows of quick-choice chips (price, teacher identity,
// provider) and advanced rows headed by the subject and the area. The map row stays last.

#include <string>
#include <vector>

#include "search/filterbar/FilterSet.h"

class UIViewController;

class SearchCourseBFilter : public FilterSet {
public:
    Ref<FilterItem> courseTypeFilterItem;
    Ref<FilterItem> sortFilterItem;
    Ref<FilterItem> subjectFilterItem;  // also the first advanced row
    Ref<FilterItem> priceFilterItem;
    Ref<FilterItem> teacherStateFilterItem;
    Ref<FilterItem> mainTeacherFilterItem;
    Weak<UIViewController> contentViewController;

    // The panel's course-date update, which the date rows' action calls; set by whoever shows
    // the panel. The subject and area rows push their picker pages onto the panel's stack.
    std::function<void(const Ref<FilterItem>&)> updateCouseDateWith;

    void setupFilters() override;
    std::vector<Ref<FilterItem>> mainFilterItems() const override {
        return {courseTypeFilterItem, subjectFilterItem, sortFilterItem};
    }
    Ref<FilterItem> subjectItem() const override { return subjectFilterItem; }
    size_t firstPanelIndex() const override { return 1; }

    void setSearchCourseType(unsigned long type);
    // "一对一课", "线下班课", "直播课", "视频课" for types 1..4.
    static const std::vector<std::string>& courseTypeFilterArray();

    // The chip rows for the stored course type.
    std::vector<std::vector<std::string>> minorFilterArray() const;
    // One chip index per row (negative: none). An index past its row, or a list shorter than
    // the rows, is ignored.
    void updateQuiteFilterItems(const std::vector<long>& selection);
    void updatePriceFilterItem(long index);
    void updateTeacherStateFilterItem(long index);
    void updateMainTeacherFilterItem(long index);
};
