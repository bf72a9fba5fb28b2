#include "search/panels/SearchOptionFilterContentViewController.h"

#include <algorithm>

#include "platform/uikit/bars/UINavigationBar.h"
#include "search/filterbar/SearchFilterPopupController.h"
#include "search/panels/SearchOptionFilterCheckmarkCell.h"
#include "search/filterbar/SearchPickerChoice.h"

double SearchOptionFilterContentViewController::heightForContentView() const {
    return std::min(kRowHeight * static_cast<double>(filterOptions.size()), 8 * kRowHeight);
}

bool SearchOptionFilterContentViewController::isChosen(const Ref<SearchFilterOptionModel>& option, const Ref<FilterItem>& item) {
    if (!option) return false;
    const FilterValue none;
    const FilterValue& value = item ? item->value() : none;
    if (!option->ID) return value.isNone();
    return FilterValue(*option->ID) == value;
}

void SearchOptionFilterContentViewController::choose(const Ref<SearchFilterOptionModel>& option) {
    if (!option) return;
    auto keep = self<SearchOptionFilterContentViewController>();
    writeOptionChoice(filterItem, *option);
    if (filterItem && filterItem->action) filterItem->action(filterItem);
    if (didFilterChangeBlock) didFilterChangeBlock(filterItem);
    if (auto popup = UIViewController_popupController::popupController(keep)) popup->dismissPopupAnimated(true);
}

void SearchOptionFilterContentViewController::viewDidLoad() {
    BaseTableViewController::viewDidLoad();
    if (customNavBar) customNavBar->setHidden(true);
    tableView->bounces = false;
    tableView->registerClass<SearchOptionFilterCheckmarkCell>(kCellIdentifier);
}

void SearchOptionFilterContentViewController::viewWillAppear(bool animated) {
    BaseTableViewController::viewWillAppear(animated);
    tableView->reloadData();
}

long SearchOptionFilterContentViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long) {
    return static_cast<long>(filterOptions.size());
}

std::optional<CGFloat> SearchOptionFilterContentViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                                  const NSIndexPath&) {
    return kRowHeight;
}

Ref<UITableViewCell> SearchOptionFilterContentViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                              const NSIndexPath& indexPath) {
    auto cell = cast<SearchOptionFilterCheckmarkCell>(table->dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<long>(filterOptions.size())) return cell;
    cell->selectionStyle = UITableViewCellSelectionStyleNone;
    auto option = filterOptions[static_cast<size_t>(indexPath.row)];
    cell->setOptionItem(option, isChosen(option, filterItem));
    Weak<SearchOptionFilterContentViewController> weak = self<SearchOptionFilterContentViewController>();
    cell->setDidChangeBlock([weak](const Ref<SearchFilterOptionModel>& chosen) {
        if (auto me = weak.lock()) me->choose(chosen);
    });
    return cell;
}

void SearchOptionFilterContentViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                                const NSIndexPath& indexPath) {
    if (indexPath.row >= 0 && indexPath.row < static_cast<long>(filterOptions.size()))
        choose(filterOptions[static_cast<size_t>(indexPath.row)]);
}
