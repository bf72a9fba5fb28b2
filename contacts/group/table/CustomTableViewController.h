/*
 * Lets a page describe its table as data: the page fills sections with rows, hands them over and
 * sets itself as the delegate. The table then calls back into the controller for counts, cells and
 * heights, and the controller finds the answer in the section or row concerned. Later changes go
 * through the section methods here or the row methods of a section, which keep list and table in
 * step.
 */
#pragma once
// The table of the group pages, built from sections of row models: it owns the table, answers
// it from the sections and tells its page of a row tap and of a scroll that came to rest at the
// bottom. The page places the controller's view in its own; it is not a child controller.

#include <optional>
#include <string>
#include <vector>

#include "contacts/group/table/SectionMode.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/controllers/UIViewController.h"

// Both calls have empty bodies, so a page overrides just the ones it needs.
class CustomTableViewControllerDelegate {
public:
    virtual ~CustomTableViewControllerDelegate() = default;
    virtual void userHitCellMode(const Ref<BaseCellMode>& mode) { (void)mode; }
    virtual void userScrollBottom() {}
};

class CustomTableViewController : public UIViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit CustomTableViewController(CGRect frame) : frame(frame) {}

    // Weak, so a page that owns this controller is not kept alive by it.
    Weak<CustomTableViewControllerDelegate> delegate;
    // Unset and empty both give the table no index titles. Assigning it does not refresh a table
    // already on screen.
    std::optional<std::vector<std::string>> sectionTitles;
    // Added to an index title's position to find its section, for instance 1 when the first
    // section has no title.
    int32_t Offset = 0;
    CGRect frame;
    // Null until viewDidLoad has run, so callers test it first.
    Ref<UITableView> tableView;

    Ref<UIView> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(const Ref<UIView>& view);
    Ref<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(const Ref<UIView>& view);

    // Refers to the live list, so iterators taken from it do not outlast a change of sections.
    const std::vector<Ref<SectionMode>>& sectionArray() const { return sections_; }
    void setSections(const std::vector<Ref<SectionMode>>& sections);
    // The reference must already be in the list, or the call has no effect.
    void insertSections(const std::vector<Ref<SectionMode>>& sections, const Ref<SectionMode>& reference, long insertType);
    void addSections(const std::vector<Ref<SectionMode>>& sections);
    void removeSections(const std::vector<Ref<SectionMode>>& sections);

    CGPoint getCurOffSetPoint() const;
    void setCurOffSetPoint(CGPoint point);

    void loadView() override;
    void viewDidLoad() override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::vector<std::string> sectionIndexTitlesForTableView(const Ref<UITableView>& tableView) override;
    std::optional<long> tableView_sectionForSectionIndexTitle_atIndex(const Ref<UITableView>& tableView, const std::string& title,
                                                                      long index) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(const Ref<UIScrollView>& scrollView) override;
    void scrollViewDidEndDecelerating(const Ref<UIScrollView>& scrollView) override;

private:
    Ref<SectionMode> sectionAt(long section) const;
    Ref<BaseCellMode> modeAt(const NSIndexPath& indexPath) const;

    // In table order. The sections are owned here and point back weakly, so no cycle forms.
    std::vector<Ref<SectionMode>> sections_;
    Ref<UIView> tableHeaderView_;
    Ref<UIView> tableFooterView_;
};
