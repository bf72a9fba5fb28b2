#pragma once
// The forum home's first page: a banner carousel over the forum's groups, paged by number. A
// banner opens its action link or its address; a row opens the group page, which reports a
// join or quit back here so the row's mark follows when the list shows again.

#include <optional>
#include <vector>

#include "forum/groups/cells/BBSGroupTableViewCell.h"
#include "forum/groups/model/BBSGroup.h"
#include "forum/groups/pages/BBSGroupTabsViewController.h"
#include "forum/ui/BBSSlideView.h"
#include "forum/ui/BBSTableViewController.h"

class BBSGroupsTableViewController : public BBSTableViewController, public BBSGroupTabsViewControllerDelegate {
public:
    BBSGroupsTableViewController() : BBSTableViewController(UITableViewStyleGrouped) {}
    ~BBSGroupsTableViewController() override;

    Json banners = Json::array();
    std::vector<Ref<BBSGroup>> groups;
    long currentPage = 0;
    Ref<VXCNNetRequestOperation> currentRequestOperation;
    Ref<BBSSlideView> slideView;
    bool needRefresh = false;
    std::optional<NSIndexPath> selectedIndexPath;

    void customNavigationBar() override {}  // a page of the home: the home's bar serves
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void doReloadData();
    void doLoadDataWithPage(long page);
    void updateSlideView();
    void tappedBannerWithGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
    void groupViewController_isJoined(const Ref<BBSGroupTabsViewController>&, bool isJoined) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return static_cast<long>(groups.size()); }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return BBSGroupTableViewCell::cellHeight();
    }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.01; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 0.01; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;

private:
    void loadEnded();
};
