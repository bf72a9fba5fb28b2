#pragma once
// The advanced panel of the institution bar: one row per element of its copy of the set's rows —
// check boxes for a list of items, the "no limit" tick, the map switch, a disclosure row for any
// other item. The tick is on exactly while no other item but the map is set; ticking it clears
// the middle rows. "确定" hands the list back; any other closing drops the edits.

#include <functional>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "search/filterbar/FilterSet.h"
#include "ui/base/screens/BaseTableViewController.h"

class SearchFilterContentViewController : public BaseTableViewController {
public:
    static constexpr CGFloat kRowHeight = 40;

    std::vector<FilterElement> otherFilterItems;
    std::function<void(const std::vector<FilterElement>&)> didFilterChangeBlock;
    Ref<UIButton> sureButton;

    void setOtherFilterItems(std::vector<FilterElement> rows) { otherFilterItems = std::move(rows); }
    void setDidFilterChangeBlock(std::function<void(const std::vector<FilterElement>&)> block) {
        didFilterChangeBlock = std::move(block);
    }
    double heightForContentView() const { return kRowHeight * static_cast<double>(otherFilterItems.size()) + 40; }

    // The tick from the other rows; clearing the middle rows.
    void actionOtherFilterItems();
    void resetOtherFilterItems();
    void sureBtnAction(const Ref<NSObject>& sender);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
