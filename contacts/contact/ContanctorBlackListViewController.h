#pragma once
// "我的黑名单": the users the student has black-listed in the IM store, read again on every
// appearance (a listing lifted on the contact page shows on return) and by pulling down; a tap
// opens the chat with that user.

#include <vector>

#include "im/core/Models/User.h"
#include "ui/base/screens/BaseTableViewController.h"

class ContanctorBlackListViewController : public BaseTableViewController {
public:
    static constexpr const char* kEmptyText = "黑名单是空的~";
    static constexpr const char* kCellIdentifier = "listCell";

    std::vector<Ref<User>> listArray;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 64; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
