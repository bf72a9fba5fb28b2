#pragma once
// The single-choice list a filter pop-up shows (the sort orders): a choice writes the option into
// the bar's item, runs the item's action and the change block, and closes the pop-up.

#include <functional>
#include <vector>

#include "search/filterbar/SearchFilterOptionModel.h"
#include "search/filters/FilterItem.h"
#include "ui/base/screens/BaseTableViewController.h"

class SearchOptionFilterContentViewController : public BaseTableViewController {
public:
    static constexpr const char* kCellIdentifier = "SearchOptionFilterCheckmarkCell";
    static constexpr CGFloat kRowHeight = 40;

    SearchOptionFilterContentViewController() = default;
    explicit SearchOptionFilterContentViewController(std::vector<Ref<SearchFilterOptionModel>> options)
        : filterOptions(std::move(options)) {}

    std::vector<Ref<SearchFilterOptionModel>> filterOptions;
    Ref<FilterItem> filterItem;
    std::function<void(const Ref<FilterItem>&)> didFilterChangeBlock;

    void setFilterItem(const Ref<FilterItem>& item) { filterItem = item; }
    void setFilterOptions(std::vector<Ref<SearchFilterOptionModel>> options) { filterOptions = std::move(options); }
    void setDidFilterChangeBlock(std::function<void(const Ref<FilterItem>&)> block) { didFilterChangeBlock = std::move(block); }
    // 40 a row, at most eight rows; a longer list scrolls.
    double heightForContentView() const;
    // Whether a row shows the tick: an option without an id while the item has none, else the
    // very value (a text id never matches a number).
    static bool isChosen(const Ref<SearchFilterOptionModel>& option, const Ref<FilterItem>& item);
    void choose(const Ref<SearchFilterOptionModel>& option);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
