#pragma once
// The forum home's second page: the hot threads of all groups, paged by number, read threads
// in grey, the end text when no page follows; a row opens its thread, its group button the
// thread's group, and a thread deleted on its page leaves the list.

#include <optional>
#include <vector>

#include "forum/groups/BBSGroupTopicsModel.h"
#include "forum/groups/cells/BBSGroupContentTableviewCell.h"
#include "forum/thread/details/BBSArticleDetailsViewController.h"
#include "forum/ui/BBSTableViewController.h"

class BBSHotPostsTableViewController : public BBSTableViewController, public BBSArticleDetailsViewControllerDelegate {
public:
    explicit BBSHotPostsTableViewController(UITableViewStyle style = UITableViewStyleGrouped) : BBSTableViewController(style) {
        hidesBottomBarWhenPushed = true;
    }
    ~BBSHotPostsTableViewController() override;

    std::vector<Ref<BBSGroupTopicsModel>> hotThreadArray;
    int64_t currentPage = 0;
    int64_t beforePage = 0;
    bool hasMorePages = true;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    bool isAdmin = false;
    std::optional<NSIndexPath> selectedIndexPath;

    void customNavigationBar() override {}  // a page of the home: the home's bar serves
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void loadData();
    std::string threadIdentifierWithIndexPath(const NSIndexPath& path) const;
    void fillDataWithCell(const Ref<BBSGroupContentTableviewCell>& cell, const NSIndexPath& path);
    void showGroupInfo(const Ref<UIButton>& button);
    void articleDetailsViewController_deleteTreadIndexPath(const Ref<BBSArticleDetailsViewController>&,
                                                           const NSIndexPath& path) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override {
        return static_cast<long>(hotThreadArray.size());
    }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.01; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    void ended();
};
