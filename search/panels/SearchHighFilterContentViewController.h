#pragma once
// The advanced filter panel: the secondary filters of a teacher or course search as rows of
// option buttons, a date range and a map switch, on copies of the set's rows. "重置" clears the copies,
// "确定" hands them to the bar; any other closing drops them. Which rows show depends on what is
// searched and on the "授课方" choice.

#include <functional>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "search/filterbar/FilterSet.h"
#include "search/panels/SearchHighFilterContentCell.h"
#include "ui/base/screens/BaseTableViewController.h"

class SearchHighFilterContentViewController : public BaseTableViewController, public SearchHighFilterContentCellDelegate {
public:
    static constexpr const char* kSwitchCellId = "ASearchFilterSwitchCell";
    static constexpr const char* kOptionCellId = "ASearchHighFilterContentCell";
    static constexpr const char* kDateCellId = "ASearchFilterSelectDateCell";
    // A group under this key shows as the date-range row.
    static constexpr const char* kDateGroupKey = "course_time";
    // What courseTypeItem names.
    enum : long { kOneToOne = 1, kOfflineClass = 2, kLive = 3, kVideo = 4, kTeachers = 5 };

    std::vector<FilterElement> filterItemArray;
    std::function<void(const std::vector<FilterElement>&)> didFilterChangeBlock;
    Ref<FilterItem> courseTypeItem;
    // What was searched; the picker pages the rows push ask for it.
    std::string keyword;
    Ref<UIButton> resetButton, sureButton;

    void setFilterItemArray(std::vector<FilterElement> rows) { filterItemArray = std::move(rows); }
    void setCourseTypeItem(const Ref<FilterItem>& item) { courseTypeItem = item; }
    void setDidFilterChangeBlock(std::function<void(const std::vector<FilterElement>&)> block) {
        didFilterChangeBlock = std::move(block);
    }
    // The "授课方" row's value as an integer; 0 without one (the last such row counts).
    long teacherType() const;
    double heightForContentView();

    void changedForFilterItemIsShow();
    void filterItemIsShowWithData(const Ref<FilterItem>& item);
    void teacherMainPartShowType(const Ref<FilterItem>& item);
    void initFilter();
    void sureBtnAction(const Ref<NSObject>& sender);
    void searchHighFilteContentCellDidSelectClass(const Ref<FilterItem>& item) override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    // The row's item; nothing for a plain list of items, which the panel does not draw.
    Ref<FilterItem> itemAt(long row) const;
    Ref<FilterItemGroup> dateGroupAt(long row) const;
};
