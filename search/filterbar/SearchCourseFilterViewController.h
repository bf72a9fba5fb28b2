#pragma once
// The filter bar of the course results: like the teacher bar over the course filter set, with
// "综合排序", a bottom line, and the area button only for one-to-one and offline class courses.

#include "platform/uikit/views/UIView.h"
#include "search/filterbar/SearchCourseFilter.h"
#include "search/filterbar/SearchFilterButtonsViewController.h"

class SearchCourseFilterViewController : public SearchFilterButtonsViewController {
public:
    SearchCourseFilterViewController();
    Ref<SearchCourseFilter> courseFilter;
    Ref<UIView> bottomLine;

    // Also sets the subject to nothing and forgets the option lists.
    void reset() override;
    void setUpView() override;

protected:
    Ref<FilterSet> filterSet() const override { return courseFilter; }
    Ref<FilterItem> nearItem() const override { return courseFilter->nearFilterItem; }
    Ref<FilterItem> subjectFilterItemOfSet() const override { return courseFilter->subjectFilterItem; }
    Ref<FilterItem> sortItem() const override { return courseFilter->sortFilterItem; }
    // The set's own course type item: the panel only reads it.
    Ref<FilterItem> panelCourseTypeItem() const override { return courseFilter->courseTypeFilterItem; }
    void setPanelOfSet(const Ref<UIViewController>& panel) override { courseFilter->contentViewController = panel; }
    std::string initialSortTitle() const override { return "综合排序"; }
    // Only the first area's first sub-area.
    Ref<SearchFilterOptionModel> defaultArea() const override;
    void layoutButtons(const std::optional<SearchFilterOptions>& nearby) override;
};
