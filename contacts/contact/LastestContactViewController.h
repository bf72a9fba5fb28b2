/*
 * Declares a page that acts as data source and delegate of its own table and keeps the rows in
 * lastestList. viewWillAppealedFistHangdle starts the load, and the table methods then read the
 * list by row index. A change to lastestList has to be matched by a reload or a row deletion in
 * tableView, so that both agree on the count.
 */
#pragma once
// The recent contacts the server keeps for the student ("最近联系人"): a tap opens the chat, a
// swipe removes one once the server confirms.

#include <vector>

#include "contacts/contact/ContactListCell.h"
#include "network/api/APIClient.h"
#include "ui/base/screens/BaseViewController.h"
#include "ui/base/refresh/UIRefreshTableView.h"

class LastestContactViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* kEmptyText = "暂时没有最近联系人";
    ~LastestContactViewController() override;

    // A removal reply finds its row by comparing these pointers, so an entry must not be swapped
    // for a copy while a removal is pending.
    std::vector<Ref<MyAttentionAndFansModel>> lastestList;
    Ref<UIRefreshTableView> tableView;
    // Handle of the latest list request, kept so that a new load or the destructor can cancel it;
    // null before the first load.
    APIOperation getRecentOperation;

    void viewDidLoad() override;
    void viewWillAppealedFistHangdle() override { requestServer(); }
    void requestServer() override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<bool> tableView_canEditRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
    void tableView_commitEditingStyle_forRowAtIndexPath(const Ref<UITableView>& tableView, UITableViewCellEditingStyle style,
                                                        const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
