#pragma once
// The area pop-up of the filter bars: the two-column area picker; a choice writes the area into
// the bar's item and closes the pop-up.

#include <functional>
#include <vector>

#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/pickers/nearClassCategoryView.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseViewController.h"

class SearchNearFilterContentViewController : public BaseViewController, public nearClassCategoryViewDelegate {
public:
    SearchNearFilterContentViewController() = default;
    explicit SearchNearFilterContentViewController(std::vector<Ref<SearchFilterOptionModel>> options)
        : nearOptions(std::move(options)) {}

    std::vector<Ref<SearchFilterOptionModel>> nearOptions;
    Ref<FilterItem> filterItem;
    std::function<void(const Ref<FilterItem>&)> didFilterChangeBlock;
    Ref<nearClassCategoryView> contentView;

    void setNearOptions(std::vector<Ref<SearchFilterOptionModel>> options) { nearOptions = std::move(options); }
    void setFilterItem(const Ref<FilterItem>& item) { filterItem = item; }
    void setDidFilterChangeBlock(std::function<void(const Ref<FilterItem>&)> block) { didFilterChangeBlock = std::move(block); }
    double heightForContentView();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void subjectPressed(const Ref<SearchFilterOptionModel>& option) override;
};
