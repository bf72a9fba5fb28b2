#pragma once
// The filter bar of the teacher results: "全部科目", "附近", "智能排序" and "筛选" over the
// teacher filter set, always four buttons.

#include "search/filterbar/SearchFilterButtonsViewController.h"
#include "search/filterbar/SearchTeacherFilter.h"

class SearchTeacherFilterViewController : public SearchFilterButtonsViewController {
public:
    SearchTeacherFilterViewController();
    Ref<SearchTeacherFilter> teacherFilter;

protected:
    Ref<FilterSet> filterSet() const override { return teacherFilter; }
    Ref<FilterItem> nearItem() const override { return teacherFilter->nearFilterItem; }
    Ref<FilterItem> subjectFilterItemOfSet() const override { return teacherFilter->subjectFilterItem; }
    Ref<FilterItem> sortItem() const override { return teacherFilter->sortFilterItem; }
    // The number 5 makes the panel show the teacher rows.
    Ref<FilterItem> panelCourseTypeItem() const override;
    void setPanelOfSet(const Ref<UIViewController>& panel) override { teacherFilter->contentViewController = panel; }
    std::string initialSortTitle() const override { return "智能排序"; }
};
