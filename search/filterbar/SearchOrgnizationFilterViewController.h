#pragma once
// The filter bar of the institution results: "全部科目", "附近", "智能排序" and "筛选" over the
// institution filter set; "筛选" opens the institution's advanced panel on a fresh copy of the
// set's rows at every opening.

#include "search/filterbar/SearchFilterButtonsViewController.h"
#include "search/filterbar/SearchOrgnizationFilter.h"

class SearchOrgnizationFilterViewController : public SearchFilterButtonsViewController {
public:
    SearchOrgnizationFilterViewController();
    Ref<SearchOrgnizationFilter> orgnizationFilter;

protected:
    Ref<FilterSet> filterSet() const override { return orgnizationFilter; }
    Ref<FilterItem> nearItem() const override { return orgnizationFilter->nearFilterItem; }
    Ref<FilterItem> subjectFilterItemOfSet() const override { return orgnizationFilter->subjectFilterItem; }
    Ref<FilterItem> sortItem() const override { return orgnizationFilter->sortFilterItem; }
    Ref<FilterItem> panelCourseTypeItem() const override { return nullptr; }
    void setPanelOfSet(const Ref<UIViewController>& panel) override { orgnizationFilter->contentViewController = panel; }
    std::string initialSortTitle() const override { return "智能排序"; }
    Ref<UIViewController> makePanel(std::function<void(const std::vector<FilterElement>&)> confirmed) override;
    double preparePanel(const Ref<UIViewController>& panel) override;
};
