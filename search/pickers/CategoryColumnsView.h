#pragma once
// The two-list frame of the subject and area pickers: a grey left list of top-level entries in
// 44-point rows beside a white right list that each picker fills its own way. The left list
// takes 27 % of the width when made and 28 % at every layout pass.

#include <string>

#include "platform/uikit/scrolling/UITableView.h"

class CategoryColumnsView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kLeftRowHeight = 44;
    static constexpr const char* kLeftCellId = "Cell";
    explicit CategoryColumnsView(CGRect frame) : UIView(frame) {}
    void didInit() override;

    Ref<UITableView> leftTableView, rightTableView;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void layoutSubviews() override;

protected:
    virtual long leftCount() const = 0;
    virtual std::string leftName(long row) const = 0;
    virtual void leftTapped(long row) = 0;
    virtual long rightSectionCount() const { return 1; }
    virtual long rightRowCount(long section) const = 0;
    virtual Ref<UITableViewCell> rightCell(const NSIndexPath& indexPath) = 0;
    virtual CGFloat rightRowHeight(const NSIndexPath& indexPath) const = 0;
    virtual CGFloat rightHeaderHeight(long section) const {
        (void)section;
        return 0;
    }
    virtual void rightTapped(const NSIndexPath& indexPath) { (void)indexPath; }
    // Selects a row of a list when it exists, optionally scrolled to the middle.
    static void selectRow(const Ref<UITableView>& table, const NSIndexPath& indexPath, bool animated, bool middle);
};
